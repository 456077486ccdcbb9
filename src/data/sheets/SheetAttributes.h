#pragma once

#include <string>

#include "engine/reflection/TypeInfo.h"

// How a row class says where its values come from:
//
//     type.Base<MetaDataStorageNodeIdle>()
//         .With(SheetAttribute("Tabs"))
//         .Field("id", &Tab::id, ColumnAttribute("ID"))
//         .Field("itemList", &Tab::itemList, SheetConditionAttribute("Tab Items", "where [>Tab ID<] =
//         '{ID}'"));
//
// Texts are lower-cased. An empty cell leaves any other field at its default. Enumerators ignore case and
// spaces, and a double also takes a date, "2024-12-24", as epoch seconds. When a column feeds several fields,
// a std::optional among them stays empty if the cell is not of its kind.
namespace Halvix {

struct SourceAttribute : Engine::Attribute {};

/// On a row class: one row for each of the sheet's. "Input Rate" is the file "input_rate.csv".
struct SheetAttribute : SourceAttribute {
    explicit SheetAttribute(std::string sheetName) : name(std::move(sheetName)) {}

    std::string name;
};

/// On a row class: the sheet that is named after the running application's identifier.
struct ApplicationSheetAttribute : SheetAttribute {
    ApplicationSheetAttribute() : SheetAttribute({}) {}
};

/// On a list of records: one record for each row of another sheet that meets the condition. See SelectRows.
struct SheetConditionAttribute : SheetAttribute {
    SheetConditionAttribute(std::string sheetName, std::string selectCondition,
                            std::string groupOrderQuery = {})
        : SheetAttribute(std::move(sheetName)),
          condition(std::move(selectCondition)),
          query(std::move(groupOrderQuery)) {}

    std::string condition;
    std::string query;  ///< The importer neither groups nor orders, and refuses one.
};

/// On a row class: one row for each distinct value of a column, or of two, read from the first row that has
/// it.
struct SheetGroupAttribute : SheetAttribute {
    SheetGroupAttribute(std::string sheetName, std::string groupColumnName,
                        std::string secondaryColumnName = {})
        : SheetAttribute(std::move(sheetName)),
          column(std::move(groupColumnName)),
          secondaryColumn(std::move(secondaryColumnName)) {}

    std::string column;
    std::string secondaryColumn;
};

struct ColumnAttribute : SourceAttribute {
    explicit ColumnAttribute(std::string columnId, bool unique = false)
        : column(std::move(columnId)), unique(unique) {}

    std::string column;
    bool unique;  ///< No two rows may have the same cell.
};

/// On a list: one element for each column of a range. With no start it begins after the column of the field
/// before, and with no end it runs to the last. An optional range leaves out the empty cells.
struct ColumnRangeAttribute : SourceAttribute {
    explicit ColumnRangeAttribute(std::string startColumnId = {}, std::string endColumnId = {})
        : startColumn(std::move(startColumnId)), endColumn(std::move(endColumnId)) {}

    std::string startColumn;
    std::string endColumn;
};

/// On the fields of a range's record: the column's name, and the cell.
struct ColumnNameAttribute : SourceAttribute {};
struct ColumnValueAttribute : SourceAttribute {};

/// One column of the rows of another sheet that meet a condition: all of them for a list, else the first.
struct SelectColumnAttribute : SourceAttribute {
    SelectColumnAttribute(std::string sheetName, std::string columnId, std::string selectCondition)
        : sheet(std::move(sheetName)), column(std::move(columnId)), condition(std::move(selectCondition)) {}

    std::string sheet;
    std::string column;
    std::string condition;
};

struct QueryAttribute : SelectColumnAttribute {
    using SelectColumnAttribute::SelectColumnAttribute;
};

/// Replaces "{parameter}" in the cell.
struct SubstituteAttribute : Engine::Attribute {
    enum class ReplaceType { ApplicationIdentifier };

    explicit SubstituteAttribute(std::string parameter, ReplaceType type = ReplaceType::ApplicationIdentifier)
        : parameter(std::move(parameter)), type(type) {}

    std::string parameter;
    ReplaceType type;
};

/// Goes in front of a cell that is not empty.
struct PrefixAttribute : Engine::Attribute {
    explicit PrefixAttribute(std::string valuePrefix) : prefix(std::move(valuePrefix)) {}

    std::string prefix;
};

/// Stands in for an empty cell.
struct EmptyDefaultAttribute : Engine::Attribute {
    explicit EmptyDefaultAttribute(std::string defaultValue) : defaultValue(std::move(defaultValue)) {}

    std::string defaultValue;
};

/// The sheet may lack the column.
struct OptionalColumnAttribute : Engine::Attribute {};
struct PreserveCaseAttribute : Engine::Attribute {};
/// On a row class: its sheet has exactly one row.
struct SingleElementAttribute : Engine::Attribute {};
/// Marks the field that identifies a row.
struct DataStorageNodeIdentifierAttribute : Engine::Attribute {};

}  // namespace Halvix
