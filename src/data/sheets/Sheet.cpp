/*
 * Turns comma-separated text into rows that have exactly one cell for each column. The constructor
 * drives a reader over the text once, taking the first row as the column names and dropping rows
 * with nothing in them; lookups then go by column name. Errors carry the file and a line, so the
 * reader counts lines as it consumes characters.
 */
#include "data/sheets/Sheet.h"

#include <algorithm>
#include <cctype>

#include "engine/object/Errors.h"

namespace Halvix {

namespace {

constexpr std::string_view Blanks = " \t\r";
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

class CsvReader {
public:
    CsvReader(const std::string& file, std::string_view text) : file(file), rest(text) {
        if (rest.starts_with(ByteOrderMark)) rest.remove_prefix(ByteOrderMark.size());
    }

    bool AtEnd() const { return rest.empty(); }

    Sheet::Row ReadRow() {
        Sheet::Row row{line, {}};
        do {
            SkipBlanks();
            row.cells.push_back(Take('"') ? ReadQuotedCell() : ReadPlainCell());
        } while (Take(','));
        // A plain cell stops only at a comma, a line break or the end, so only a quoted cell can
        // leave other text here.
        if (!AtEnd() && !Take('\n')) throw Engine::ContentError(file, line, "text follows a closing quote");
        return row;
    }

private:
    bool Take(char wanted) {
        if (!rest.starts_with(wanted)) return false;
        rest.remove_prefix(1);
        if (wanted == '\n') ++line;
        return true;
    }

    void SkipBlanks() { rest.remove_prefix(std::min(rest.find_first_not_of(Blanks), rest.size())); }

    std::string ReadPlainCell() {
        const std::string_view cell = rest.substr(0, rest.find_first_of(",\n"));
        rest.remove_prefix(cell.size());
        // For a blank cell find_last_not_of gives npos, and npos + 1 wraps to 0, which leaves an
        // empty text.
        return std::string(cell.substr(0, cell.find_last_not_of(Blanks) + 1));
    }

    std::string ReadQuotedCell() {
        const int firstLine = line;
        std::string cell;
        while (!AtEnd()) {
            // Of a doubled quote, the first is taken here and the second is added below, so "a""b"
            // reads as a"b.
            if (Take('"') && !rest.starts_with('"')) {
                SkipBlanks();
                return cell;
            }
            const char next = rest.front();
            Take(next);
            if (next != '\r') cell += next;
        }
        throw Engine::ContentError(file, firstLine, "a quote is never closed");
    }

    const std::string& file;
    std::string_view rest;
    int line = 1;
};

bool SameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(
        a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

Sheet::Sheet(std::string fileName, std::string_view text) : file(std::move(fileName)) {
    CsvReader reader(file, text);
    for (std::string& name : reader.ReadRow().cells) {
        if (!name.empty() && FindColumn(name)) {
            throw Engine::ContentError(file, 1, "there are two columns named '" + name + "'");
        }
        columns.push_back(std::move(name));
    }
    while (!reader.AtEnd()) {
        // Trailing empty cells are dropped first, so 1,2,, fits a sheet of two columns. Resizing
        // then pads a short row to the full width, which lets callers index its cells by any
        // column.
        Row row = reader.ReadRow();
        while (!row.cells.empty() && row.cells.back().empty()) row.cells.pop_back();
        if (row.cells.empty()) continue;
        if (row.cells.size() > columns.size()) {
            throw Engine::ContentError(file, row.line, "the row has more cells than the sheet has columns");
        }
        row.cells.resize(columns.size());
        rows.push_back(std::move(row));
    }
}

std::optional<std::size_t> Sheet::FindColumn(std::string_view name) const {
    for (std::size_t column = 0; column < columns.size(); ++column) {
        if (SameName(columns[column], name)) return column;
    }
    return std::nullopt;
}

std::size_t Sheet::RequireColumn(std::string_view name) const {
    if (const auto column = FindColumn(name)) return *column;
    throw Engine::ContentError(file, 1, "column '" + std::string(name) + "' is missing");
}

void Sheet::Refuse(const Row& row, std::size_t column, const std::string& complaint) const {
    throw Engine::ContentError(file, row.line, "column '" + Engine::At(columns, column) + "': " + complaint);
}

}  // namespace Halvix
