#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/storage/SaveScenarios.h"
#include "support/engine/FileSystemSteps.h"

// A game that starts on a save in trouble and saves is killed before and after each of its changes to the
// file system in turn. Each time, the next start must go on from the newest progress that was on disk or from
// the last good copy, keep every byte that could not be read, and never begin a new game over a good copy.
// It cannot see a sync left out: a killed process loses nothing that it wrote, as the kernel still holds it,
// and only a power cut, which no test here makes, loses what was never synced. Two of the faults planted in
// the save's code to try its tests were syncs left out, and this test passed with each.
namespace Engine {
namespace {

using Testing::SteppedRun;

class SaveCrash : public SaveGameTest {
protected:
    /// The game, stopped at that step.
    SteppedRun Play(std::optional<std::size_t> stopAt = std::nullopt) const {
        Testing::StepOptions options = Options();
        options.stopAt = stopAt;
        return SaveGameTest::Play(options);
    }

    /// What is wrong with the folder that the game left, as two starts after it see it. `saved` tells whether
    /// an earlier stop already found the saved level, which must then never be lost.
    std::vector<std::string> Problems(bool& saved) const {
        std::vector<std::string> problems;
        Level first;
        std::vector<bool> lost;
        for (const char* start : {"the next start", "the start after"}) {
            const bool next = start == std::string_view("the next start");
            const SteppedRun look = Look();
            if (!look.returned) {
                problems.push_back(fmt::format("{} {}: {}", start, look.text, look.output));
                break;
            }
            const Level level = look.text.empty() ? Level() : std::stoi(look.text);
            if (next) {
                first = level;
                if (level != scenario.before && level != scenario.saved) {
                    problems.push_back(fmt::format("{} found {}", start, Found(level)));
                } else if (saved && level != scenario.saved) {
                    problems.push_back(fmt::format("{} found {}, though an earlier stop had left {} on disk",
                                                   start, Shown(level), Shown(scenario.saved)));
                }
                saved = saved || level == scenario.saved;
            } else if (level != first) {
                problems.push_back(fmt::format("{} found {}, not {}", start, Shown(level), Shown(first)));
            }
            for (const std::string& bytes : Lost(lost))
                problems.push_back(fmt::format("after {}, {} are in no file", start, bytes));
        }
        return problems;
    }
};

TEST_P(SaveCrash, EveryStopGoesOnFromTheNewestProgressOnDiskOrTheCopyAndKeepsWhatCannotBeRead) {
    const SteppedRun whole = Play();
    ASSERT_TRUE(whole.returned) << "The game " << whole.text << "\n" << whole.output;
    ASSERT_TRUE(Result(whole).saved) << "The game " << whole.text << "\n" << whole.output;
    RecordProperty("steps", static_cast<int>(whole.steps.size()));
    int failed = 0;
    bool saved = false;
    // The last stop is none: the game runs to its end.
    for (std::size_t stop = 0; stop <= whole.steps.size(); ++stop) {
        const bool last = stop == whole.steps.size();
        const SteppedRun run = last ? Play() : Play(stop);
        std::vector<std::string> problems;
        if (last ? !run.returned : !run.stopped) {
            problems.push_back("the game " + run.text);
        } else if (!std::ranges::equal(run.steps,
                                       std::span(whole.steps).first(last ? whole.steps.size() : stop + 1), {},
                                       &Testing::Step::Described, &Testing::Step::Described)) {
            // Else the stops would not go through the whole run's steps in turn: a stopped run takes those up
            // to its stop, and the last run all of them, no more and no fewer.
            problems.push_back("the steps before it were not the whole run's:\n" +
                               Testing::Listing(run.steps));
        } else {
            problems = Problems(saved);
        }
        if (problems.empty()) continue;
        ++failed;
        ADD_FAILURE() << (last ? "After the last step"
                               : fmt::format("Stopped before step {}, {}", stop,
                                             whole.steps[stop].Described()))
                      << ": " << fmt::to_string(fmt::join(problems, "; "));
    }
    EXPECT_TRUE(saved) << "No start found " << Shown(scenario.saved);
    if (failed) {
        ADD_FAILURE() << failed << " of the " << whole.steps.size() + 1
                      << " stops failed. The steps of a whole run:\n"
                      << Testing::Listing(whole.steps);
    }
}

INSTANTIATE_TEST_SUITE_P(
    , SaveCrash, testing::Combine(testing::ValuesIn(SavesInTrouble()), testing::ValuesIn(SaveStorages())),
    [](const testing::TestParamInfo<SaveCrash::ParamType>& info) {
        return fmt::format("{}_On{}", std::get<0>(info.param).name, std::get<1>(info.param).name);
    });

}  // namespace
}  // namespace Engine
