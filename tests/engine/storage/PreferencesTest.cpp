/*
 * Each test plays a game's life with real files: it constructs a store on a temporary folder,
 * changes it, lets it be destroyed or killed, then constructs another on the same folder and reads
 * what survived. A store made as a bare temporary ends with its statement, so one line is one
 * whole run of the game. Tests of recovery keep level 1 in the last good copy and level 2 in the
 * save, so the level read tells which file was used. They capture standard error around each start
 * that reports trouble. The tests that fork do so to be able to limit or kill a game without
 * harming the test itself.
 */
#include "engine/storage/Preferences.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <thread>

#include "engine/object/Errors.h"
#include "support/engine/TemporaryFolder.h"

namespace Engine {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Testing::TemporaryFolder;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;
using Kind = SaveNotice::Kind;
using Reason = SaveNotice::Reason;
namespace fs = std::filesystem;

// The file clock's epoch is left to the library, so the time is converted to the system clock
// before it is counted in seconds. The fraction is kept, as the result is compared for equality
// with a notice's `copySavedAt`.
double ModifiedAt(const std::string& path) {
    const auto utc = std::chrono::file_clock::to_sys(fs::last_write_time(path));
    return std::chrono::duration<double>(utc.time_since_epoch()).count();
}

TEST(Preferences, AKeyHoldsOneTypeAndOtherReadsGiveTheFallback) {
    Preferences preferences;
    preferences.SetInt("key", 3);
    EXPECT_EQ(preferences.GetInt("key"), 3);
    // The integer 3 is not converted to 3.0: a read of another type counts as a missing key.
    EXPECT_EQ(preferences.GetFloat("key", 1.5f), 1.5f);
    preferences.SetString("key", "three");
    EXPECT_EQ(preferences.GetInt("key", -1), -1);
    EXPECT_EQ(preferences.GetString("key"), "three");
    preferences.DeleteKey("key");
    EXPECT_FALSE(preferences.HasKey("key"));
    EXPECT_EQ(preferences.GetString("key", "none"), "none");
}

TEST(PreferencesThreads, ValuesKeepTheirTypesAndDeletionsTheirOrderAcrossARestart) {
    const TemporaryFolder folder;
    // In a URI `?` begins the query, `#` the fragment, and `%41` stands for `A`, so a path handed
    // on as a URI without escaping would open another file. The folder does not exist yet either:
    // the store has to make it.
    const std::string data = folder / "odd name?#%41";
    {
        Preferences preferences(data);
        preferences.SetInt("wiped", 1);
        preferences.Save();
        preferences.SetInt("wiped before it was written", 1);
        // One key is already on disk and the other was set after that save. Both must go, while
        // the values set below must stay, so the wipe has to keep its place in the order of the
        // writes.
        preferences.DeleteAll();
        preferences.SetInt("int", INT_MIN);
        // Each value here could lose its type or its bytes on disk: 2 could come back as an
        // integer, NaN as SQLite's NULL, "007" as the number 7, and an empty string as no value at
        // all.
        preferences.SetFloat("whole float", 2);
        preferences.SetFloat("nan", NAN);
        preferences.SetString("digits", "007");
        // The `s` suffix keeps the zero bytes inside both strings, where a plain literal would end
        // at the first. The apostrophe in the key would break a statement put together from text.
        preferences.SetString("it's\0odd"s, "a\0b"s);
        preferences.SetString("empty", "");
        preferences.SetInt("deleted", 1);
        preferences.Commit();
        // The key was committed just before, so the deletion must be written after it. In the
        // other order the key would be back at the next start.
        preferences.DeleteKey("deleted");
    }
    const Preferences preferences(data);
    EXPECT_EQ(preferences.GetInt("int"), INT_MIN);
    EXPECT_EQ(preferences.GetFloat("whole float"), 2);
    EXPECT_TRUE(std::isnan(preferences.GetFloat("nan")));
    EXPECT_EQ(preferences.GetString("digits"), "007");
    EXPECT_EQ(preferences.GetString("it's\0odd"s), "a\0b"s);
    EXPECT_EQ(preferences.GetString("empty", "missing"), "");
    for (const char* key : {"wiped", "wiped before it was written", "deleted"})
        EXPECT_FALSE(preferences.HasKey(key));
}

TEST(PreferencesThreads, ASecondGameOnTheFolderIsRefused) {
    const TemporaryFolder folder;
    {
        const Preferences first(folder.Path());
        EXPECT_THAT([&] { Preferences second(folder.Path()); },
                    testing::ThrowsMessage<IoError>(HasSubstr("already running")));
    }
    // The refusal lasts only as long as the first store: once that is destroyed, the folder can be
    // opened again.
    EXPECT_NO_THROW(Preferences later(folder.Path()));
}

TEST(PreferencesThreads, AnUnreadableFileIsMovedAsideAndTheLastGoodCopyTakesOver) {
    const TemporaryFolder folder;
    Preferences(folder.Path()).SetInt("level", 1);
    Preferences(folder.Path()).SetInt("level", 2);  // This start copies level 1.
    const std::string sound = folder.Read("preferences.db");
    // A sound header and table, so that the save opens and its values can be read, beside an index whose page
    // is no kind of page: only the check of the pages finds it.
    std::string pageDamaged = sound;
    // An SQLite header holds the page size in bytes 16 and 17, high byte first: 0x10 and 0x00 give
    // 16 << 8 | 0 = 4096. The casts keep a byte of 0x80 or more from turning negative where `char`
    // is signed.
    const std::size_t pageSize =
        static_cast<unsigned char>(sound[16]) << 8 | static_cast<unsigned char>(sound[17]);
    // SQLite counts pages from 1, so with pages of 4096 bytes offset 8192 is the first byte of
    // page 3, where a b-tree page names its type. Zero names none.
    pageDamaged[2 * pageSize] = '\0';

    int number = 0;
    for (const std::string& damaged :
         {"not a database at all"s, sound.substr(0, sound.size() / 2), ""s, pageDamaged}) {
        // No store is open here, so the damage meets a file at rest. From the second round on it
        // replaces the save that the round before restored.
        folder.Write("preferences.db", damaged);
        // GoogleTest allows one capture of standard error at a time, so each must be ended by
        // `GetCapturedStderr` before the next begins.
        CaptureStderr();
        {
            Preferences recovered(folder.Path());
            EXPECT_EQ(recovered.GetInt("level"), 1);
            EXPECT_THAT(
                recovered.TakeNotices(),
                ElementsAre(SaveNotice{.kind = Kind::Restored,
                                       .copySavedAt = ModifiedAt(folder / "preferences.db.last-good")}));
            // Taking the notices also empties the list, so the player is told once.
            EXPECT_THAT(recovered.TakeNotices(), IsEmpty());
        }
        EXPECT_THAT(GetCapturedStderr(), HasSubstr("the last good copy"));
        // The numbers run from 1 to 4 over the rounds: each unreadable file gets a name of its
        // own, byte for byte as it was, and overwrites none set aside earlier.
        EXPECT_EQ(folder.Read("preferences.db.unreadable-" + std::to_string(++number)), damaged);
        // A further start must find the restored save sound and have nothing left to tell.
        Preferences again(folder.Path());
        EXPECT_EQ(again.GetInt("level"), 1);
        EXPECT_THAT(again.TakeNotices(), IsEmpty());
    }

    folder.Write("preferences.db", "not a database at all");
    folder.Write("preferences.db.last-good", "nor is this a database");
    CaptureStderr();
    {
        Preferences anew(folder.Path());
        EXPECT_FALSE(anew.HasKey("level"));
        EXPECT_THAT(anew.TakeNotices(), ElementsAre(SaveNotice{.kind = Kind::StartedAnew}));
        anew.SetInt("level", 1);
        EXPECT_TRUE(anew.Save());
        // The copy's usual name is held by an unreadable file at the start of this run, so that
        // file has to make way before the new game can be copied.
        anew.RefreshCopy();
    }
    EXPECT_THAT(GetCapturedStderr(), HasSubstr("from nothing"));
    // The new game's copy stands beside the unreadable one, which is kept as it was.
    EXPECT_EQ(folder.Read("preferences.db.last-good.unreadable-1"), "nor is this a database");
    EXPECT_FALSE(folder.Has("preferences.db.last-good.unreadable-2"));
}

TEST(PreferencesThreads, ASaveThatCannotBeOpenedIsSetAsideUntouchedAndTheCopyPlayed) {
    // `make` puts the trouble at the save's path, and `untouched` looks at the place it was moved
    // to. Neither follows the link or reads the forbidden file: the link's own target and the
    // size, 14 bytes for "not to be read", are enough.
    struct Case {
        const char* name;
        std::function<void(const std::string& path)> make;
        std::function<bool(const std::string& aside)> untouched;
    };
    const Case cases[] = {
        {"a link to nowhere", [](const std::string& path) { fs::create_symlink("nowhere", path); },
         [](const std::string& aside) { return fs::read_symlink(aside) == "nowhere"; }},
        {"a folder",
         [](const std::string& path) {
             fs::create_directory(path);
             std::ofstream(path + "/inside") << "kept";
         },
         [](const std::string& aside) { return fs::is_directory(aside) && fs::exists(aside + "/inside"); }},
        {"a file without permission",
         [](const std::string& path) {
             std::ofstream(path) << "not to be read";
             fs::permissions(path, fs::perms::none);
         },
         [](const std::string& aside) { return fs::file_size(aside) == 14; }},
    };
    const TemporaryFolder folder;
    Preferences(folder.Path()).SetInt("level", 1);
    Preferences(folder.Path()).SetInt("level", 2);  // This start copies level 1.
    int number = 0;
    for (const Case& bad : cases) {
        SCOPED_TRACE(bad.name);
        // The skip comes before `number` is raised, so the numbers expected stay in step with the
        // files really set aside.
        if (std::string_view(bad.name).ends_with("permission") && geteuid() == 0)
            continue;  // Root reads all.
        fs::remove(folder / "preferences.db");
        bad.make(folder / "preferences.db");
        CaptureStderr();
        {
            Preferences recovered(folder.Path());
            EXPECT_EQ(recovered.GetInt("level"), 1);
            ASSERT_EQ(recovered.TakeNotices().size(), 1u);
        }
        GetCapturedStderr();
        EXPECT_TRUE(bad.untouched(folder / ("preferences.db.unreadable-" + std::to_string(++number))));
        EXPECT_EQ(Preferences(folder.Path()).GetInt("level"), 1);
    }
}

TEST(PreferencesThreads, WhenTheSaveHasGoneItsCopyIsKeptFromTheNewGame) {
    const TemporaryFolder folder;
    Preferences(folder.Path()).SetInt("level", 1);
    Preferences(folder.Path()).SetInt("level", 2);  // This start copies level 1.
    const std::string copy = folder.Read("preferences.db.last-good");
    // Only the save goes. Unlike a damaged save, a missing one is not replaced from the copy, so
    // the game below finds no level.
    fs::remove(folder / "preferences.db");
    CaptureStderr();
    {
        Preferences anew(folder.Path());
        EXPECT_FALSE(anew.HasKey("level"));
        anew.SetInt("level", 3);
        EXPECT_TRUE(anew.Save());
    }
    EXPECT_EQ(Preferences(folder.Path()).GetInt("level"), 3);  // This start copies level 3.
    EXPECT_THAT(GetCapturedStderr(), HasSubstr("a new game begins"));
    // The start above has written a copy of level 3 under the usual name. The old copy of level 1
    // must by then have been moved, not overwritten.
    EXPECT_EQ(folder.Read("preferences.db.last-good.orphaned-1"), copy);
    EXPECT_NE(folder.Read("preferences.db.last-good"), copy);
}

TEST(PreferencesThreads, APauseRenewsTheLastGoodCopyWithoutWaitingForIt) {
    const TemporaryFolder folder;
    Preferences(folder.Path()).SetInt("level", 1);
    {
        Preferences preferences(folder.Path());
        preferences.SetInt("level", 2);
        EXPECT_TRUE(preferences.Save());
        const auto asked = std::chrono::steady_clock::now();
        preferences.RefreshCopy();
        EXPECT_LT(std::chrono::steady_clock::now() - asked,
                  std::chrono::milliseconds(50));  // A flag, on a busy machine.
        const std::string before = folder.Read("preferences.db.last-good");
        // Waits at most 500 times 10 ms, 5 seconds in all, for the copy to change. The loop itself
        // judges nothing: the start below does, by the level it finds.
        for (int wait = 0; wait < 500 && folder.Read("preferences.db.last-good") == before; ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // With the save spoiled, level 2 can only come from the renewed copy. The copy made when the
    // store started held level 1.
    folder.Write("preferences.db", "not a database at all");
    CaptureStderr();
    EXPECT_EQ(Preferences(folder.Path()).GetInt("level"), 2);
    GetCapturedStderr();
}

TEST(PreferencesThreads, AFailedWriteIsReportedOnceAndRetried) {
    const TemporaryFolder folder;
    folder.Write("data", "a file where the folder should be");
    {
        // A plain file stands where the folder should be, so the folder cannot be made and saves
        // fail until it is removed. The short hold keeps the wait for the notice of recovery
        // brief.
        Preferences preferences(folder / "data", {.hold = std::chrono::milliseconds(100)});
        CaptureStderr();
        preferences.SetInt("first", 1);
        EXPECT_FALSE(preferences.Save());
        preferences.SetInt("second", 2);
        EXPECT_FALSE(preferences.Save());
        const std::string report = GetCapturedStderr();
        EXPECT_THAT(report, HasSubstr("Cannot save"));
        // Two saves failed, yet one line was printed: the second failure for the same trouble adds
        // nothing.
        EXPECT_EQ(std::ranges::count(report, '\n'), 1);
        EXPECT_EQ(preferences.GetInt("first"), 1);
        EXPECT_THAT(preferences.TakeNotices(),
                    ElementsAre(SaveNotice{.kind = Kind::CannotSave, .reason = Reason::FolderIsFile}));

        std::filesystem::remove(folder / "data");
        // This save must also write "first" and "second", whose own saves failed. They were held
        // in memory meanwhile, and the last lines of the test find both on disk.
        EXPECT_TRUE(preferences.Save());
        // Once saves have held for a while.
        std::vector<SaveNotice> told;
        for (int wait = 0; wait < 500 && told.empty(); ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            told = preferences.TakeNotices();
        }
        EXPECT_THAT(told, ElementsAre(SaveNotice{.kind = Kind::SavingAgain}));
    }
    const Preferences preferences(folder / "data");
    EXPECT_EQ(preferences.GetInt("first"), 1);
    EXPECT_EQ(preferences.GetInt("second"), 2);
}

TEST(Preferences, AFullDiskDoesNotMakeASoundFileUnreadable) {
    const TemporaryFolder folder;
    Preferences(folder.Path()).SetInt("level", 7);
    const pid_t child = fork();
    if (child == 0) {
        // A write beyond the file size limit raises SIGXFSZ, which ends a process by default.
        // Ignored, it lets the write fail with EFBIG, which the store then meets as an error.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit nothing{0, 0};
        setrlimit(RLIMIT_FSIZE, &nothing);
        // The level travels as the exit status, which holds 0 to 255. `_exit` runs no destructors
        // of this frame, so the temporary folder stays the parent's to look after.
        _exit(Preferences(folder.Path()).GetInt("level"));
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_EQ(WEXITSTATUS(status), 7);
    EXPECT_FALSE(folder.Has("preferences.db.unreadable-1"));
}

/// Buys level after level for ever. Once the first is saved it says so through the pipe.
[[noreturn]] void WritePairs(const std::string& folder, int pipe) {
    Preferences preferences(folder);
    const int first = preferences.GetInt("level") + 1;
    for (int level = first;; ++level) {
        preferences.SetInt("level", level);
        // The length runs from 0 to 8999 and starts again, so the amount written keeps changing.
        // Level and price are set on either side of it and committed together: a torn write would
        // leave them unequal.
        preferences.SetString("ballast", std::string(level % 9000, 'x'));
        preferences.SetString("price", std::to_string(level));
        preferences.Commit();
        if (level == first && (!preferences.Save() || write(pipe, "!", 1) != 1)) _exit(1);
    }
}

TEST(Preferences, AKilledGameNeverLeavesAPairTornOrTheFileUnreadable) {
    const TemporaryFolder folder;
    std::mt19937 random(std::random_device{}());
    int lastLevel = 0;
    for (int round = 0; round < 40; ++round) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // `WritePairs` never returns, so the child cannot run on into the parent's part of the
        // loop.
        if (child == 0) WritePairs(folder.Path(), ends[1]);
        // Without this the parent would hold a writing end itself, and its read would wait for
        // ever if the child died before it wrote.
        close(ends[1]);

        // Even rounds strike during the start, odd ones in full flow.
        char sign = 0;
        const bool saved = round % 2 == 1 && read(ends[0], &sign, 1) == 1;
        usleep(random() % 8000);
        kill(child, SIGKILL);
        // The child must be gone before the folder is opened, or its hold on the folder could
        // still refuse the new start.
        waitpid(child, nullptr, 0);
        close(ends[0]);

        const Preferences preferences(folder.Path());
        const int level = preferences.GetInt("level");
        // If no round has saved yet, the level reads 0 and the price falls back to "0", so the
        // pair still agrees.
        ASSERT_EQ(preferences.GetString("price", "0"), std::to_string(level));
        // After a last level of 50, a child that signalled has saved at least 51. Without the
        // signal 50 may still stand, but never less.
        ASSERT_GE(level, lastLevel + (saved ? 1 : 0));
        ASSERT_FALSE(folder.Has("preferences.db.unreadable-1"));
        lastLevel = level;
    }
    // Twenty of the 40 rounds are odd, and each that gets its signal adds at least one level. A
    // lower sum would mean that the children were not saving.
    EXPECT_GE(lastLevel, 20);
}

TEST(Preferences, AGameEndedWhileItReadsTheLastGoodCopyGoesBackToItAtTheNextStart) {
    const TemporaryFolder folder;
    Preferences(folder.Path()).SetInt("level", 1);
    Preferences(folder.Path()).SetInt("level", 2);  // This start copies level 1.
    const std::string copy = folder.Read("preferences.db.last-good");
    const std::string copyPath = folder / "preferences.db.last-good";
    folder.Write("preferences.db", "not a database at all");
    fs::remove(copyPath);
    ASSERT_EQ(mkfifo(copyPath.c_str(), 0600), 0);

    // Opening the pipe waits for a writer who never comes: the game is caught in the middle of its recovery.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const Preferences stuck(folder.Path());
        _exit(0);
    }
    // Both files together show that the bad save was moved aside and a new one begun, though not
    // yet filled from the copy. The wait ends after about 5 seconds at the latest.
    for (int wait = 0;
         wait < 500 && !(folder.Has("preferences.db.unreadable-1") && folder.Has("preferences.db")); ++wait)
        usleep(10'000);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);

    fs::remove(copyPath);
    folder.Write("preferences.db.last-good", copy);
    CaptureStderr();
    // The save now in place is the one that the killed start began. Taken for a finished save, it
    // would hide level 1, so this start must know it as unfinished and read the copy again.
    EXPECT_EQ(Preferences(folder.Path()).GetInt("level"), 1);
    EXPECT_THAT(GetCapturedStderr(), HasSubstr("the last good copy"));
}

TEST(Preferences, AFolderThatCannotBeSearchedIsNotTakenForANewGame) {
    const Testing::TemporaryFolder folder;
    // A link to itself fails with ELOOP for every user, even root, whom a folder without
    // permissions would not stop. Whether a save lies there cannot be known, so the start must
    // throw.
    std::filesystem::create_symlink("loop", folder / "loop");
    EXPECT_THROW(Preferences(folder / "loop"), IoError);
}

}  // namespace
}  // namespace Engine
