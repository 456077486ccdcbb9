/*
 * Fills a record's fields from a sheet row, following the attributes on each field. The
 * constructor works out the sources: a column, a range of columns, or rows of another sheet. Read
 * then writes those fields in order, and ReadField picks the way by the source's kind. Texts go
 * through Cell, which prepares them by the field's attributes, parses them by type and turns a
 * failure into an error that names the place. Sources point to field descriptions and companion
 * sheets, which must outlive the reader.
 */
#include "data/sheets/SheetRecordReader.h"

#include <unordered_set>

#include "data/application/ApplicationHelper.h"
#include "data/sheets/SheetCondition.h"
#include "engine/format/DateTime.h"
#include "engine/format/Strings.h"
#include "engine/reflection/Enumeration.h"

namespace Halvix {

namespace {

namespace Strings = Engine::Strings;
using Engine::FieldInfo;
using Engine::ValueKind;
using Engine::ValueType;

// The order of steps matters. A default is lowered and prefixed like a cell's own text, lowering
// comes before the substitution so that the application identifier keeps its case, and the prefix
// goes on last and keeps its own. With the prefix UI/ a text cell Icon becomes UI/icon, while an
// empty one without a default stays empty.
std::string PrepareText(const FieldInfo& field, std::string text, bool isText) {
    if (const auto* fallback = field.Find<EmptyDefaultAttribute>(); fallback && text.empty()) {
        text = fallback->defaultValue;
    }
    const bool lowerCase = isText && !field.Has<PreserveCaseAttribute>();
    if (lowerCase) text = Strings::ToLower(text);
    if (const auto* substitute = field.Find<SubstituteAttribute>()) {
        const std::string placeholder = "{" + substitute->parameter + "}";
        text = Strings::Replace(text, lowerCase ? Strings::ToLower(placeholder) : placeholder,
                                ApplicationHelper::BundleIdentifier());
    }
    if (const auto* prefix = field.Find<PrefixAttribute>(); prefix && !text.empty())
        text.insert(0, prefix->prefix);
    return text;
}

void ParseEnumerator(const ValueType& type, void* value, const std::string& text) {
    const Engine::EnumerationInfo& members = type.Enumeration();
    const auto member = members.Parse(Strings::Replace(text, " ", ""), true);
    // Flags may combine to a value that is no single member, so only other enumerations must match
    // a defined one.
    if (!member || !(members.Flags() || members.Defines(*member))) {
        throw Engine::FormatError("'" + text + "' is not a " + Engine::ShortNameOf(type.NativeType()));
    }
    type.SetNumber(value, static_cast<double>(*member));
}

void ParseCell(const ValueType& type, void* value, const std::string& text) {
    // Returning here leaves the value as it was, so a field keeps its default.
    if (text.empty() && type.Kind() != ValueKind::Text) return;
    const auto date = type.Is<double>() ? Engine::DateTime::Parse(text) : std::nullopt;
    if (date) {
        type.SetNumber(value, date->EpochSeconds());
    } else if (type.Kind() == ValueKind::Optional) {
        type.Add(value, [&](void*, void* element) { ParseCell(type.ElementType(), element, text); });
    } else if (type.Kind() == ValueKind::Enumeration) {
        ParseEnumerator(type, value, text);
    } else if (type.Kind() == ValueKind::Boolean && (text == "0" || text == "1")) {
        type.SetNumber(value, text == "1");
    } else {
        type.Parse(value, type.Kind() == ValueKind::Boolean ? Strings::ToLower(text) : text);
    }
}

/// A place in a sheet, which takes the blame for a text that does not parse.
struct Cell {
    const Sheet& sheet;
    const Sheet::Row& row;
    std::size_t column;

    void Read(const FieldInfo& field, const ValueType& type, void* value) const {
        ReadText(row.cells[column], field, type, value);
    }

    void ReadText(const std::string& text, const FieldInfo& field, const ValueType& type, void* value) const {
        // An optional text must be prepared as text, so the element's kind decides, not the
        // optional's.
        const ValueType& plain = type.Kind() == ValueKind::Optional ? type.ElementType() : type;
        const std::string prepared = PrepareText(field, text, plain.Kind() == ValueKind::Text);
        try {
            ParseCell(type, value, prepared);
        } catch (const Engine::Error& error) {
            // An Engine::Error from parsing becomes a ContentError with file, line and column, the
            // kind that ReadField catches.
            sheet.Refuse(row, column, error.what());
        }
    }

    /// The fields of a range's record take the column's name or the cell.
    void ReadRecord(const Engine::TypeInfo& type, void* record) const {
        for (const FieldInfo& field : type.Fields()) {
            const bool takesName = field.Has<ColumnNameAttribute>();
            if (!takesName && !field.Has<ColumnValueAttribute>()) continue;
            const std::string& text = takesName ? sheet.Columns()[column] : row.cells[column];
            field.Write(record, [&](void* value) { ReadText(text, field, field.GetValueType(), value); });
        }
    }
};

}  // namespace

SheetRecordReader::SheetRecordReader(SheetFolder& folder, const Sheet& sheet, const Engine::TypeInfo& type)
    : sheet(sheet) {
    // This sheet's columns and the companion sheets are looked up here, so a missing one is an
    // error even if no row is read.
    for (const FieldInfo& field : type.Fields()) {
        if (const auto* column = field.Find<ColumnAttribute>()) {
            AddColumn(field, *column);
        } else if (const auto* range = field.Find<ColumnRangeAttribute>()) {
            AddRange(field, *range);
        } else if (const auto* records = field.Find<SheetConditionAttribute>()) {
            if (!records->query.empty())
                throw Engine::NotSupportedError("Sheets cannot be grouped or ordered");
            const Sheet& companion = Companion(folder, records->name);
            const Engine::TypeInfo& recordType = field.GetValueType().ElementType().Described();
            sources.push_back({.field = &field,
                               .companion = &companion,
                               .nested = std::make_shared<SheetRecordReader>(folder, companion, recordType)});
        } else if (const auto* select = field.Find<SelectColumnAttribute>()) {
            sources.push_back({.field = &field, .companion = &Companion(folder, select->sheet)});
        }
    }
}

void SheetRecordReader::Read(const Sheet::Row& row, void* record) const {
    for (const Source& source : sources) {
        source.field->Write(record, [&](void* value) { ReadField(source, row, value); });
    }
}

void SheetRecordReader::AddColumn(const FieldInfo& field, const ColumnAttribute& column) {
    // An absent optional column leaves nextColumn alone, so a range without a start still begins
    // after the last column found.
    if (field.Has<OptionalColumnAttribute>() && !sheet.FindColumn(column.column)) return;
    const std::size_t index = sheet.RequireColumn(column.column);
    nextColumn = index + 1;
    sources.push_back({&field, index, nextColumn});
    if (!column.unique) return;

    std::unordered_set<std::string> seen;
    for (const Sheet::Row& row : sheet.Rows()) {
        // Prepared texts are compared, so Gold and gold clash unless the field preserves case, and
        // two empty cells clash as well.
        if (!seen.insert(PrepareText(field, row.cells[index], true)).second) {
            sheet.Refuse(row, index, "an earlier row has '" + row.cells[index] + "' too");
        }
    }
}

void SheetRecordReader::AddRange(const FieldInfo& field, const ColumnRangeAttribute& range) {
    // With columns ID, A, B and C, an ID field sets nextColumn to 1, and a range without bounds
    // right after it then covers 1 up to but not including 4: A, B and C.
    const std::size_t first = range.startColumn.empty() ? nextColumn : sheet.RequireColumn(range.startColumn);
    nextColumn = range.endColumn.empty() ? sheet.Columns().size() : sheet.RequireColumn(range.endColumn) + 1;
    sources.push_back({&field, first, nextColumn});
}

const Sheet& SheetRecordReader::Companion(SheetFolder& folder, const std::string& name) const {
    if (const Sheet* companion = folder.Find(name)) return *companion;
    throw Engine::ContentError(sheet.File(), 1, "it needs the sheet '" + name + "' beside it");
}

void SheetRecordReader::ReadField(const Source& source, const Sheet::Row& row, void* value) const {
    const FieldInfo& field = *source.field;
    const ValueType& type = field.GetValueType();
    // Nested sources have a companion as well, so they must be tested first.
    if (source.nested) {
        const std::string& condition = field.Find<SheetConditionAttribute>()->condition;
        type.Clear(value);
        for (const Sheet::Row* selected : SelectRows(*source.companion, condition, sheet, row)) {
            type.Add(value, [&](void*, void* record) { source.nested->Read(*selected, record); });
        }
    } else if (source.companion) {
        ReadSelection(source, *field.Find<SelectColumnAttribute>(), row, value);
    } else if (field.Has<ColumnRangeAttribute>()) {
        ReadRange(source, row, value);
    } else {
        try {
            Cell{sheet, row, source.firstColumn}.Read(field, type, value);
        } catch (const Engine::ContentError&) {
            // A column may feed several fields of different kinds. From the cell fast, a text
            // field takes the word and an optional double beside it is emptied. A field that is
            // not optional, or is alone on its column, passes the error on.
            if (type.Kind() != ValueKind::Optional || !SharesColumn(source)) throw;
            type.Clear(value);
        }
    }
}

void SheetRecordReader::ReadRange(const Source& source, const Sheet::Row& row, void* list) const {
    const FieldInfo& field = *source.field;
    const ValueType& elementType = field.GetValueType().ElementType();
    // A record that parses text takes the cell as a whole; any other record is filled field by
    // field.
    const bool ofRecords = elementType.Kind() == ValueKind::Record && !elementType.Described().ParsesText();
    field.GetValueType().Clear(list);
    for (std::size_t column = source.firstColumn; column < source.endColumn; ++column) {
        // In a list of numbers, cells 5, empty and 7 give two elements if the range is optional.
        // Otherwise they give three, the middle one with nothing parsed into it, so positions
        // match the columns.
        if (row.cells[column].empty() && field.Has<OptionalColumnAttribute>()) continue;
        const Cell cell{sheet, row, column};
        field.GetValueType().Add(list, [&](void*, void* element) {
            ofRecords ? cell.ReadRecord(elementType.Described(), element)
                      : cell.Read(field, elementType, element);
        });
    }
}

void SheetRecordReader::ReadSelection(const Source& source, const SelectColumnAttribute& select,
                                      const Sheet::Row& row, void* value) const {
    const ValueType& type = source.field->GetValueType();
    const std::size_t column = source.companion->RequireColumn(select.column);
    for (const Sheet::Row* selected : SelectRows(*source.companion, select.condition, sheet, row)) {
        const Cell cell{*source.companion, *selected, column};
        // Anything but a list takes the first selected row and stops. With no row selected, the
        // value is left as it was.
        if (type.Kind() != ValueKind::List) return cell.Read(*source.field, type, value);
        type.Add(value, [&](void*, void* element) { cell.Read(*source.field, type.ElementType(), element); });
    }
}

bool SheetRecordReader::SharesColumn(const Source& source) const {
    return std::ranges::any_of(sources, [&](const Source& other) {
        // Both bounds must agree: a longer range that merely starts at the same column does not
        // count.
        return &other != &source && other.firstColumn == source.firstColumn &&
               other.endColumn == source.endColumn;
    });
}

}  // namespace Halvix
