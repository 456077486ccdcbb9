#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/storage/Preferences.h"
#include "support/engine/FileSystemSteps.h"
#include "support/engine/Mounts.h"
#include "support/engine/TemporaryFolder.h"

// A game that starts on a save in trouble and saves is killed before and after each of its changes to the
// file system in turn. Each time, the next start must go on from the newest progress that was on disk or from
// the last good copy, keep every byte that could not be read, and never begin a new game over a good copy.
namespace Engine {
namespace {

using Testing::SteppedRun;
using Testing::TemporaryFolder;
namespace fs = std::filesystem;

const bool ownMounts = Testing::TakeMountsOfItsOwn();

/// The level that a start finds; nothing for a new game.
using Level = std::optional<int>;

std::string Shown(Level level) {
    return level ? fmt::format("level {}", *level) : "a new game";
}

/// The bytes of a save of the level, made in a folder of its own.
std::string SaveOf(int level) {
    const TemporaryFolder scratch;
    Preferences(scratch.Path()).SetInt("level", level);
    return scratch.Read("preferences.db");
}

/// Leaves a commit of the level in the save's log, as a game killed after its save returned does.
void KillAfterSaving(const std::string& folder, int level) {
    const pid_t child = fork();
    if (child == 0) {
        Preferences preferences(folder);
        preferences.SetInt("level", level);
        if (preferences.Save()) kill(getpid(), SIGKILL);
        _exit(1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "The game that was to be killed could not save";
}

/// What the game starts on, and what it does there.
struct Scenario {
    const char* name;
    std::function<void(const std::string& folder)> make;  ///< Lays out the folder.
    Level before;                                         ///< What a start finds there.
    int saved;                                            ///< The level that the game then saves.
    std::vector<std::string> kept;  ///< Files whose bytes must stay whole, each in some file of the folder.
};

const Scenario scenarios[] = {
    {"UnreadableSaveBesideItsCopy",
     [](const std::string& folder) {
         std::ofstream(folder + "/preferences.db.last-good", std::ios::binary) << SaveOf(5);
         std::mt19937 random(7);
         std::string garbage(3000, '\0');
         for (char& byte : garbage) byte = static_cast<char>(random());
         std::ofstream(folder + "/preferences.db", std::ios::binary) << garbage;
     },
     5,
     8,
     {"preferences.db"}},
    {"FolderInTheSavesPlaceBesideItsCopy",
     [](const std::string& folder) {
         std::ofstream(folder + "/preferences.db.last-good", std::ios::binary) << SaveOf(5);
         fs::create_directory(folder + "/preferences.db");
         std::ofstream(folder + "/preferences.db/notes") << "what the player keeps there";
     },
     5,
     8,
     {"preferences.db/notes"}},
    {"StartStoppedAfterItMovedTheSaveAside",
     [](const std::string& folder) {
         std::ofstream(folder + "/preferences.db.last-good", std::ios::binary) << SaveOf(5);
         std::ofstream(folder + "/preferences.db.unreadable-1") << "what could not be read";
         std::ofstream{folder + "/preferences.db.moving"};
     },
     5,
     8,
     {"preferences.db.unreadable-1"}},
    {"KilledGamesLog",
     [](const std::string& folder) {
         Preferences(folder).SetInt("level", 5);
         KillAfterSaving(folder, 7);
     },
     7,
     8,
     {}},
    {"SaveGoneBesideItsCopy",
     [](const std::string& folder) {
         Preferences(folder).SetInt("level", 5);
         KillAfterSaving(folder, 7);  // The next start copies level 5.
         fs::remove(folder + "/preferences.db");
     },
     std::nullopt,
     1,
     {"preferences.db.last-good", "preferences.db-wal"}},
};

void PrintTo(const Scenario& scenario, std::ostream* out) {
    *out << scenario.name;
}

/// Where the folder lies.
struct Storage {
    const char* name;
    /// Mounts a disk over the folder; none for the temporary folder's own.
    std::function<std::optional<Testing::Mount>(const std::string& folder)> mount;
    bool noExchangeNorLink = false;  ///< The game meets a stand-in for a file system without both.
    bool noExchange = false;         ///< Or for one that can link, but not exchange two names.
};

const Storage storages[] = {
    {"RootDisk", nullptr},
    {"SmallDisk", [](const std::string& folder) { return Testing::Mount::SmallDisk(folder, 64 << 20); }},
    // A memory card's file system, which can neither exchange two names nor link a file, where one can be
    // mounted; and everywhere, a stand-in that refuses both as it does.
    {"Exfat", [](const std::string& folder) { return Testing::Mount::Exfat(folder, 64 << 20); }},
    {"NoExchangeNorLink", nullptr, true},
    {"NoExchange", nullptr, false, true},
};

void PrintTo(const Storage& storage, std::ostream* out) {
    *out << storage.name;
}

/// Makes the folder hold what the original holds, and nothing else.
void LayOut(const std::string& original, const std::string& folder) {
    for (const auto& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
    for (const auto& entry : fs::directory_iterator(original))
        fs::copy(entry.path(), folder / entry.path().filename(), fs::copy_options::recursive);
}

bool InSomeFile(const std::string& folder, const std::string& bytes) {
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file() || entry.file_size() != bytes.size()) continue;
        std::ifstream file(entry.path(), std::ios::binary);
        if (std::string(std::istreambuf_iterator<char>(file), {}) == bytes) return true;
    }
    return false;
}

class SaveCrash : public testing::TestWithParam<std::tuple<Scenario, Storage>> {
protected:
    void SetUp() override {
        if (!Testing::FileSystemStepsAvailable()) GTEST_SKIP() << Testing::WhyNoFileSystemSteps();
        scenario.make(original.Path());
        for (const std::string& name : scenario.kept) kept.push_back(original.Read(name));
        if (!storage.mount) return;
        std::optional<Testing::Mount> mounted = storage.mount(folder.Path());
        if (!mounted) GTEST_SKIP() << "No disk can be mounted here: " << Testing::WhyNoMount();
        disk.emplace(std::move(*mounted));
    }

    /// The game: it starts on the folder, laid out afresh, saves its level and ends; stopped at that step.
    SteppedRun Play(std::optional<std::size_t> stopAt = std::nullopt) const {
        LayOut(original.Path(), folder.Path());
        return Testing::RunInSteps(
            [&] {
                Preferences preferences(folder.Path());
                preferences.SetInt("level", scenario.saved);
                return std::string(preferences.Save() ? "" : "Its save failed.");
            },
            {.stopAt = stopAt,
             .noExchangeNorLink = storage.noExchangeNorLink,
             .noExchange = storage.noExchange,
             .folder = folder.Path()});
    }

    /// What is wrong with the folder that the game left, as two starts after it see it. `saved` tells whether
    /// an earlier stop already found the saved level, which must then never be lost.
    std::vector<std::string> Problems(bool& saved) const {
        std::vector<std::string> problems;
        Level first;
        std::vector<bool> lost(kept.size());
        for (const char* start : {"the next start", "the start after"}) {
            const bool next = start == std::string_view("the next start");
            const SteppedRun look = Testing::RunInSteps(
                [&] {
                    const Preferences preferences(folder.Path());
                    return preferences.HasKey("level") ? std::to_string(preferences.GetInt("level")) : "";
                },
                {.noExchangeNorLink = storage.noExchangeNorLink,
                 .noExchange = storage.noExchange,
                 .folder = folder.Path()});
            if (!look.returned) {
                problems.push_back(fmt::format("{} {}: {}", start, look.text, look.output));
                break;
            }
            const Level level = look.text.empty() ? Level() : std::stoi(look.text);
            if (next) {
                first = level;
                if (level != scenario.before && level != scenario.saved) {
                    problems.push_back(fmt::format("{} found {}{}", start, Shown(level),
                                                   scenario.before && !level ? ", over the good copy" : ""));
                } else if (saved && level != scenario.saved) {
                    problems.push_back(fmt::format("{} found {}, though an earlier stop had left {} on disk",
                                                   start, Shown(level), Shown(scenario.saved)));
                }
                saved = saved || level == scenario.saved;
            } else if (level != first) {
                problems.push_back(fmt::format("{} found {}, not {}", start, Shown(level), Shown(first)));
            }
            for (std::size_t file = 0; file < kept.size(); ++file) {
                if (lost[file] || InSomeFile(folder.Path(), kept[file])) continue;
                lost[file] = true;  // Told once.
                problems.push_back(fmt::format("after {}, the {} bytes that {} held are in no file", start,
                                               kept[file].size(), scenario.kept[file]));
            }
        }
        return problems;
    }

    const Scenario& scenario = std::get<0>(GetParam());
    const Storage& storage = std::get<1>(GetParam());
    const TemporaryFolder original, folder;
    std::vector<std::string> kept;  ///< What the scenario's kept files held.
    std::optional<Testing::Mount> disk;
};

TEST_P(SaveCrash, EveryStopGoesOnFromTheNewestProgressOnDiskOrTheCopyAndKeepsWhatCannotBeRead) {
    const SteppedRun whole = Play();
    ASSERT_TRUE(whole.returned) << "The game " << whole.text << "\n" << whole.output;
    ASSERT_EQ(whole.text, "");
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

INSTANTIATE_TEST_SUITE_P(, SaveCrash,
                         testing::Combine(testing::ValuesIn(scenarios), testing::ValuesIn(storages)),
                         [](const testing::TestParamInfo<SaveCrash::ParamType>& info) {
                             return fmt::format("{}_On{}", std::get<0>(info.param).name,
                                                std::get<1>(info.param).name);
                         });

}  // namespace
}  // namespace Engine
