/*
 * Lays out folders for games in trouble, plays a game on them over a chosen storage, and turns the
 * outcome into values and text to compare. SetUp builds a scenario once in `original`; each Play
 * copies it over `folder`, so runs with different failures begin from the same bytes, while Look
 * starts on whatever the last run left. Games answer only in text, so Result parses what Play's
 * callback writes, and the two must change together.
 */
#include "engine/storage/SaveScenarios.h"

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>

#include "engine/object/Errors.h"
#include "engine/storage/Preferences.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

// The initialiser runs with the program's static initialisation, ahead of the tests and so of the
// mounts that SetUp makes.
const bool ownMounts = Testing::TakeMountsOfItsOwn();

}  // namespace

std::string Shown(Level level) {
    return level ? fmt::format("level {}", *level) : "a new game";
}

std::string SaveOf(int level) {
    const Testing::TemporaryFolder scratch;
    // The temporary object is gone at the end of this statement, so the save is closed before its
    // bytes are read.
    Preferences(scratch.Path()).SetInt("level", level);
    return scratch.Read("preferences.db");
}

// The game runs in a forked child, because the kill must end a whole process without a destructor
// closing the save.
void KillAfterSaving(const std::string& folder, int level) {
    const pid_t child = fork();
    if (child == 0) {
        Preferences preferences(folder);
        preferences.SetInt("level", level);
        if (preferences.Save()) kill(getpid(), SIGKILL);
        // Reached only if the save failed. The child leaves by _exit, so it neither returns into
        // the test nor runs the parent's exit handlers, and the parent sees a normal exit instead
        // of a signal.
        _exit(1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // ASSERT_TRUE returns from this function only; a caller carries on after a failure here.
    ASSERT_TRUE(WIFSIGNALED(status)) << "The game that was to be killed could not save";
}

const std::vector<Scenario>& SavesInTrouble() {
    static const std::vector<Scenario> scenarios = {
        {"UnreadableSaveBesideItsCopy",
         [](const std::string& folder) {
             std::ofstream(folder + "/preferences.db.last-good", std::ios::binary) << SaveOf(5);
             // The fixed seed gives the same garbage on every run, so a failure can be repeated.
             std::mt19937 random(7);
             std::string garbage(3000, '\0');
             for (char& byte : garbage) byte = static_cast<char>(random());
             std::ofstream(folder + "/preferences.db", std::ios::binary) << garbage;
         },
         5,
         8,
         {"preferences.db"},
         5},
        {"FolderInTheSavesPlaceBesideItsCopy",
         [](const std::string& folder) {
             std::ofstream(folder + "/preferences.db.last-good", std::ios::binary) << SaveOf(5);
             fs::create_directory(folder + "/preferences.db");
             // A file inside gives the folder bytes of its own, which `kept` can then follow
             // wherever the folder is moved.
             std::ofstream(folder + "/preferences.db/notes") << "what the player keeps there";
         },
         5,
         8,
         {"preferences.db/notes"},
         5},
        {"StartStoppedAfterItMovedTheSaveAside",
         [](const std::string& folder) {
             std::ofstream(folder + "/preferences.db.last-good", std::ios::binary) << SaveOf(5);
             std::ofstream(folder + "/preferences.db.unreadable-1") << "what could not be read";
             std::ofstream{folder + "/preferences.db.moving"};
         },
         5,
         8,
         {"preferences.db.unreadable-1"},
         5},
        {"KilledGamesLog",
         [](const std::string& folder) {
             Preferences(folder).SetInt("level", 5);
             // Level 7 is what a start should find and 5 is what the copy holds. With `readable`
             // set, Found can then call a 5 the older copy.
             KillAfterSaving(folder, 7);  // Its start copies level 5.
         },
         7,
         8,
         {},
         5,
         true},
        {"SaveGoneBesideItsCopy",
         [](const std::string& folder) {
             Preferences(folder).SetInt("level", 5);
             KillAfterSaving(folder, 7);
             // The copy and the log stay behind without the save. A start should find a new game,
             // yet both files' bytes must survive it.
             fs::remove(folder + "/preferences.db");
         },
         std::nullopt,
         1,
         {"preferences.db.last-good", "preferences.db-wal"},
         5},
    };
    return scenarios;
}

void PrintTo(const Scenario& scenario, std::ostream* out) {
    *out << scenario.name;
}

const std::vector<Storage>& SaveStorages() {
    // The flags go by position: the third value refuses exchange and link, the fourth exchange
    // alone. A null mount leaves the folder on its own disk.
    static const std::vector<Storage> storages = {
        {"RootDisk", nullptr},
        {"SmallDisk", [](const std::string& folder) { return Testing::Mount::SmallDisk(folder, 64 << 20); }},
        // A memory card's file system, which can neither exchange two names nor link a file, where one can be
        // mounted; and everywhere, a stand-in that refuses both as it does.
        {"Exfat", [](const std::string& folder) { return Testing::Mount::Exfat(folder, 64 << 20); }},
        {"NoExchangeNorLink", nullptr, true},
        {"NoExchange", nullptr, false, true},
    };
    return storages;
}

void PrintTo(const Storage& storage, std::ostream* out) {
    *out << storage.name;
}

void SaveGameTest::SetUp() {
    if (!Testing::FileSystemStepsAvailable()) GTEST_SKIP() << Testing::WhyNoFileSystemSteps();
    scenario.make(original.Path());
    // The bytes are read before any game runs, in the order of `scenario.kept`, since Lost pairs
    // the two lists by index.
    for (const std::string& name : scenario.kept) kept.push_back(original.Read(name));
    if (!storage.mount) return;
    std::optional<Testing::Mount> mounted = storage.mount(folder.Path());
    if (!mounted) GTEST_SKIP() << "No disk can be mounted here: " << Testing::WhyNoMount();
    // The member holds the mount for the whole test. It is declared after `folder`, so it is
    // destroyed before that folder is.
    disk.emplace(std::move(*mounted));
}

Testing::StepOptions SaveGameTest::Options() const {
    return {.noExchangeNorLink = storage.noExchangeNorLink,
            .noExchange = storage.noExchange,
            .folder = folder.Path()};
}

Testing::SteppedRun SaveGameTest::Play(Testing::StepOptions options) const {
    LayOut(original.Path(), folder.Path());
    return Testing::RunInSteps(
        [&] {
            // An optional lets the start alone stand inside the try block, while the object lives
            // on for the calls after it.
            std::optional<Preferences> preferences;
            try {
                preferences.emplace(folder.Path());
            } catch (const IoError& error) {
                return std::string("refused ") + error.what();
            }
            const std::string found =
                preferences->HasKey("level") ? std::to_string(preferences->GetInt("level")) : "-";
            preferences->SetInt("level", scenario.saved);
            // The answer reads "7 saved", or "- failed" for a new game whose save did not hold.
            return found + (preferences->Save() ? " saved" : " failed");
        },
        options);
}

Played SaveGameTest::Result(const Testing::SteppedRun& run) {
    // "refused " is 8 characters long, so the rest is the error's own message.
    if (run.text.starts_with("refused ")) return {.refusal = run.text.substr(8)};
    std::istringstream told(run.text);
    std::string found, saved;
    told >> found >> saved;
    // Only a game that returned may be passed in: std::stoi throws on an empty text.
    return {.found = found == "-" ? Level() : std::stoi(found), .saved = saved == "saved"};
}

Testing::SteppedRun SaveGameTest::Look() const {
    return Testing::RunInSteps(
        [&] {
            const Preferences preferences(folder.Path());
            // A new game gives an empty text here, not the "-" that Play writes.
            return preferences.HasKey("level") ? std::to_string(preferences.GetInt("level")) : "";
        },
        Options());
}

// For a killed game's log, level 5 becomes "level 5, the older copy, over a save that could be
// read". For an unreadable save, no level becomes "a new game, over the good copy", and 5 stays
// plain "level 5".
std::string SaveGameTest::Found(Level level) const {
    std::string found = Shown(level);
    if (!level && scenario.before) {
        found += scenario.readable ? ", over a save that could be read" : ", over the good copy";
    } else if (level && level == scenario.copy && scenario.readable) {
        found += ", the older copy, over a save that could be read";
    }
    return found;
}

std::vector<std::string> SaveGameTest::Lost(std::vector<bool>& lost) const {
    // New entries start as false and flags already set stay, so a caller that passes the same
    // vector after each run hears of each loss once.
    lost.resize(kept.size());
    std::vector<std::string> files;
    for (std::size_t file = 0; file < kept.size(); ++file) {
        if (lost[file] || InSomeFile(folder.Path(), kept[file])) continue;
        lost[file] = true;
        files.push_back(fmt::format("the {} bytes that {} held", kept[file].size(), scenario.kept[file]));
    }
    return files;
}

void LayOut(const std::string& original, const std::string& folder) {
    // Only the entries are removed, never the folder itself, since a disk may be mounted on it.
    for (const auto& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
    for (const auto& entry : fs::directory_iterator(original))
        fs::copy(entry.path(), folder / entry.path().filename(), fs::copy_options::recursive);
}

bool InSomeFile(const std::string& folder, const std::string& bytes) {
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        // A file counts under whatever name it now has, but only if it holds exactly these bytes;
        // comparing sizes first spares reading the others.
        if (!entry.is_regular_file() || entry.file_size() != bytes.size()) continue;
        std::ifstream file(entry.path(), std::ios::binary);
        if (std::string(std::istreambuf_iterator<char>(file), {}) == bytes) return true;
    }
    return false;
}

std::map<std::string, std::string> Contents(const std::string& folder) {
    std::map<std::string, std::string> contents;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = fs::relative(entry.path(), folder).string();
        if (entry.is_directory()) {
            // The slash keeps a folder apart from an empty file of the same name, as both map to
            // an empty text.
            contents[name + "/"] = "";
            continue;
        }
        std::ifstream file(entry.path(), std::ios::binary);
        contents[name] = std::string(std::istreambuf_iterator<char>(file), {});
    }
    return contents;
}

}  // namespace Engine
