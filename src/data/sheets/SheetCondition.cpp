/*
 * Picks the rows of one sheet that match a row of another. SelectRows has ConditionReader turn the
 * condition into terms, with the owner's cells already filled in, and then keeps each row that
 * every term accepts. The reader works through a view of the condition from front to back and
 * throws as soon as an expected word is missing.
 */
#include "data/sheets/SheetCondition.h"

#include "engine/format/NumberParse.h"
#include "engine/format/Strings.h"
#include "engine/object/Errors.h"

namespace Halvix {

namespace {

namespace Strings = Engine::Strings;

/// One "[>Column<] = value" of a condition, with the owner's cell filled in.
struct Term {
    std::size_t column;
    std::string value;
    bool quoted;

    bool Accepts(const Sheet& sheet, const Sheet::Row& row) const {
        const std::string& cell = row.cells[column];
        // An unquoted value matches an empty cell only if it is empty itself. Otherwise both are
        // compared as numbers, so 2 accepts a cell of 2.0, and a value that is no number matches
        // none.
        if (quoted || cell.empty()) return Strings::EqualsIgnoringCase(cell, value);
        const std::optional<double> number = Engine::ParseDouble(cell);
        if (!number) sheet.Refuse(row, column, "'" + cell + "' is not a number");
        return number == Engine::ParseDouble(value);
    }
};

class ConditionReader {
public:
    explicit ConditionReader(std::string_view condition) : whole(condition), rest(Strings::Trim(condition)) {}

    std::vector<Term> ReadTerms(const Sheet& sheet, const Sheet& ownerSheet, const Sheet::Row& owner) {
        std::vector<Term> terms;
        while (!rest.empty()) {
            Expect(terms.empty() ? "where" : "and");
            Expect("[>");
            const std::size_t column = sheet.RequireColumn(TakeUntil("<]"));
            Expect("=");
            // Quoting is settled before the owner's cell replaces the placeholder, so an
            // apostrophe within that cell does not end the value. If the owner's ID is shop,
            // '{ID}' gives the value shop, compared as text.
            const bool quoted = Take("'");
            std::string_view value = quoted ? TakeUntil("'") : TakeValue();
            if (value.starts_with('{') && value.ends_with('}')) {
                value = owner.cells[ownerSheet.RequireColumn(value.substr(1, value.size() - 2))];
            }
            terms.push_back({column, std::string(value), quoted});
        }
        return terms;
    }

private:
    bool Take(std::string_view word) {
        // Spaces are skipped even when the word is absent. TakeValue relies on this: it would
        // otherwise stop at the space after the equals sign and take nothing.
        rest = Strings::TrimStart(rest);
        if (!Strings::StartsWithIgnoringCase(rest, word)) return false;
        rest.remove_prefix(word.size());
        return true;
    }

    void Expect(std::string_view word) {
        if (!Take(word)) Refuse(word);
    }

    std::string_view TakeFirst(std::size_t length) {
        const std::string_view taken = rest.substr(0, length);
        rest.remove_prefix(taken.size());
        return taken;
    }

    std::string_view TakeUntil(std::string_view end) {
        const std::string_view taken = TakeFirst(rest.find(end));
        Expect(end);
        return taken;
    }

    std::string_view TakeValue() {
        if (!rest.starts_with('{')) return TakeFirst(rest.find(' '));
        // A name in braces may hold spaces, so it runs to the closing brace.
        const std::size_t end = rest.find('}');
        if (end == std::string_view::npos) Refuse("}");
        return TakeFirst(end + 1);
    }

    [[noreturn]] void Refuse(std::string_view missing) const {
        throw Engine::FormatError("The condition \"" + std::string(whole) + "\" lacks " +
                                  std::string(missing));
    }

    std::string_view whole;
    std::string_view rest;
};

}  // namespace

std::vector<const Sheet::Row*> SelectRows(const Sheet& sheet, std::string_view condition,
                                          const Sheet& ownerSheet, const Sheet::Row& owner) {
    const std::vector<Term> terms = ConditionReader(condition).ReadTerms(sheet, ownerSheet, owner);
    std::vector<const Sheet::Row*> rows;
    for (const Sheet::Row& row : sheet.Rows()) {
        if (std::ranges::all_of(terms, [&](const Term& term) { return term.Accepts(sheet, row); })) {
            // The pointers lead into the sheet's own rows and last only as long as those do.
            rows.push_back(&row);
        }
    }
    return rows;
}

}  // namespace Halvix
