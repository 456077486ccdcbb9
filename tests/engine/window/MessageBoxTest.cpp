/*
 * Breaks messages into lines with BreakIntoLines and compares them with the expected text, case by
 * case. Every result is then checked against the limits it was given, so a mistake in an expected
 * text that breaks a limit shows up too.
 */
#include "engine/window/MessageBox.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <limits>
#include <sstream>

namespace Engine {
namespace {

TEST(MessageBoxTest, LinesBreakAtSpacesAndALongWordAfterASlashOrWhereTheLineIsFull) {
    const std::string longPath = "/tmp/" + std::string(300, 'd') + "/preferences.db";
    // Columns are characters, not bytes: the case with five two-byte letters gets two on a line.
    // Zero columns count as one, and fewer than two rows as two, which leaves the first line and
    // the dots. A slash that begins a word is no place to break, so "/cdefgh" is cut only where
    // the line is full.
    const struct {
        std::string text;
        std::size_t columns;
        std::string lines;
        // Cases that leave this out have no limit on their lines.
        std::size_t rows = std::numeric_limits<std::size_t>::max();
    } cases[] = {
        {"Another game is already running.", 52, "Another game is already running."},
        {"aaa bbb ccc", 7, "aaa bbb\nccc"},
        {"abcd efgh", 4, "abcd\nefgh"},
        {"a  b\nc d", 3, "a b\nc d"},
        {"Cannot read /tmp/abc/defgh/preferences.db now", 12,
         "Cannot read\n/tmp/abc/\ndefgh/\npreferences.\ndb now"},
        {"dddddddddd", 4, "dddd\ndddd\ndd"},
        {"/ddddd", 3, "/dd\nddd"},
        {"\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9", 2, "\xc3\xa9\xc3\xa9\n\xc3\xa9\xc3\xa9\n\xc3\xa9"},
        {"ab", 0, "a\nb"},
        {"", 52, ""},
        {"ab /cdefgh", 5, "ab\n/cdef\ngh"},
        {"Cannot read " + longPath + " now.", 52,
         "Cannot read /tmp/\n" + std::string(52, 'd') + "\n" + std::string(52, 'd') + "\n" +
             std::string(52, 'd') + "\n" + std::string(52, 'd') + "\n" + std::string(52, 'd') + "\n" +
             std::string(40, 'd') + "/\npreferences.db now."},
        // Too many lines keep their first and last.
        {"aaa bbb ccc ddd eee", 3, "aaa\n...\neee", 3},
        {"aaa bbb ccc ddd eee", 3, "aaa\nbbb\n...\neee", 4},
        {"aaa bbb ccc", 3, "aaa\nbbb\nccc", 3},
        {"aaa bbb ccc", 3, "aaa\n...", 0},
    };
    for (const auto& each : cases) {
        const std::string lines = BreakIntoLines(each.text, each.columns, each.rows);
        EXPECT_EQ(lines, each.lines) << each.text;
        // There is one line break fewer than there are lines.
        EXPECT_LE(std::ranges::count(lines, '\n'), std::max<std::size_t>(each.rows, 2) - 1) << each.text;
        std::istringstream stream(lines);
        for (std::string line; std::getline(stream, line);) {
            // Bytes of the form 10xxxxxx continue a UTF-8 character, so leaving them out counts
            // characters.
            EXPECT_LE(std::ranges::count_if(line, [](char byte) { return (byte & 0xc0) != 0x80; }),
                      std::max<std::size_t>(each.columns, 1));
        }
    }
}

}  // namespace
}  // namespace Engine
