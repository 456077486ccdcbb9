#include "engine/window/MessageBox.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

namespace Engine {
namespace {

std::size_t CharactersIn(std::string_view text) {
    return std::ranges::count_if(text, [](char byte) { return (byte & 0xc0) != 0x80; });
}

/// The bytes of the first so many characters.
std::size_t BytesOf(std::string_view text, std::size_t characters) {
    std::size_t end = 0;
    for (std::size_t counted = 0; end < text.size(); ++end) {
        if ((text[end] & 0xc0) != 0x80 && counted++ == characters) break;
    }
    return end;
}

/// The lines, or where there are more than `rows`, the first and last of them with a line of three dots
/// between.
std::string KeepRows(const std::string& lines, std::size_t rows) {
    std::vector<std::string_view> each;
    for (std::size_t start = 0; start <= lines.size();) {
        const std::size_t end = std::min(lines.find('\n', start), lines.size());
        each.push_back(std::string_view(lines).substr(start, end - start));
        start = end + 1;
    }
    rows = std::max<std::size_t>(rows, 2);
    if (each.size() <= rows) return lines;
    const std::size_t tail = (rows - 1) / 2, head = rows - 1 - tail;
    std::vector<std::string_view> kept(each.begin(), each.begin() + static_cast<std::ptrdiff_t>(head));
    kept.push_back("...");
    kept.insert(kept.end(), each.end() - static_cast<std::ptrdiff_t>(tail), each.end());
    std::string joined;
    for (std::size_t row = 0; row < kept.size(); ++row) {
        if (row > 0) joined += '\n';
        joined += kept[row];
    }
    return joined;
}

bool CanShowABox() {
    // SDL's box does not follow the video driver, and would open on the display all the same.
    if (const char* drivers = SDL_getenv("SDL_VIDEODRIVER")) {
        const std::string_view named = drivers;
        if (named.find("x11") == named.npos && named.find("wayland") == named.npos) return false;
    }
    return SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY");
}

}  // namespace

std::string BreakIntoLines(std::string_view text, std::size_t columns, std::size_t rows) {
    columns = std::max<std::size_t>(columns, 1);
    std::string lines;
    std::size_t used = 0;
    const auto place = [&](std::string_view piece) {
        if (used > 0) {
            lines += ' ';
            ++used;
        }
        lines += piece;
        used += CharactersIn(piece);
    };
    const auto endLine = [&] {
        lines += '\n';
        used = 0;
    };
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find_first_of(" \n", start), text.size());
        for (std::string_view word = text.substr(start, end - start); !word.empty();) {
            const std::size_t length = CharactersIn(word),
                              room = used == 0 ? columns : columns - std::min(columns, used + 1);
            if (length <= room) {
                place(word);
                word = {};
            } else if (length > columns && room > 0) {
                // A word longer than any line begins where it is, up to a slash that fits.
                const std::size_t full = BytesOf(word, room), slash = word.rfind('/', full - 1);
                const std::size_t cut = slash != word.npos && slash > 0 ? slash + 1 : used == 0 ? full : 0;
                if (cut > 0) place(word.substr(0, cut));
                word.remove_prefix(cut);
                endLine();
            } else {
                endLine();
            }
        }
        if (end < text.size() && text[end] == '\n') endLine();
        start = end + 1;
    }
    return KeepRows(lines, rows);
}

void ShowMessageBox(const std::string& title, const std::string& message) {
    // SDL's box does not wrap its text, nor keep to the screen. It is drawn in the display's 12-point font,
    // whose widest kind, at 100 dots to the inch with a fixed pitch, takes 10 pixels a character and some 20
    // a line: this many of each, and the box's margins and button, fit a screen of 600 by 960 pixels.
    constexpr std::size_t columns = 52, rows = 36;
    if (!CanShowABox()) return;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(),
                             BreakIntoLines(message, columns, rows).c_str(), nullptr);
}

}  // namespace Engine
