#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

namespace Engine {

/// Breaks the text into lines of at most this many characters: at spaces, and a word that is longer, such as
/// a path, after its last slash that fits, or else where the line is full. Its own line breaks are kept.
/// Where that makes more lines than `rows`, those in the middle give way to one of three dots.
std::string BreakIntoLines(std::string_view text, std::size_t columns,
                           std::size_t rows = std::numeric_limits<std::size_t>::max());

/// Shows the message in the system's own box, which needs no window of the game's, with the title and one OK
/// button, and returns once it is answered. It returns at once where no display can be reached, or where the
/// environment names a video driver that shows nothing.
void ShowMessageBox(const std::string& title, const std::string& message);

}  // namespace Engine
