/*
 * Covers the path from a node's value to the text a view shows: placeholders, rounding, counting,
 * countdowns, spans and dates. Shown looks a node up by its common text base and formats it
 * against the view's own text, so one helper serves the different kinds. Several nodes drive
 * others: an animate node moves a count, a count moves a bar, and reading a bar writes a number.
 * Tests of counts and timers advance frames, while the rest read the text straight after setting a
 * value.
 */
#include "engine/object/Clock.h"
#include "support/ui/binding/NodeTest.h"
#include "ui/binding/lists/UiDataStorageNodeCell.h"
#include "ui/binding/presentation/UiDataStorageNodeAnimate.h"
#include "ui/binding/texts/NumberTextNodes.h"
#include "ui/binding/texts/TimeTextNodes.h"

namespace Halvix {
namespace {

class TextNodesTest : public NodeTest {
protected:
    // The view text is what the view holds already. A raw text without its own text uses it as the
    // template, a date without a time falls back to it, and a number ignores it.
    std::string Shown(const std::string& name, const std::string& viewText = "") {
        return Node<UiDataStorageNodeTextCommon<>>(name)->Format(viewText);
    }
};

TEST_F(TextNodesTest, FillsPlaceholdersFromAssignedSourcesOnly) {
    LoadNodes(R"(
        count: {UiDataStorageNodeStringValue: {value: "3"}}
        name: {UiDataStorageNodeStringValue: {used: false}}
        price: {UiDataStorageNodeNumberText: {number: 5, prefix: $, suffix: "{count}"}}
        older: {UiDataStorageNodeStringValue: {identifier: price, value: hidden}}
        text: {UiDataStorageNodeRawText: {substitutionList: [name, price], substitutionStringList: [count, older]}}
        bypass: {UiDataStorageNodeRawText: {substitutionList: [count], prefix: x, bypassFormatting: true}}
        circle: {UiDataStorageNodeRawText: {text: "a{circle}", substitutionList: [circle]}})");

    // The name source is marked unused, so its placeholder stays visible rather than turning into
    // an empty string.
    EXPECT_EQ(Shown("text", "You have {count} of {name}!"), "You have 3 of {name}!");
    // The price becomes $5{count}, and text that was filled in is not searched again. The entry
    // called older also answers to price, but the substitutionList entry wins.
    EXPECT_EQ(Shown("text", "<{count}{price}>"), "<3$5{count}>");
    // The first brace runs to the nearest closing one and gives the unknown name a{count, which is
    // kept whole. Searching resumes after it, so the next {count} is filled.
    EXPECT_EQ(Shown("text", "{a{count} {count} {open"), "{a{count} 3 {open");
    // Bypassing leaves out the prefix as well as the substitution.
    EXPECT_EQ(Shown("bypass", "{count}"), "{count}");
    // A text that lists itself as a source keeps its placeholder instead of recursing without end.
    EXPECT_EQ(Shown("circle", "{circle}"), "a{circle}");
}

TEST_F(TextNodesTest, ARowsTextUsesTheRowsSourcesAndFollowsTheLanguage) {
    LoadNodes(R"(
        cell: {UiDataStorageNodeCell: {components: [title, level]}}
        title: {UiDataStorageNodeText: {text: "Level {level}{unit}", substitutionList: [level, unit]}}
        level: {UiDataStorageNodeNumberText: {number: 1}}
        unit: {UiDataStorageNodeStringValue: {value: x}})");
    ReferenceMap map;
    const auto row = nodes->AddNode(map, Node<UiDataStorageNodeCell>("cell"), "row");
    // Only the row's copy of level is changed. The title must show 7, not the template's 1, while
    // unit comes from the shared node outside the cell.
    row->FirstComponent<UiDataStorageNodeNumberText>()->SetNumber(7);
    const auto title = row->FirstText();
    EXPECT_EQ(title->Format(title->AssignedText()), "en:Level 7x");

    host->language = "fr";
    host->LanguageHasChanged();
    EXPECT_EQ(title->Format(title->AssignedText()), "fr:Level 7x");
    nodes->Shutdown();
    // The title listens to the host's event, so shutdown has to remove that handler.
    EXPECT_FALSE(host->LanguageHasChanged.HasHandlers());
}

TEST_F(TextNodesTest, RoundsAndWritesNumbers) {
    LoadNodes(R"(
        floor: {UiDataStorageNodeNumberText: {}}
        ceiling: {UiDataStorageNodeNumberText: {valueRoundingOption: Ceiling}}
        round: {UiDataStorageNodeNumberText: {valueRoundingOption: Round}}
        tens: {UiDataStorageNodeNumberText: {valueRoundingOption: RoundToNearest10}}
        exact: {UiDataStorageNodeNumberText: {valueRoundingOption: None}}
        short: {UiDataStorageNodeNumberText: {displayShortText: true, emptyWhenZero: true, prefix: $}}
        grouped: {UiDataStorageNodeNumberText: {stringFormat: N0}}
        ordinal: {UiDataStorageNodeOrdinalNumber: {}})");
    // Halves go to the even neighbour, so 2.5 gives 2, and 25 gives 20 when rounded to tens.
    // Rounding -0.5 up must not print a minus sign. Short text cuts instead of rounding, which
    // keeps 999999 at 999K. The value 0.4 is floored before the zero test, and the empty result
    // drops the prefix too. Ordinals ending in 11 to 13 take th, hence 112th but 101st.
    const std::tuple<const char*, double, const char*> cases[] = {{"floor", 7.9, "7"},
                                                                  {"ceiling", 7.1, "8"},
                                                                  {"ceiling", -0.5, "0"},
                                                                  {"round", 2.5, "2"},
                                                                  {"round", 3.5, "4"},
                                                                  {"tens", 25, "20"},
                                                                  {"tens", 26, "30"},
                                                                  {"exact", 7.9, "7.9"},
                                                                  {"short", 999999, "$999K"},
                                                                  {"short", 0.4, ""},
                                                                  {"grouped", 1234567, "1,234,567"},
                                                                  {"ordinal", 0, "0"},
                                                                  {"ordinal", 2.9, "2nd"},
                                                                  {"ordinal", 4, "4th"},
                                                                  {"ordinal", 23, "23rd"},
                                                                  {"ordinal", 101, "101st"},
                                                                  {"ordinal", 112, "112th"}};
    for (const auto& [name, number, text] : cases) {
        Node<UiDataStorageNodeNumberText>(name)->SetNumber(number);
        EXPECT_EQ(Shown(name, "ignored"), text) << name << " " << number;
    }
}

TEST_F(TextNodesTest, ACountFollowsItsAnimateNodeAndEndsExactlyOnItsTarget) {
    LoadNodes(R"(
        animate: {UiDataStorageNodeAnimate: {}}
        count: {UiDataStorageNodeNumberCountText: {animateCountDataStorage: animate}}
        paced: {UiDataStorageNodeNumberCountText: {animateCountDataStorage: animate, perInterval: true, linearDuration: 0.01}}
        bar: {UiDataStorageNodeNumberCountProgress: {numberCountText: count, maximumValue: 600}})");
    const auto animate = Node<UiDataStorageNodeAnimate>("animate");
    const auto count = Node<UiDataStorageNodeNumberCountText>("count");
    count->SetCountValues(100, 200);
    EXPECT_EQ(Shown("count"), "100");
    animate->SetAnimateState(UiDataStorageNodeAnimate::State::Forward);
    // Halfway from 100 to 200 is 150, and the bar divides that by its maximum of 600 to get 0.25.
    animate->SetNormalizedPlaybackTime(0.5f);
    EXPECT_EQ(Shown("count"), "150");
    EXPECT_FLOAT_EQ(Node<UiDataStorageNodeProgress>("bar")->Progress(), 0.25f);

    // Doubles near 1e20 are thousands apart, so start + (target - start) loses the 5 and gives 0.
    // The end of a count must therefore use the target itself.
    count->SetCountValues(1e20, 5);
    RunSeconds(1);
    EXPECT_EQ(Shown("count"), "5");

    Node<UiDataStorageNodeNumberCountText>("paced")->SetCountValues(600, 100);
    // With perInterval the duration applies to each step: 500 steps of 0.01 make 5 seconds.
    // Counting downwards must still give a positive length, and the count writes it to the animate
    // node.
    EXPECT_FLOAT_EQ(animate->AnimationLength(), 5);
}

TEST_F(TextNodesTest, ABarSetsItsNumberWhenItIsRead) {
    LoadNodes(R"(
        number: {UiDataStorageNodeNumberText: {}}
        bar: {UiDataStorageNodeProgressNumber: {numberText: number, lowValue: 10, highValue: 20, defaultValue: 0.5}})");
    const auto bar = Node<UiDataStorageNodeProgress>("bar");
    // Reading the progress is what writes the number, so this must come before the text is
    // checked. The default of 0.5 between 10 and 20 gives 15.
    EXPECT_EQ(bar->Progress(), 0.5f);
    EXPECT_EQ(Shown("number"), "15");
    bar->SetProgress(1.5f);
    // The bar returns 1.5 unclamped, but the number it writes stops at the high value of 20.
    EXPECT_EQ(bar->Progress(), 1.5f);
    EXPECT_EQ(Shown("number"), "20");
}

TEST_F(TextNodesTest, CountsAndCountdownsEndWithTheirPanel) {
    LoadNodes(R"(
        number: {UiDataStorageNodeNumberText: {countDuration: 1}}
        timer: {UiDataStorageNodeTimer: {}})");
    const auto number = Node<UiDataStorageNodeNumberText>("number");
    number->SetTargetNumber(100);
    RunFrames(30);
    // Thirty frames are about half of the one-second count; the tolerance allows for a frame or so
    // either way.
    EXPECT_NEAR(number->Number(), 50, 2);
    RunFrames(35);
    EXPECT_EQ(number->Number(), 100);
    // A finished count gives up its frame update rather than running on with nothing to do.
    EXPECT_FALSE(number->IsRegisteredForUpdate(UpdateType::Frame));

    // The same loss of precision as in the animated count: the number must land on 5, not on 0.
    number->SetNumber(1e20);
    number->SetTargetNumber(5);
    RunFrames(65);
    EXPECT_EQ(number->Number(), 5);

    number->SetTargetNumber(200);
    Node<UiDataStorageNodeTimer>("timer")->SetEndTime(host->RealEpochSeconds() + 50);
    RunFrames();
    // Shutdown finishes whatever is running: the number jumps to its target and the timer to zero.
    nodes->Shutdown();
    RunFrames(2);  // A step without the manager would be reported as an error.
    EXPECT_EQ(Shown("number"), "200");
    EXPECT_EQ(Shown("timer"), "0s");
}

TEST_F(TextNodesTest, WritesTimesInUnits) {
    LoadNodes(R"(
        timer: {UiDataStorageNodeTimer: {}}
        one: {UiDataStorageNodeTimer: {unitLimit: 1}}
        two: {UiDataStorageNodeTimer: {unitLimit: 2}}
        three: {UiDataStorageNodeTimer: {unitLimit: 3}})");
    // The third column is the text for time remaining, the fourth for a duration. A larger unit
    // appears only when the whole count of the smaller one exceeds 60 seconds, 60 minutes or 24
    // hours: 86461 seconds hold 24 whole hours and stay 24h, while 90000 hold 25 and become 1d 1h.
    // A duration leaves out trailing zero units but keeps zeros in between, as in 2d 0h 0m 1s. A
    // unit limit keeps the largest units, and the space after the last one remains.
    const std::tuple<const char*, int, const char*, const char*> cases[] = {
        {"timer", 0, "0s", "0s"},
        {"timer", 60, "60s", "60s"},
        {"timer", 61, "1m 1s", "1m 1s"},
        {"timer", 3600, "60m 0s", "60m "},
        {"timer", 86461, "24h 1m 1s", "24h 1m 1s"},
        {"timer", 90000, "1d 1h 0m 0s", "1d 1h "},
        {"timer", 172801, "2d 0h 0m 1s", "2d 0h 0m 1s"},
        {"one", 90061, "1d ", "1d "},
        {"one", 125, "2m ", "2m "},
        {"two", 3661, "1h 1m ", "1h 1m "},
        {"two", 125, "2m 5s", "2m 5s"},
        {"three", 90061, "1d 1h 1m ", "1d 1h 1m "}};
    for (const auto& [name, seconds, remaining, duration] : cases) {
        Node<UiDataStorageNodeTimer>(name)->SetTimeRemaining(seconds);
        EXPECT_EQ(Shown(name), remaining) << seconds;
        // The same node switches from time remaining to a duration, so the second text must not
        // keep anything from the first.
        Node<UiDataStorageNodeTimer>(name)->SetDuration(seconds);
        EXPECT_EQ(Shown(name), duration) << seconds;
    }
}

TEST_F(TextNodesTest, ACountdownReportsEachSecondAndItsEndOnce) {
    LoadNodes(R"(
        timer: {UiDataStorageNodeTimer: {disableAtZero: true, prefix: ">"}})");
    const auto timer = Node<UiDataStorageNodeTimer>("timer");
    std::vector<int> reports;
    timer->OnChanged.Add([&] { reports.push_back(timer->TimeRemaining()); });
    timer->OnEndTimeReached.Add([&] { reports.push_back(-1); });
    // A part of a second counts as a whole one, so 2.2 shows as 3s and the reports start at 3.
    timer->SetEndTime(timer->CurrentTime() + 2.2);
    EXPECT_EQ(Shown("timer", "Ready"), ">3s");
    RunSeconds(4);
    EXPECT_THAT(reports, testing::ElementsAre(3, 2, 1, 0, -1));
    // At zero, disableAtZero hands the display back to the view's text, but the prefix stays.
    EXPECT_EQ(Shown("timer", "Ready"), ">Ready");

    // A fixed number of seconds must not be taken for an end time that has long passed.
    reports.clear();
    // Changes the timer from inside its own report. The handler added earlier runs first and
    // records 10; after that neither a further second nor the end may be reported.
    timer->OnChanged.Add([&] { timer->SetDuration(30); });
    timer->SetEndTime(timer->CurrentTime() + 9.5);
    RunFrames(3);
    EXPECT_THAT(reports, testing::ElementsAre(10));
    EXPECT_EQ(Shown("timer"), ">30s");
}

TEST_F(TextNodesTest, WritesSpansAndDates) {
    LoadNodes(R"(
        span: {UiDataStorageNodeTimeSpanText: {}}
        moment: {UiDataStorageNodeDateTime: {format: "yyyy-MM-dd HH:mm"}}
        date: {UiDataStorageNodeShortDate: {}})");
    using Mask = UiDataStorageNodeTimeSpanText::TimeMask;
    const auto span = Node<UiDataStorageNodeTimeSpanText>("span");
    span->SetDuration(Engine::TimeSpan::FromSeconds(307.25));
    // The 307.25 seconds split into 5 minutes, 7 seconds and 250 milliseconds, each padded to a
    // fixed width.
    EXPECT_EQ(Shown("span"), "05:07:250");
    // AddMask adds to the parts already shown, so the mask is emptied first. Without the seconds
    // between them, minutes and milliseconds are joined with no separator.
    span->ClearMask();
    span->AddMask(Mask::Minutes | Mask::Milliseconds);
    EXPECT_EQ(Shown("span"), "05250");

    const auto moment = Node<UiDataStorageNodeDateTime>("moment");
    EXPECT_EQ(Shown("moment", "never"), "never");
    Service<Engine::Clock>().SetZoneOffset(3600);
    moment->time.SetValue(120);
    // The zone is an hour ahead, yet 120 seconds after the epoch still reads 00:02, because a
    // plain time is shown in UTC.
    EXPECT_EQ(Shown("moment"), "1970-01-01 00:02");
    // With this set, the same 120 no longer counts from the epoch, so the date moves to 2025.
    moment->relativeLocalTime.SetValue(true);
    EXPECT_EQ(Shown("moment"), "2025-06-15 16:08");

    Node<UiDataStorageNodeShortDate>("date")->SetDate(StartUtc);
    // Only the day and year are checked, which leaves the way the month is written open.
    EXPECT_THAT(Shown("date"), testing::EndsWith("15/2025"));
}

}  // namespace
}  // namespace Halvix
