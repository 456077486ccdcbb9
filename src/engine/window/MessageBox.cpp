#include "engine/window/MessageBox.h"

#include <SDL.h>

#include <algorithm>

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

bool CanShowABox() {
    // SDL's box does not follow the video driver, and would open on the display all the same.
    if (const char* drivers = SDL_getenv("SDL_VIDEODRIVER")) {
        const std::string_view named = drivers;
        if (named.find("x11") == named.npos && named.find("wayland") == named.npos) return false;
    }
    return SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY");
}

}  // namespace

std::string BreakIntoLines(std::string_view text, std::size_t columns) {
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
    return lines;
}

void ShowMessageBox(const std::string& title, const std::string& message) {
    // SDL's box does not wrap its text. It is drawn in the display's 12-point font, whose widest kind, at
    // 100 dots to the inch with a fixed pitch, takes 10 pixels a character: this many and the box's margins
    // fit a screen 600 pixels wide.
    constexpr std::size_t columns = 52;
    if (!CanShowABox()) return;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), BreakIntoLines(message, columns).c_str(),
                             nullptr);
}

}  // namespace Engine
