#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Halvix {

/// A designer's table, read from comma-separated text whose first line names the columns. A cell in double
/// quotes may hold commas, line breaks and doubled quotes. Rows with nothing in them are left out.
class Sheet {
public:
    struct Row {
        int line = 0;
        std::vector<std::string> cells;  ///< One for each column.
    };

    /// Throws ContentError, naming `file`, for malformed text.
    Sheet(std::string file, std::string_view text);

    const std::string& File() const { return file; }
    const std::vector<std::string>& Columns() const { return columns; }
    const std::vector<Row>& Rows() const { return rows; }

    /// Column names ignore case.
    std::optional<std::size_t> FindColumn(std::string_view name) const;
    std::size_t RequireColumn(std::string_view name) const;

    /// Throws a ContentError that names the file, the row's line and the column.
    [[noreturn]] void Refuse(const Row& row, std::size_t column, const std::string& complaint) const;

private:
    std::string file;
    std::vector<std::string> columns;
    std::vector<Row> rows;
};

}  // namespace Halvix
