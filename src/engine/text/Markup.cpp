/*
 * Flattens marked-up text into characters that each carry their full style. Parse offers each
 * bracketed piece to Obey, which changes the current style or adds a character itself. When Obey
 * refuses, the "<" is added as plain text and reading goes on right after it, so a malformed tag
 * shows as written. Add copies the tops of the style stacks at that moment, so a tag affects only
 * what follows it.
 */
#include "engine/text/Markup.h"

#include <array>

#include <charconv>

#include "engine/format/Utf8.h"

namespace Engine {
namespace {

// Counted in bytes with both brackets. It also bounds the search for ">", which is repeated at
// each "<".
constexpr std::size_t LongestTag = 48;
constexpr float LargestSize = 10000;

/// The values of nested tags of one kind. Nesting deeper than it can hold keeps the deepest value held.
template <class T>
class TagStack {
public:
    explicit TagStack(T outermost) { values[0] = outermost; }

    // `depth` goes on counting past the array so that closing tags still match. After 17 pushes
    // the top is values[15], and two pops later it is that same value, now rightly its own.
    const T& Top() const { return values[std::min(depth, values.size() - 1)]; }
    // A closing tag with nothing open leaves the outermost value in place.
    void Pop() { depth -= depth > 0; }
    void Push(T value) {
        if (++depth < values.size()) values[depth] = value;
    }

private:
    std::array<T, 16> values;
    std::size_t depth = 0;
};

bool SameWord(std::string_view text, std::string_view lowerCase) {
    // Only A to Z are folded, whatever the locale.
    return std::ranges::equal(text, lowerCase, {},
                              [](char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; });
}

template <class Number, class... Base>
std::optional<Number> ParseWhole(std::string_view text, Base... base) {
    // The number must fill the text: "12px" stops early and gives nothing, as does an empty text.
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base...);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

std::optional<Colour> ParseColour(std::string_view text) {
    static constexpr std::pair<std::string_view, Colour> names[] = {
        {"black", Colour::Black()},   {"white", Colour::White()}, {"grey", Colour::Grey()},
        {"red", Colour::Red()},       {"green", Colour::Green()}, {"blue", Colour::Blue()},
        {"yellow", Colour::Yellow()}, {"orange", {1, 0.5f, 0}}};
    for (const auto& [name, colour] : names) {
        if (SameWord(text, name)) return colour;
    }
    return Colour::Parse(text);
}

// Serves one text, since `offset` starts at 0 and is never reset.
class MarkupParser {
public:
    explicit MarkupParser(std::vector<StyledCharacter>& characters) : characters(characters) {}

    void Parse(std::string_view text, bool tags) {
        while (offset < text.size()) {
            const std::string_view rest = text.substr(offset, LongestTag);
            const std::size_t close = tags && rest[0] == '<' ? rest.find('>') : rest.npos;
            if (close != rest.npos && Obey(rest.substr(1, close - 1))) {
                offset += close + 1;
                continue;
            }
            std::size_t length = 0;
            const char32_t code = Utf8::Next(rest, length);
            // Dropped even when tags are off, so "\r\n" gives one line break.
            if (code != '\r') Add(code);
            offset += length;
        }
    }

private:
    struct Size {
        float factor = 1;
        float offset = 0;
    };

    void Add(char32_t code, int sprite = -1) {
        const CharacterStyle style{bold.Top(),         italic.Top(),  sizes.Top().factor,
                                   sizes.Top().offset, colours.Top(), alpha};
        // `offset` has not moved on yet, so it is the byte where the character, or the tag that
        // made it, begins in the source.
        characters.push_back({code, offset, sprite, style});
    }

    /// False when the text between the brackets is not a tag.
    bool Obey(std::string_view tag) {
        const std::size_t equals = tag.find('=');
        if (equals == tag.npos) return ObeyBare(tag);

        const std::string_view name = tag.substr(0, equals);
        std::string_view value = tag.substr(equals + 1);
        // Only a pair of quotes is taken off; a single one stays and spoils the value.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        if (SameWord(name, "color")) return OpenColour(value);
        if (SameWord(name, "size")) return OpenSize(value);
        if (SameWord(name, "alpha")) return SetAlpha(value);
        return SameWord(name, "sprite index") && AddSprite(value);
    }

    bool ObeyBare(std::string_view tag) {
        // clang-format off
        if (SameWord(tag, "br")) Add('\n');
        else if (SameWord(tag, "b")) bold.Push(true);
        else if (SameWord(tag, "i")) italic.Push(true);
        else if (SameWord(tag, "/b")) bold.Pop();
        else if (SameWord(tag, "/i")) italic.Pop();
        else if (SameWord(tag, "/color")) colours.Pop();
        else if (SameWord(tag, "/size")) sizes.Pop();
        else return false;
        // clang-format on
        return true;
    }

    bool OpenColour(std::string_view value) {
        const std::optional<Colour> colour = ParseColour(value);
        if (colour) colours.Push(colour);
        return colour.has_value();
    }

    bool OpenSize(std::string_view value) {
        const bool percent = value.ends_with('%');
        // Must be read before the plus is removed below. from_chars takes a minus but no plus.
        const bool relative = value.starts_with('+') || value.starts_with('-');
        if (percent) value.remove_suffix(1);
        if (value.starts_with('+')) value.remove_prefix(1);
        const std::optional<float> number = ParseWhole<float>(value);
        // Written as a negation so that "nan", which from_chars accepts, is refused as well.
        if (!number || !(std::abs(*number) <= LargestSize)) return false;
        // "150%" gives factor 1.5, "-20%" gives 0.8, "+4" gives factor 1 and offset 4, and "24"
        // gives factor 0 and offset 24.
        const float kept = relative ? 1 : 0;
        sizes.Push(percent ? Size{kept + *number / 100, 0} : Size{kept, *number});
        return true;
    }

    // Alpha has no stack and no closing tag, so it holds until the next alpha tag. "#80" gives 128
    // / 255, about 0.5.
    bool SetAlpha(std::string_view value) {
        if (value.size() != 3 || value[0] != '#') return false;
        const std::optional<std::uint8_t> level = ParseWhole<std::uint8_t>(value.substr(1), 16);
        if (level) alpha = *level / 255.0f;
        return level.has_value();
    }

    bool AddSprite(std::string_view value) {
        // Text that is no number is treated like a negative index, and the tag is then shown as
        // written.
        const int index = ParseWhole<int>(value).value_or(-1);
        if (index >= 0) Add(StyledCharacter::SpriteMark, index);
        return index >= 0;
    }

    std::vector<StyledCharacter>& characters;
    std::size_t offset = 0;
    TagStack<bool> bold{false};
    TagStack<bool> italic{false};
    TagStack<Size> sizes{Size{}};
    // Empty while no colour tag is open.
    TagStack<std::optional<Colour>> colours{std::nullopt};
    float alpha = 1;
};

}  // namespace

void ParseMarkup(std::string_view text, bool tags, std::vector<StyledCharacter>& characters) {
    characters.clear();
    MarkupParser(characters).Parse(text, tags);
}

}  // namespace Engine
