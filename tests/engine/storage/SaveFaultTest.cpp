#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <regex>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/storage/Preferences.h"
#include "engine/storage/SaveScenarios.h"
#include "support/engine/FileSystemSteps.h"
#include "support/engine/ReadErrors.h"

// A game that starts on a save, in trouble or sound, and saves meets a failed call in place of each of its
// changes to the file system, and of each open, read and look at the status of the save's files, in turn:
// once (a moment's error), from then on for every call of its kind (a disk that has begun to fail), and at
// each open for want of descriptors; and on the temporary folder's disk, at each open and read of its start,
// with errors of the rule of read trouble (see Passes). The game goes on. Each time, its start and the next
// two must find the newest progress that was on disk, or the copy where the save is damaged: never an older
// copy over a save that could be read, nor a new game over a good copy. Every byte that could not be read is
// kept, a save that said it held did, and a start that refuses to begin leaves the folder as it was.
namespace Engine {
namespace {

using Testing::Step;
using Testing::SteppedRun;
namespace fs = std::filesystem;

const std::vector<Scenario>& Scenarios() {
    static const std::vector<Scenario> scenarios = [] {
        std::vector<Scenario> all = SavesInTrouble();
        all.push_back({"GoodSaveBesideItsCopy",
                       [](const std::string& folder) {
                           std::ofstream(folder + "/preferences.db.last-good", std::ios::binary) << SaveOf(5);
                           std::ofstream(folder + "/preferences.db", std::ios::binary) << SaveOf(7);
                       },
                       7,
                       8,
                       {},
                       5,
                       true});
        // With no copy to fall back on, a start that took it for unreadable would begin a new game.
        all.push_back({"GoodSaveWithAKilledGamesLog",
                       [](const std::string& folder) {
                           Preferences(folder).SetInt("level", 5);
                           KillAfterSaving(folder, 7);
                           fs::remove(folder + "/preferences.db.last-good");
                       },
                       7,
                       8,
                       {},
                       std::nullopt,
                       true});
        return all;
    }();
    return scenarios;
}

/// How the call of a step fails.
struct Pass {
    std::string name;
    int error;
    bool persistent;
    std::optional<Step::Kind> only;  ///< Only at the steps of that kind.
    bool passes = true;              ///< The rule takes the error for a moment's trouble, not a verdict.
    /// Only at the start's steps, where it reads and the rule decides: those before its first write, but for
    /// those to the log's index, which SQLite writes to read the log.
    bool reading = false;
};

const Pass passes[] = {
    {"EIO once", EIO, false},
    {"EIO from then on", EIO, true},
    {"EMFILE once", EMFILE, false, Step::Kind::Open},
    {"EMFILE from then on", EMFILE, true, Step::Kind::Open},
    // Looks at a file's status are steps only in these passes, as there are many.
    {"EIO once at a look", EIO, false, Step::Kind::Look},
    {"EIO at looks from then on", EIO, true, Step::Kind::Look},
};

/// The passes of the scenario on the storage. Where the file lies does not change how the rule takes an
/// error, so the errors of its table beyond those above fail the start's opens and reads on the temporary
/// folder's disk alone; the writes, and the reads that they make, follow no such rule. Each that passes fails
/// them from then on, as only then does the rule decide: one failure alone is met at once, by SQLite opening
/// the file again to read it only, or by the save's second way of reading it. As each such run waits out the
/// pauses, they are the starts of two scenarios alone, which between them read the save with its log, what
/// names a moved save's place, and the copy. One that cannot last fails them once. The one that the rule
/// names neither way fails them once and from then on in every scenario.
std::vector<Pass> Passes(const Scenario& scenario, const Storage& storage) {
    std::vector<Pass> all(std::begin(passes), std::end(passes));
    if (storage.mount || storage.noExchangeNorLink || storage.noExchange) return all;
    const bool everyError = scenario.name == std::string_view("GoodSaveWithAKilledGamesLog") ||
                            scenario.name == std::string_view("StartStoppedAfterItMovedTheSaveAside");
    for (const Testing::ReadError& read : Testing::ReadErrors()) {
        for (const auto& [kind, at] :
             {std::pair(Step::Kind::Open, "an open"), std::pair(Step::Kind::Read, "a read")}) {
            for (const bool persistent : {false, true}) {
                const bool done = std::ranges::any_of(passes, [&](const Pass& pass) {
                    return pass.error == read.error && pass.persistent == persistent &&
                           (!pass.only || pass.only == kind);
                });
                const bool wanted = persistent ? read.mayLast : !read.passes || !read.mayLast;
                if (done || !wanted || (read.passes && !everyError)) continue;
                all.push_back({fmt::format("{} {} {}", strerrorname_np(read.error),
                                           persistent ? "from then on, from" : "once at", at),
                               read.error, persistent, kind, read.passes, true});
            }
        }
    }
    return all;
}

/// The folder's contents that a start that refuses to begin must leave as they were. It may leave what holds
/// nothing of the player's: the lock file, an empty log, and the log's index, which SQLite builds afresh from
/// the log.
std::map<std::string, std::string> Kept(std::map<std::string, std::string> contents) {
    contents.erase("preferences.lock");
    contents.erase("preferences.db-shm");
    if (const auto log = contents.find("preferences.db-wal"); log != contents.end() && log->second.empty())
        contents.erase(log);
    return contents;
}

std::string Differences(const std::map<std::string, std::string>& before,
                        const std::map<std::string, std::string>& after) {
    std::vector<std::string> differences;
    for (const auto& [name, bytes] : before) {
        const auto now = after.find(name);
        if (now == after.end()) {
            differences.push_back(name + " has gone");
        } else if (now->second != bytes) {
            differences.push_back(fmt::format("{} holds other bytes ({} before, {} now)", name, bytes.size(),
                                              now->second.size()));
        }
    }
    for (const auto& [name, bytes] : after) {
        if (!before.contains(name)) differences.push_back(name + " has come");
    }
    return fmt::to_string(fmt::join(differences, ", "));
}

class SaveFault : public SaveGameTest {
protected:
    /// The game, with the call of that step failing as the pass says.
    SteppedRun Play(std::optional<Testing::StepFailure> failure = std::nullopt, bool looks = false) const {
        Testing::StepOptions options = Options();
        options.failure = failure;
        options.opensAndReads = true;
        options.looks = looks;
        return SaveGameTest::Play(options);
    }

    /// What is wrong with how the game went, and with the folder that it left as two starts after it see it.
    /// After a failure that passed, the game must have tried again and gone on. A verdict on a file is never
    /// waited for: the file is set aside with its bytes, and a start may go on from the copy or anew.
    std::vector<std::string> Problems(const Played& played, const Pass& pass) const {
        const bool passed = pass.passes && !pass.persistent;
        std::vector<std::string> problems;
        if (played.refusal && passed) {
            problems.push_back(
                fmt::format("its start refused to begin ({}) after a failure that passed", *played.refusal));
        } else if (played.refusal && !pass.passes &&
                   played.refusal->find("tries again when it next starts") != std::string::npos) {
            problems.push_back(
                fmt::format("its start waited for an error that is a verdict ({})", *played.refusal));
        } else if (played.refusal) {
            if (const std::string changed =
                    Differences(Kept(Contents(original.Path())), Kept(Contents(folder.Path())));
                !changed.empty())
                problems.push_back(fmt::format("its start refused to begin ({}), but changed the folder: {}",
                                               *played.refusal, changed));
        } else if (pass.passes && played.found != scenario.before) {
            problems.push_back("its start found " + Found(played.found));
        }
        Level first;
        std::vector<bool> lost;
        for (const char* start : {"the next start", "the start after"}) {
            const SteppedRun look = Look();
            if (!look.returned) {
                problems.push_back(
                    fmt::format("{} {}{}", start, look.text, look.output.empty() ? "" : ": " + look.output));
                break;
            }
            const Level level = look.text.empty() ? Level() : std::stoi(look.text);
            if (start == std::string("the next start")) {
                first = level;
                if (played.saved && level != scenario.saved) {
                    problems.push_back(
                        fmt::format("its save said that it held, but {} found {}", start, Found(level)));
                } else if (pass.passes && level != scenario.before && level != scenario.saved) {
                    problems.push_back(fmt::format("{} found {}", start, Found(level)));
                }
            } else if (level != first) {
                problems.push_back(fmt::format("{} found {}, not {}", start, Shown(level), Shown(first)));
            }
            for (const std::string& bytes : Lost(lost))
                problems.push_back(fmt::format("after {}, {} are in no file", start, bytes));
        }
        // Nor does a verdict lose the save's own bytes, where its progress is not played.
        if (pass.passes || first == scenario.before || first == scenario.saved) return problems;
        for (const auto& [name, bytes] : Kept(Contents(original.Path()))) {
            if ((name == "preferences.db" || name == "preferences.db-wal") && !bytes.empty() &&
                !InSomeFile(folder.Path(), bytes))
                problems.push_back(
                    fmt::format("the {} bytes that {} held are in no file", bytes.size(), name));
        }
        return problems;
    }
};

TEST_P(SaveFault, EveryFailedCallGoesOnFromTheNewestProgressOnDiskOrTheCopyAndNeverTellsAFailureAsSuccess) {
    const SteppedRun whole = Play();
    ASSERT_TRUE(whole.returned) << "The game " << whole.text << "\n" << whole.output;
    const Played played = Result(whole);
    ASSERT_TRUE(played.saved && played.found == scenario.before) << "The game " << whole.text << "\n"
                                                                 << whole.output;
    RecordProperty("steps", static_cast<int>(whole.steps.size()));
    const SteppedRun looked = Play(std::nullopt, true);
    ASSERT_TRUE(looked.returned) << "The game " << looked.text << "\n" << looked.output;
    int runs = 0, failed = 0;
    const auto write = std::ranges::find_if(whole.steps, [](const Step& step) {
        return step.kind == Step::Kind::Write && !step.what.ends_with("-shm");
    });
    const std::size_t reading = write - whole.steps.begin();
    for (const Pass& pass : Passes(scenario, storage)) {
        const bool looks = pass.only == Step::Kind::Look;
        const SteppedRun& all = looks ? looked : whole;
        for (std::size_t at = 0; at < (pass.reading ? reading : all.steps.size()); ++at) {
            const Step& step = all.steps[at];
            if (pass.only && step.kind != *pass.only) continue;
            ++runs;
            const SteppedRun run = Play(Testing::StepFailure{at, pass.error, pass.persistent}, looks);
            std::vector<std::string> problems;
            if (!run.returned) {
                problems.push_back("the game " + run.text);
            } else if (run.steps.size() <= at || run.steps[at].failedWith != pass.error ||
                       !std::ranges::equal(std::span(run.steps).first(at + 1),
                                           std::span(all.steps).first(at + 1), {}, &Step::Described,
                                           &Step::Described)) {
                // Else the failures would not go through the whole run's steps in turn.
                problems.push_back("the steps up to it were not the whole run's:\n" +
                                   Testing::Listing(run.steps));
            } else {
                problems = Problems(Result(run), pass);
            }
            if (problems.empty()) continue;
            ++failed;
            ADD_FAILURE() << fmt::format("{} at step {}, {}: ", pass.name, at, step.Described())
                          << fmt::to_string(fmt::join(problems, "; "))
                          << (run.output.empty() ? "" : "\nThe game said: " + run.output);
        }
    }
    RecordProperty("runs", runs);
    if (failed) {
        ADD_FAILURE() << failed << " of the " << runs
                      << " failed calls went wrong. The steps of a whole run:\n"
                      << Testing::Listing(whole.steps);
    }
}

/// Where the game last told that it moved the save, or nothing.
std::optional<std::string> ToldMoved(const std::string& output) {
    static const std::regex moved(R"(moved to (\S*/preferences\.db\.unreadable-[0-9]+)[,.]\s)");
    std::optional<std::string> told;
    for (std::sregex_iterator match(output.begin(), output.end(), moved), end; match != end; ++match)
        told = (*match)[1];
    return told;
}

// A network file system may report a change that it made as failed. Each change of a name made so must leave
// the game going on as the fault test asks, with the save's unreadable bytes where it told that they went, or
// in their place where it told of no move.
TEST_P(SaveFault, EveryChangeOfANameMadeThoughReportedFailedKeepsWhatCouldNotBeReadWhereTheGameTells) {
    const SteppedRun whole = Play();
    ASSERT_TRUE(whole.returned) << "The game " << whole.text << "\n" << whole.output;
    // Of the save itself, or of a file in a folder in the save's place.
    const std::string save = scenario.kept.empty() ? std::string() : scenario.kept.front();
    const bool ofTheSave = save == "preferences.db" || save.starts_with("preferences.db/");
    int runs = 0, failed = 0;
    for (std::size_t at = 0; at < whole.steps.size(); ++at) {
        const Step& step = whole.steps[at];
        if (step.kind != Step::Kind::Name) continue;
        ++runs;
        const SteppedRun run = Play(Testing::StepFailure{.at = at, .error = EIO, .made = true});
        std::vector<std::string> problems;
        if (!run.returned) {
            problems.push_back("the game " + run.text);
        } else if (run.steps.size() <= at || !run.steps[at].made) {
            problems.push_back("the step was not made:\n" + Testing::Listing(run.steps));
        } else {
            const std::optional<std::string> told = ToldMoved(run.output);
            if (ofTheSave) {
                std::ifstream file((told ? *told : folder / "preferences.db") + save.substr(14),
                                   std::ios::binary);
                const std::string there(std::istreambuf_iterator<char>(file), {});
                if (there != kept.front())
                    problems.push_back(
                        fmt::format("{} holds {} bytes, not the {} that {} held",
                                    told ? "it told that the save was moved to " + *told + ", which"
                                         : std::string("it told of no move, but the save's place"),
                                    there.size(), kept.front().size(), save));
            }
            std::ranges::move(Problems(Result(run), passes[0]), std::back_inserter(problems));
        }
        if (problems.empty()) continue;
        ++failed;
        ADD_FAILURE() << fmt::format("EIO once, made, at step {}, {}: ", at, step.Described())
                      << fmt::to_string(fmt::join(problems, "; "))
                      << (run.output.empty() ? "" : "\nThe game said: " + run.output);
    }
    RecordProperty("runs", runs);
    if (failed) {
        ADD_FAILURE() << failed << " of the " << runs
                      << " changes made and reported failed went wrong. The steps of a whole run:\n"
                      << Testing::Listing(whole.steps);
    }
}

INSTANTIATE_TEST_SUITE_P(, SaveFault,
                         testing::Combine(testing::ValuesIn(Scenarios()), testing::ValuesIn(SaveStorages())),
                         [](const testing::TestParamInfo<SaveFault::ParamType>& info) {
                             return fmt::format("{}_On{}", std::get<0>(info.param).name,
                                                std::get<1>(info.param).name);
                         });

}  // namespace
}  // namespace Engine
