/*
 * Feeds small comma-separated texts to Sheet and checks the parsed cells, the line numbers kept
 * with the rows and the wording of parse errors.
 */
#include "data/sheets/Sheet.h"

#include <gmock/gmock.h>

#include "engine/object/Errors.h"

namespace Halvix {
namespace {

using testing::ElementsAre;

TEST(SheetTest, ReadsQuotedCellsAndKeepsEachRowsLine) {
    const Sheet sheet("a.csv",
                      "\xEF\xBB\xBFKey, Text\r\none,\"a, \"\"b\"\"\r\nc\"\r\n,\n\n  two , \" x \"\nthree");

    EXPECT_THAT(sheet.Columns(), ElementsAre("Key", "Text"));
    EXPECT_EQ(sheet.FindColumn("TEXT"), 1u);
    ASSERT_EQ(sheet.Rows().size(), 3u);
    EXPECT_THAT(sheet.Rows()[0].cells, ElementsAre("one", "a, \"b\"\nc"));
    EXPECT_THAT(sheet.Rows()[1].cells, ElementsAre("two", " x "));
    EXPECT_THAT(sheet.Rows()[2].cells, ElementsAre("three", ""));
    EXPECT_EQ(sheet.Rows()[1].line, 6);
}

TEST(SheetTest, NamesTheLineOfMalformedText) {
    const std::pair<const char*, const char*> cases[] = {
        {"A\n\"open\nmore", "a.csv:2: a quote is never closed"},
        {"A\n1\n\"shut\" more", "a.csv:3: text follows a closing quote"},
        {"A\n1,2", "a.csv:2: the row has more cells than the sheet has columns"},
        {"A,a", "a.csv:1: there are two columns named 'a'"},
    };
    for (const auto& mistake : cases) {
        EXPECT_THAT([&] { Sheet("a.csv", mistake.first); },
                    testing::ThrowsMessage<Engine::ContentError>(testing::StrEq(mistake.second)));
    }
}

}  // namespace
}  // namespace Halvix
