#pragma once

#include "data/sheets/SheetAttributes.h"
#include "data/sheets/SheetFolder.h"

namespace Halvix {

/// Fills records of one described type from the rows of one sheet, as the attributes of its fields direct.
class SheetRecordReader {
public:
    /// Refuses a sheet that lacks a column or a companion sheet, or repeats a unique cell, even with no rows.
    SheetRecordReader(SheetFolder& folder, const Sheet& sheet, const Engine::TypeInfo& type);

    void Read(const Sheet::Row& row, void* record) const;

private:
    /// Where one field comes from: a span of this sheet's columns, or another sheet.
    struct Source {
        const Engine::FieldInfo* field;
        std::size_t firstColumn = 0;
        std::size_t endColumn = 0;
        const Sheet* companion = nullptr;
        std::shared_ptr<const SheetRecordReader> nested;
    };

    void AddColumn(const Engine::FieldInfo& field, const ColumnAttribute& column);
    void AddRange(const Engine::FieldInfo& field, const ColumnRangeAttribute& range);
    const Sheet& Companion(SheetFolder& folder, const std::string& name) const;

    void ReadField(const Source& source, const Sheet::Row& row, void* value) const;
    void ReadRange(const Source& source, const Sheet::Row& row, void* list) const;
    void ReadSelection(const Source& source, const SelectColumnAttribute& select, const Sheet::Row& row,
                       void* value) const;
    bool SharesColumn(const Source& source) const;

    const Sheet& sheet;
    std::vector<Source> sources;
    std::size_t nextColumn = 0;
};

}  // namespace Halvix
