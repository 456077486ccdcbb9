#include "engine/window/MessageBox.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <sstream>

namespace Engine {
namespace {

TEST(MessageBoxTest, LinesBreakAtSpacesAndALongWordAfterASlashOrWhereTheLineIsFull) {
    const std::string longPath = "/tmp/" + std::string(300, 'd') + "/preferences.db";
    const struct {
        std::string text;
        std::size_t columns;
        std::string lines;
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
    };
    for (const auto& each : cases) {
        const std::string lines = BreakIntoLines(each.text, each.columns);
        EXPECT_EQ(lines, each.lines) << each.text;
        std::istringstream stream(lines);
        for (std::string line; std::getline(stream, line);) {
            EXPECT_LE(std::ranges::count_if(line, [](char byte) { return (byte & 0xc0) != 0x80; }),
                      std::max<std::size_t>(each.columns, 1));
        }
    }
}

}  // namespace
}  // namespace Engine
