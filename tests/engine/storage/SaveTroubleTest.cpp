#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <thread>

#include "engine/storage/Database.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveFolder.h"
#include "support/engine/FileSystemSteps.h"
#include "support/engine/Mounts.h"
#include "support/engine/ReadOnlyProcess.h"
#include "support/engine/TemporaryFolder.h"

// Storage that fails for real: a small disk, a read-only mount, a folder or a file of another user. Where no
// mount can be made, a process whose writes the kernel refuses as a read-only mount's stands in for one.
namespace Engine {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using Testing::TemporaryFolder;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;
using Kind = SaveNotice::Kind;
using Reason = SaveNotice::Reason;
namespace fs = std::filesystem;

const bool ownMounts = Testing::TakeMountsOfItsOwn();

constexpr SavePacing Brisk{.retry = 20ms, .hold = 300ms, .longestHold = 2s};
constexpr SaveNotice SavingAgain{.kind = Kind::SavingAgain};
constexpr uid_t Nobody = 65534;

SaveNotice CannotSave(Reason reason) {
    return {.kind = Kind::CannotSave, .reason = reason};
}

/// Plays for that long: a value changes every few milliseconds, as in the game's frames. It gives the notices
/// that came, and stops early once one of the kind that it waits for has come.
std::vector<SaveNotice> Play(Preferences& preferences, std::chrono::milliseconds limit,
                             std::optional<Kind> awaited = std::nullopt) {
    std::vector<SaveNotice> told;
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        preferences.SetInt("moves", preferences.GetInt("moves") + 1);
        // Enough that a full disk refuses it, as the log of changes must grow. The log is reused from its
        // start only once it holds about a thousand pages (some 4 MB), more than a test here writes before
        // its last save that must fail.
        preferences.SetString("ballast",
                              std::string(6000, static_cast<char>('a' + preferences.GetInt("moves") % 26)));
        preferences.Commit();
        for (const SaveNotice& notice : preferences.TakeNotices()) told.push_back(notice);
        if (awaited && !told.empty() && told.back().kind == *awaited) break;
        std::this_thread::sleep_for(5ms);
    }
    return told;
}

/// Every file below the folder and what it holds, or where it links.
std::map<std::string, std::string> Contents(const std::string& folder) {
    std::map<std::string, std::string> contents;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = fs::relative(entry.path(), folder);
        if (entry.is_symlink()) {
            contents[name] = "-> " + fs::read_symlink(entry.path()).string();
        } else if (entry.is_regular_file()) {
            std::ifstream file(entry.path(), std::ios::binary);
            contents[name] = std::string(std::istreambuf_iterator<char>(file), {});
        }
    }
    return contents;
}

/// The names of the files below the folder, for a message.
std::string Names(const std::string& folder) {
    std::string names;
    for (const auto& [name, contents] : Contents(folder))
        names += fmt::format(" {} ({} bytes)", name, contents.size());
    return names;
}

/// While it lasts, a test run by root runs as nobody, and nobody owns the folder (but not what is in it when
/// `filesToo` is false). Others run as themselves.
class AnotherUser {
public:
    explicit AnotherUser(const std::string& folder, bool filesToo = true) {
        if (!root) return;
        if (chown(folder.c_str(), Nobody, Nobody) != 0) ADD_FAILURE() << "Cannot give the folder away";
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (filesToo && lchown(entry.path().c_str(), Nobody, Nobody) != 0) ADD_FAILURE() << entry.path();
        }
        if (seteuid(Nobody) != 0) ADD_FAILURE() << "Cannot give up root";
    }
    ~AnotherUser() {
        if (root && seteuid(0) != 0) ADD_FAILURE() << "Cannot become root again";
    }

private:
    const bool root = geteuid() == 0;
};

/// Where the storage lets nothing be written: a read-only mount, or a folder that the player may not write.
struct Refusal {
    const char* name;
    std::function<std::optional<Testing::Mount>(const std::string& folder)> impose;
    bool mounted = false;  ///< Needs a mount, for which a read-only process stands in where none can be made.
};

const Refusal refusals[] = {
    {"a read-only mount", [](const std::string& folder) { return Testing::Mount::ReadOnly(folder); }, true},
    {"a folder the player may not write",
     [](const std::string& folder) {
         fs::permissions(folder, fs::perms(0555));
         return std::optional<Testing::Mount>(std::nullopt);
     }},
};

/// Lifts the refusal again.
void Lift(std::optional<Testing::Mount>& mount, const std::string& folder) {
    mount.reset();
    fs::permissions(folder, fs::perms(0755));
}

/// Storage that fills and frees: a small disk of the test's own, or, where it cannot mount one, a limit on
/// the size of the process's files, which stands in for it.
class FillingStorage {
public:
    FillingStorage(const std::string& folder, bool smallDisk)
        : handler(std::signal(SIGXFSZ, SIG_IGN)),
          disk(smallDisk ? Testing::Mount::SmallDisk(folder, 16 << 20) : std::nullopt) {
        getrlimit(RLIMIT_FSIZE, &unlimited);
    }
    ~FillingStorage() {
        Free();
        std::signal(SIGXFSZ, handler);
    }

    bool IsSmallDisk() const { return disk.has_value(); }
    void Fill() {
        if (disk) return disk->Fill();
        const rlimit nothing{0, unlimited.rlim_max};
        setrlimit(RLIMIT_FSIZE, &nothing);
    }
    void Free() { disk ? disk->Free() : (void)setrlimit(RLIMIT_FSIZE, &unlimited); }

private:
    void (*handler)(int);
    rlimit unlimited{};
    std::optional<Testing::Mount> disk;
};

TEST(SaveTroubleThreads, SavingAgainWaitsUntilSavesHoldAndEachFailureAfterItIsToldAtOnce) {
    for (const bool smallDisk : {true, false}) {
        const TemporaryFolder folder;
        FillingStorage storage(folder.Path(), smallDisk);
        if (smallDisk && !storage.IsSmallDisk()) {
            std::printf("No small disk can be mounted here (%s); only its stand-in runs.\n",
                        Testing::WhyNoMount().c_str());
            continue;
        }
        SCOPED_TRACE(smallDisk ? "on a small disk" : "with a limit on the size of files");
        int moves = 0;
        std::string ballast;
        CaptureStderr();
        {
            Preferences preferences(folder.Path(), Brisk);
            preferences.SetInt("level", 1);
            ASSERT_TRUE(preferences.Save());
            // Takes what room a failed write may have freed, and sees a save that has something to write
            // fail: a retry may already have written all the rest into that room.
            const auto failToSave = [&] {
                storage.Fill();
                preferences.SetInt("moves", preferences.GetInt("moves") + 1);
                EXPECT_FALSE(preferences.Save());
            };
            for (const std::chrono::milliseconds hold : {300ms, 600ms}) {
                storage.Fill();
                EXPECT_THAT(Play(preferences, 20s, Kind::CannotSave),
                            ElementsAre(CannotSave(Reason::DiskFull)));
                failToSave();
                // Saves hold for `hold` at the soonest after the disk has room, and it doubles after each
                // relapse.
                storage.Free();
                EXPECT_THAT(Play(preferences, hold * 8 / 10), IsEmpty());
                EXPECT_THAT(Play(preferences, 20s, Kind::SavingAgain), ElementsAre(SavingAgain));
            }

            // Filled and freed faster than saves must hold: told once, and no word that all is well.
            storage.Fill();
            EXPECT_THAT(Play(preferences, 20s, Kind::CannotSave), ElementsAre(CannotSave(Reason::DiskFull)));
            for (int flap = 0; flap < 6; ++flap) {
                storage.Free();
                EXPECT_THAT(Play(preferences, 150ms), IsEmpty());
                storage.Fill();
                EXPECT_THAT(Play(preferences, 150ms), IsEmpty());
            }
            // Full again in a hold with nothing to write: no word that all is well, for nothing has shown it.
            // Only where every write is refused: on a disk that is full for everything else, the save's log
            // may still hold room of its own, or room that a failed write freed, and a "Saving again" told
            // after a write that landed there is true.
            const std::chrono::milliseconds hold = Brisk.hold * 4;  // After two relapses, below the longest.
            if (!storage.IsSmallDisk()) {
                const auto freed = std::chrono::steady_clock::now();
                storage.Free();
                // The hold has begun by the time the save returns, and not before the disk was freed.
                ASSERT_TRUE(preferences.Save());
                const auto landed = std::chrono::steady_clock::now();
                storage.Fill();
                ASSERT_LT(std::chrono::steady_clock::now() - freed, hold / 2)
                    << "Too slow to save and fill the disk within half a hold of freeing it";
                // Past the end of the hold, when the write that would have told failed.
                std::this_thread::sleep_until(landed + hold * 3 / 2);
                EXPECT_THAT(preferences.TakeNotices(), IsEmpty());
            }
            // Failing again, so that the next hold begins no sooner than the disk is freed.
            failToSave();
            storage.Free();
            EXPECT_THAT(Play(preferences, hold * 8 / 10), IsEmpty());
            EXPECT_THAT(Play(preferences, 20s, Kind::SavingAgain), ElementsAre(SavingAgain));

            storage.Fill();
            Play(preferences, 100ms);
            storage.Free();
            preferences.SetInt("level", 2);
            ASSERT_TRUE(preferences.Save());
            moves = preferences.GetInt("moves");
            ballast = preferences.GetString("ballast");
        }
        GetCapturedStderr();
        // Nothing played is lost.
        const Preferences again(folder.Path());
        EXPECT_EQ(again.GetInt("moves"), moves);
        EXPECT_EQ(again.GetString("ballast"), ballast);
        EXPECT_EQ(again.GetInt("level"), 2);
    }
}

/// Why the refusal can be had neither for real nor in a read-only process, or nothing when it can.
std::optional<std::string> Unrefusable(const Refusal& refusal, const std::optional<Testing::Mount>& mount) {
    if (!refusal.mounted || mount || Testing::ReadOnlyProcessAvailable()) return std::nullopt;
    return fmt::format("No read-only mount can be made here ({}), nor a read-only process ({})",
                       Testing::WhyNoMount(), Testing::WhyNoReadOnlyProcess());
}

/// What came of opening the save where it won't be written, and of trying to save the next level there.
struct Attempt {
    int level = 0;  ///< The level found.
    bool saved = true;
    std::vector<SaveNotice> told;
    /// To play on with once writing is allowed again; nothing after a read-only process, which never is.
    std::unique_ptr<Preferences> preferences;
};

/// Plays the next level, and tries to save it.
Attempt SaveNext(std::unique_ptr<Preferences> preferences, int next) {
    Attempt attempt{.level = preferences->GetInt("level")};
    preferences->SetInt("level", next);
    attempt.saved = preferences->Save();
    attempt.told = preferences->TakeNotices();
    attempt.preferences = std::move(preferences);
    return attempt;
}

/// The attempt as a line of numbers, to come back from a child process, and the attempt from such a line.
std::string Written(const Attempt& attempt) {
    std::string line = fmt::format("{} {}", attempt.level, static_cast<int>(attempt.saved));
    for (const SaveNotice& notice : attempt.told) {
        line += fmt::format(" {} {} {}", static_cast<int>(notice.kind), static_cast<int>(notice.reason),
                            notice.copySavedAt);
    }
    return line;
}

Attempt Read(const std::string& line) {
    std::istringstream numbers(line);
    Attempt attempt;
    int saved = 1, kind = 0, reason = 0;
    double copySavedAt = 0;
    numbers >> attempt.level >> saved;
    attempt.saved = saved;
    while (numbers >> kind >> reason >> copySavedAt)
        attempt.told.push_back({static_cast<Kind>(kind), static_cast<Reason>(reason), copySavedAt});
    return attempt;
}

/// Opens the save in the folder and tries to save the next level: in this process, or in a read-only process
/// where the refusal needs a mount and none could be made.
Attempt TryToSave(const std::string& folder, int next, bool readOnlyProcess) {
    if (!readOnlyProcess) return SaveNext(std::make_unique<Preferences>(folder, Brisk), next);
    const Testing::Ending ending = Testing::RunReadOnly(
        [&] { return Written(SaveNext(std::make_unique<Preferences>(folder, Brisk), next)); });
    if (!ending.returned) ADD_FAILURE() << "The read-only process " << ending.text;
    return ending.returned ? Read(ending.text) : Attempt{};
}

TEST(SaveTroubleThreads, StorageThatWontBeWrittenIsToldAsSuchAndSavingResumesOnceItWill) {
    std::optional<std::string> unrefusable;
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.name);
        const TemporaryFolder folder;
        Preferences(folder.Path()).SetInt("level", 1);
        bool resumed = false;
        {
            const AnotherUser player(folder.Path());
            std::optional<Testing::Mount> mount = refusal.impose(folder.Path());
            if (const auto why = Unrefusable(refusal, mount)) {
                unrefusable = why;  // Told once the other rows have run.
                continue;
            }
            CaptureStderr();
            const auto before = Contents(folder.Path());
            const Attempt attempt = TryToSave(folder.Path(), 2, refusal.mounted && !mount);
            EXPECT_EQ(attempt.level, 1);
            EXPECT_FALSE(attempt.saved);
            EXPECT_THAT(attempt.told, ElementsAre(CannotSave(Reason::ReadOnly)));
            EXPECT_EQ(Contents(folder.Path()), before);

            // A read-only process cannot be let write again; a folder the player may not write shows saving
            // resume without a mount.
            if (attempt.preferences) {
                Lift(mount, folder.Path());
                EXPECT_THAT(Play(*attempt.preferences, 5s, Kind::SavingAgain), ElementsAre(SavingAgain));
                resumed = true;
            }
        }
        EXPECT_THAT(GetCapturedStderr(), testing::HasSubstr("Cannot save"));
        if (!resumed) continue;
        EXPECT_EQ(Preferences(folder.Path()).GetInt("level"), 2);
    }
    if (unrefusable) GTEST_SKIP() << *unrefusable;
}

/// A save that cannot be read, made in a folder with a good last copy.
struct Unreadable {
    const char* name;
    std::function<void(const std::string& path)> make;
};

const Unreadable unreadables[] = {
    {"garbage", [](const std::string& path) { std::ofstream(path) << "not a database at all"; }},
    {"a link to nowhere", [](const std::string& path) { fs::create_symlink("nowhere", path); }},
};

double ModifiedAt(const std::string& path) {
    const auto utc = std::chrono::file_clock::to_sys(fs::last_write_time(path));
    return std::chrono::duration<double>(utc.time_since_epoch()).count();
}

TEST(SaveTroubleThreads, AnUnreadableSaveThatCannotBeMovedAsideIsPlayedFromItsCopyAndMovedOnceItCanBe) {
    std::optional<std::string> unrefusable;
    for (const Refusal& refusal : refusals) {
        for (const Unreadable& bad : unreadables) {
            SCOPED_TRACE(fmt::format("{} in {}", bad.name, refusal.name));
            const TemporaryFolder folder;
            Preferences(folder.Path()).SetInt("level", 1);
            Preferences(folder.Path()).SetInt("level", 2);  // This start copies level 1.
            fs::remove(folder / "preferences.db");
            bad.make(folder / "preferences.db");
            const SaveNotice restored{.kind = Kind::Restored,
                                      .copySavedAt = ModifiedAt(folder / "preferences.db.last-good")};
            bool resumed = false;
            {
                const AnotherUser player(folder.Path());
                std::optional<Testing::Mount> mount = refusal.impose(folder.Path());
                if (const auto why = Unrefusable(refusal, mount)) {
                    unrefusable = why;
                    continue;
                }
                CaptureStderr();
                const auto before = Contents(folder.Path());
                const Attempt attempt = TryToSave(folder.Path(), 3, refusal.mounted && !mount);
                EXPECT_EQ(attempt.level, 1);
                EXPECT_FALSE(attempt.saved);
                EXPECT_THAT(attempt.told, ElementsAre(restored, CannotSave(Reason::ReadOnly)));
                EXPECT_EQ(Contents(folder.Path()), before) << "Changed while it could not be written";

                if (attempt.preferences) {  // As above, only where writing can be allowed again.
                    Lift(mount, folder.Path());
                    EXPECT_THAT(Play(*attempt.preferences, 5s, Kind::SavingAgain), ElementsAre(SavingAgain));
                    EXPECT_EQ(Contents(folder.Path()).at("preferences.db.unreadable-1"),
                              before.at("preferences.db"));
                    resumed = true;
                }
            }
            EXPECT_THAT(GetCapturedStderr(), testing::HasSubstr("nor move it aside yet"));
            if (!resumed) continue;
            Preferences again(folder.Path());
            EXPECT_EQ(again.GetInt("level"), 3);
            EXPECT_THAT(again.TakeNotices(), IsEmpty());
        }
    }
    if (unrefusable) GTEST_SKIP() << *unrefusable;
}

TEST(SaveTroubleThreads, WithNeitherSaveNorCopyReadableAFolderThatCannotBeWrittenKeepsBoth) {
    const TemporaryFolder folder;
    folder.Write("preferences.db", "not a database at all");
    folder.Write("preferences.db.last-good", "nor is this a database");
    CaptureStderr();
    {
        const AnotherUser player(folder.Path());
        std::optional<Testing::Mount> mount = refusals[1].impose(folder.Path());
        Preferences anew(folder.Path(), Brisk);
        EXPECT_FALSE(anew.HasKey("level"));
        anew.SetInt("level", 1);
        EXPECT_FALSE(anew.Save());
        EXPECT_THAT(anew.TakeNotices(),
                    ElementsAre(SaveNotice{.kind = Kind::StartedAnew}, CannotSave(Reason::ReadOnly)));
        Lift(mount, folder.Path());
        EXPECT_THAT(Play(anew, 20s, Kind::SavingAgain), ElementsAre(SavingAgain));
        anew.RefreshCopy();
    }
    GetCapturedStderr();
    EXPECT_EQ(folder.Read("preferences.db.unreadable-1"), "not a database at all");
    EXPECT_EQ(folder.Read("preferences.db.last-good.unreadable-1"), "nor is this a database");
    EXPECT_EQ(Preferences(folder.Path()).GetInt("level"), 1);
}

/// Leaves a commit in the save's log, as a game that was killed does.
void LeaveInTheLog(const std::string& folder, const std::string& key, int value) {
    const pid_t child = fork();
    if (child == 0) {
        Preferences preferences(folder);
        preferences.SetInt(key, value);
        _exit(preferences.Save() ? 0 : 1);
    }
    int status = 1;
    waitpid(child, &status, 0);
    ASSERT_EQ(status, 0);
}

TEST(SaveTroubleThreads, OnceTheSaveMayBeWrittenAgainItsWorkingFilesStandInNoWayAndKeepTheirCommits) {
    struct Case {
        const char* name;
        bool othersFiles;  ///< The working files are another user's, rather than the player's own.
    };
    for (const Case& left :
         {Case{"left read-only by the player", false}, Case{"left by another user", true}}) {
        SCOPED_TRACE(left.name);
        if (left.othersFiles && geteuid() != 0) {
            std::printf("Only root can leave another user's working files, so that case is not run.\n");
            continue;
        }
        const TemporaryFolder folder;
        Preferences(folder.Path()).SetInt("level", 1);
        LeaveInTheLog(folder.Path(), "kept", 7);
        ASSERT_GT(fs::file_size(folder / "preferences.db-wal"), 0u);
        CaptureStderr();
        {
            const AnotherUser player(folder.Path(), !left.othersFiles);
            for (const char* file : {"preferences.db", "preferences.db-wal", "preferences.db-shm"}) {
                if (!left.othersFiles && fs::exists(folder / file))
                    fs::permissions(folder / file, fs::perms(0444));
            }
            Preferences preferences(folder.Path(), Brisk);
            EXPECT_EQ(preferences.GetInt("kept"), 7);
            preferences.SetInt("level", 2);
            EXPECT_FALSE(preferences.Save());
            EXPECT_THAT(preferences.TakeNotices(), ElementsAre(CannotSave(Reason::ReadOnly)));

            // Only the save is made writable again; its working files stay as they were left.
            if (left.othersFiles) {
                ASSERT_EQ(seteuid(0), 0);
                ASSERT_EQ(chown((folder / "preferences.db").c_str(), Nobody, Nobody), 0);
                ASSERT_EQ(seteuid(Nobody), 0);
            }
            fs::permissions(folder / "preferences.db", fs::perms(0644));
            EXPECT_THAT(Play(preferences, 20s, Kind::SavingAgain), ElementsAre(SavingAgain));
        }
        GetCapturedStderr();
        const Preferences again(folder.Path());
        EXPECT_EQ(again.GetInt("kept"), 7);
        EXPECT_EQ(again.GetInt("level"), 2);
    }
}

TEST(SaveTroubleThreads, ADiskWithNoRoomForTheSavesWorkingFilesIsFull) {
    const TemporaryFolder folder;
    Preferences(folder.Path()).SetInt("level", 1);
    // Room for the folder and the two files that it holds, and not one more.
    const std::optional<Testing::Mount> disk = Testing::Mount::SmallDisk(folder.Path(), 16 << 20, 3);
    if (!disk) GTEST_SKIP() << "No mount can be made here: " << Testing::WhyNoMount();
    CaptureStderr();
    {
        Preferences preferences(folder.Path(), Brisk);
        EXPECT_EQ(preferences.GetInt("level"), 1);
        preferences.SetInt("level", 2);
        EXPECT_FALSE(preferences.Save());
        EXPECT_THAT(preferences.TakeNotices(), ElementsAre(CannotSave(Reason::DiskFull)));
    }
    GetCapturedStderr();
    EXPECT_THAT(Contents(folder.Path()), testing::SizeIs(2));
}

TEST(SaveTroubleThreads, AnUnreadableCopyThatCannotBeMovedDoesNotStopSaving) {
    if (geteuid() != 0) GTEST_SKIP() << "Only root can leave a copy of another user's in the player's folder";
    const TemporaryFolder folder;
    folder.Write("preferences.db", "not a database at all");
    folder.Write("preferences.db.last-good", "nor is this a database");
    // In root's folder with the sticky bit, anyone may add files, but only a file's owner may move it, and
    // the copy is root's.
    ASSERT_EQ(lchown((folder / "preferences.db").c_str(), Nobody, Nobody), 0);
    fs::permissions(folder.Path(), fs::perms(01777));
    CaptureStderr();
    {
        struct Nobody {
            Nobody() { EXPECT_EQ(seteuid(Engine::Nobody), 0); }
            ~Nobody() { EXPECT_EQ(seteuid(0), 0); }
        } const player;
        Preferences anew(folder.Path(), Brisk);
        anew.SetInt("level", 1);
        EXPECT_TRUE(anew.Save());
        EXPECT_THAT(anew.TakeNotices(), ElementsAre(SaveNotice{.kind = Kind::StartedAnew}));
        anew.RefreshCopy();
        std::this_thread::sleep_for(200ms);
    }
    GetCapturedStderr();
    EXPECT_EQ(folder.Read("preferences.db.unreadable-1"), "not a database at all");
    EXPECT_EQ(folder.Read("preferences.db.last-good"), "nor is this a database");
    EXPECT_EQ(Preferences(folder.Path()).GetInt("level"), 1);
}

TEST(SaveTroubleThreads, WorkingFilesThatAnotherProgramHoldsAreLeftToIt) {
    const TemporaryFolder folder;
    Preferences(folder.Path()).SetInt("level", 1);
    int ready[2], done[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(done), 0);
    // Another program that reads the save keeps its shared memory open, and holds a lock on it.
    const pid_t reader = fork();
    if (reader == 0) {
        Database open(folder / "preferences.db", Database::Access::Inspect);
        open.Ask("SELECT count(*) FROM preferences");
        char byte = 0;
        if (write(ready[1], "!", 1) != 1 || read(done[0], &byte, 1) != 1) _exit(1);
        _exit(0);
    }
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    CaptureStderr();
    {
        const AnotherUser player(folder.Path());
        fs::permissions(folder / "preferences.db-shm", fs::perms(0444));
        Preferences preferences(folder.Path(), Brisk);
        preferences.SetInt("level", 2);
        EXPECT_FALSE(preferences.Save());
        EXPECT_THAT(preferences.TakeNotices(), ElementsAre(CannotSave(Reason::ReadOnly)));
        EXPECT_TRUE(fs::exists(folder / "preferences.db-shm"));

        // Once that program has let go, the game deals with them.
        ASSERT_EQ(write(done[1], "!", 1), 1);
        waitpid(reader, nullptr, 0);
        EXPECT_THAT(Play(preferences, 20s, Kind::SavingAgain), ElementsAre(SavingAgain));
    }
    GetCapturedStderr();
    for (const int end : {ready[0], ready[1], done[0], done[1]}) close(end);
    EXPECT_EQ(Preferences(folder.Path()).GetInt("level"), 2);
}

TEST(SaveTroubleThreads, TheCopyOfASaveThatHasGoneIsKeptFromTheNewGameOnceTheFolderCanBeWritten) {
    for (const bool refused : {true, false}) {
        SCOPED_TRACE(refused ? "in a folder that can be written only later"
                             : "in a folder that can be written");
        const TemporaryFolder folder;
        Preferences(folder.Path()).SetInt("level", 1);
        Preferences(folder.Path()).SetInt("level", 2);  // This start copies level 1.
        // A killed game's commits are in the log of a save that has then gone.
        LeaveInTheLog(folder.Path(), "level", 3);
        fs::remove(folder / "preferences.db");
        const auto left = Contents(folder.Path());
        ASSERT_GT(left.at("preferences.db-wal").size(), 0u);
        CaptureStderr();
        {
            const AnotherUser player(folder.Path());
            std::optional<Testing::Mount> mount =
                refused ? refusals[1].impose(folder.Path()) : std::optional<Testing::Mount>();
            Preferences anew(folder.Path(), Brisk);
            EXPECT_FALSE(anew.HasKey("level"));
            anew.SetInt("level", 4);
            EXPECT_EQ(anew.Save(), !refused);
            if (refused) {
                EXPECT_EQ(Contents(folder.Path()), left);
                Lift(mount, folder.Path());
                EXPECT_THAT(Play(anew, 20s, Kind::SavingAgain),
                            ElementsAre(CannotSave(Reason::ReadOnly), SavingAgain));
            }
            anew.RefreshCopy();
        }
        EXPECT_THAT(GetCapturedStderr(), testing::HasSubstr("its working files are left"));
        const auto kept = Contents(folder.Path());
        EXPECT_EQ(kept.at("preferences.db.last-good.orphaned-1"), left.at("preferences.db.last-good"));
        EXPECT_EQ(kept.at("preferences.db.orphaned-1-wal"), left.at("preferences.db-wal"));
        EXPECT_EQ(Preferences(folder.Path()).GetInt("level"), 4);
    }
}

TEST(SaveTroubleThreads, ASecondGameIsRefusedWhateverTheFolderLetsItsOwnerDo) {
    // Write and enter, but not list: the folder itself cannot be opened.
    for (const int mode : {0700, 0300, 0333}) {
        SCOPED_TRACE(fmt::format("a folder of mode {:o}", mode));
        const TemporaryFolder folder;
        const AnotherUser player(folder.Path());
        fs::permissions(folder.Path(), fs::perms(mode));
        {
            Preferences first(folder.Path(), Brisk);
            first.SetInt("level", 1);
            EXPECT_TRUE(first.Save());
            EXPECT_THAT([&] { Preferences second(folder.Path(), Brisk); },
                        testing::ThrowsMessage<IoError>(testing::HasSubstr("already running")));
            first.SetInt("level", 2);
            EXPECT_TRUE(first.Save());
        }
        EXPECT_EQ(Preferences(folder.Path()).GetInt("level"), 2);
        fs::permissions(folder.Path(), fs::perms(0755));
    }
}

TEST(SaveTroubleThreads, MendingTheWorkingFilesChangesNothingThatALinkPointsTo) {
    const TemporaryFolder folder, elsewhere;
    Preferences(folder.Path()).SetInt("level", 1);
    elsewhere.Write("log", "the player's own, read-only");
    // The player's file, which the player may only read.
    if (geteuid() == 0) {
        ASSERT_EQ(chown(elsewhere.Path().c_str(), Nobody, Nobody), 0);
        ASSERT_EQ(chown((elsewhere / "log").c_str(), Nobody, Nobody), 0);
    }
    fs::permissions(elsewhere / "log", fs::perms(0400));
    fs::create_symlink(elsewhere / "log", folder / "preferences.db-wal");
    CaptureStderr();
    {
        const AnotherUser player(folder.Path());
        Preferences preferences(folder.Path(), Brisk);
        preferences.SetInt("level", 2);
        preferences.Save();
    }
    GetCapturedStderr();
    EXPECT_EQ(fs::status(elsewhere / "log").permissions(), fs::perms(0400));
    EXPECT_EQ(elsewhere.Read("log"), "the player's own, read-only");
}

TEST(SaveTroubleThreads, WhatAnEarlierMoveAsideLeftIsNeitherWrittenOverNorPartedFromItsFile) {
    const TemporaryFolder folder;
    Preferences(folder.Path()).SetInt("level", 1);
    Preferences(folder.Path()).SetInt("level", 2);  // This start copies level 1.
    // A start that was stopped after moving the log of an unreadable save, but not the save itself.
    folder.Write("preferences.db", "not a database at all");
    folder.Write("preferences.db.unreadable-1-wal", "its log");
    // And an earlier one's file, under the name that an empty file takes on its way.
    folder.Write("preferences.db.unreadable-2.empty", "kept as it is");
    CaptureStderr();
    EXPECT_EQ(Preferences(folder.Path()).GetInt("level"), 1);
    GetCapturedStderr();
    EXPECT_EQ(folder.Read("preferences.db.unreadable-1"), "not a database at all");
    EXPECT_EQ(folder.Read("preferences.db.unreadable-1-wal"), "its log");
    EXPECT_EQ(folder.Read("preferences.db.unreadable-2.empty"), "kept as it is");

    folder.Write("preferences.db", "nor this");
    CaptureStderr();
    EXPECT_EQ(Preferences(folder.Path()).GetInt("level"), 1);
    GetCapturedStderr();
    EXPECT_EQ(folder.Read("preferences.db.unreadable-3"), "nor this");
    EXPECT_EQ(folder.Read("preferences.db.unreadable-2.empty"), "kept as it is");
}

// The folder's own trouble: what stands in the lock's way, a full disk without links, a system without /proc.
// These run no thread of the test's own beside the game's, and some run the game in a child process.

TEST(SaveFolder, AGameThatCannotHoldTheFolderChangesNothingInItAndSaysThatItCannotSave) {
    struct Case {
        const char* name;
        std::function<void(const std::string& lockFile)> make;
        Reason told;
    };
    const Case cases[] = {
        {"a folder", [](const std::string& lockFile) { fs::create_directory(lockFile); }, Reason::Unknown},
        {"a link", [](const std::string& lockFile) { fs::create_symlink("elsewhere", lockFile); },
         Reason::Unknown},
        {"a file the player may neither read nor write",
         [](const std::string& lockFile) {
             std::ofstream{lockFile};
             fs::permissions(lockFile, fs::perms::none);
         },
         Reason::ReadOnly},
    };
    for (const Case& lockFile : cases) {
        SCOPED_TRACE(lockFile.name);
        const TemporaryFolder folder;
        LeaveInTheLog(folder.Path(), "level", 1);
        fs::remove(folder / "preferences.lock");
        lockFile.make(folder / "preferences.lock");
        CaptureStderr();
        {
            const AnotherUser player(folder.Path());
            const auto before = Contents(folder.Path());
            // The folder cannot be listed, so its own lock cannot be had either.
            fs::permissions(folder.Path(), fs::perms(0300));
            {
                Preferences preferences(folder.Path(), Brisk);
                EXPECT_EQ(preferences.GetInt("level"), 1);
                preferences.SetInt("level", 2);
                EXPECT_FALSE(preferences.Save());
                EXPECT_THAT(preferences.TakeNotices(), ElementsAre(CannotSave(lockFile.told)));
            }
            fs::permissions(folder.Path(), fs::perms(0755));
            EXPECT_TRUE(Contents(folder.Path()) == before) << Names(folder.Path());
        }
        EXPECT_THAT(GetCapturedStderr(), testing::HasSubstr("cannot lock the data folder"));
    }
}

TEST(SaveFolder, ALockFileThatIsANamedPipeHoldsNoStart) {
    const TemporaryFolder folder;
    ASSERT_EQ(mkfifo((folder / "preferences.lock").c_str(), 0644), 0);
    const pid_t child = fork();
    if (child == 0) {
        Preferences preferences(folder.Path());
        preferences.SetInt("level", 1);
        _exit(preferences.Save() ? 0 : 1);
    }
    int status = 0;
    bool ended = false;
    for (int wait = 0; wait < 100 && !ended; ++wait) {
        ended = waitpid(child, &status, WNOHANG) == child;
        if (!ended) std::this_thread::sleep_for(100ms);
    }
    if (!ended) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
    }
    ASSERT_TRUE(ended) << "The start waited ten seconds on the pipe, and was killed";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);  // It holds the folder itself.
}

TEST(SaveFolder, ACopyThatGoesBeforeItCanBeMovedAsideIsNotToldAsMoved) {
    const TemporaryFolder folder;
    Preferences(folder.Path()).SetInt("level", 1);
    Preferences(folder.Path()).SetInt("level", 2);  // This start copies level 1.
    fs::remove(folder / "preferences.db");
    CaptureStderr();
    {
        const AnotherUser player(folder.Path());
        fs::permissions(folder.Path(), fs::perms(0555));
        Preferences anew(folder.Path(), Brisk);
        anew.SetInt("level", 3);
        EXPECT_FALSE(anew.Save());
        fs::permissions(folder.Path(), fs::perms(0755));
        fs::remove(folder / "preferences.db.last-good");
        anew.SetInt("level", 4);
        EXPECT_TRUE(anew.Save());
    }
    EXPECT_THAT(GetCapturedStderr(), testing::Not(testing::HasSubstr("It was moved to")));
    EXPECT_EQ(Preferences(folder.Path()).GetInt("level"), 4);
}

TEST(SaveFolder, WorkingFilesAreMendedWhereNoProcIsMounted) {
    const TemporaryFolder folder;
    Preferences(folder.Path()).SetInt("level", 1);
    LeaveInTheLog(folder.Path(), "kept", 7);
    ASSERT_GT(fs::file_size(folder / "preferences.db-wal"), 0u);
    if (geteuid() == 0) {
        for (const auto& entry : fs::directory_iterator(folder.Path()))
            ASSERT_EQ(lchown(entry.path().c_str(), Nobody, Nobody), 0);
        ASSERT_EQ(chown(folder.Path().c_str(), Nobody, Nobody), 0);
    }
    for (const char* file : {"preferences.db-wal", "preferences.db-shm"})
        fs::permissions(folder / file, fs::perms(0444));
    const pid_t child = fork();
    if (child == 0) {
        // Some sandboxes have no /proc, through which the C library changes a mode by a path without links.
        if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            umount2("/proc", MNT_DETACH) != 0)
            _exit(77);
        if (geteuid() == 0 && seteuid(Nobody) != 0) _exit(78);
        Preferences preferences(folder.Path(), Brisk);
        if (preferences.GetInt("kept") != 7) _exit(2);
        preferences.SetInt("level", 2);
        _exit(preferences.Save() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 77) GTEST_SKIP() << "/proc cannot be unmounted here";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "The game without /proc ended with " << status;
    const Preferences again(folder.Path());
    EXPECT_EQ(again.GetInt("kept"), 7);
    EXPECT_EQ(again.GetInt("level"), 2);
}

TEST(SaveFolder, AnUnreadableSaveOnAFullDiskWithoutLinksIsNoNewGameWhereverTheStartStops) {
    if (!Testing::FileSystemStepsAvailable()) GTEST_SKIP() << Testing::WhyNoFileSystemSteps();
    const TemporaryFolder original, folder;
    Preferences(original.Path()).SetInt("level", 5);
    fs::rename(original / "preferences.db", original / "preferences.db.last-good");
    const std::string garbage(3000, '\x9c');
    original.Write("preferences.db", garbage);
    std::optional<Testing::Mount> disk = Testing::Mount::SmallDisk(folder.Path(), 1 << 20);
    if (!disk) GTEST_SKIP() << "No mount can be made here: " << Testing::WhyNoMount();
    const auto play = [&](std::optional<std::size_t> stopAt) {
        for (const auto& entry : fs::directory_iterator(folder.Path())) fs::remove_all(entry.path());
        for (const auto& entry : fs::directory_iterator(original.Path()))
            fs::copy_file(entry.path(), folder / entry.path().filename().string());
        disk->Fill();
        const Testing::SteppedRun run = Testing::RunInSteps(
            [&] {
                Preferences preferences(folder.Path(), Brisk);
                preferences.SetInt("level", 8);
                return fmt::format("{} {}", preferences.GetInt("level"), preferences.Save());
            },
            {.stopAt = stopAt, .noExchangeNorLink = true, .folder = folder.Path()});
        disk->Free();
        return run;
    };
    const Testing::SteppedRun whole = play(std::nullopt);
    ASSERT_EQ(whole.text, "8 false") << whole.output;
    for (std::size_t stop = 0; stop <= whole.steps.size(); ++stop) {
        SCOPED_TRACE(stop < whole.steps.size() ? "stopped before " + whole.steps[stop].Described()
                                               : "unstopped");
        if (stop < whole.steps.size()) {
            ASSERT_TRUE(play(stop).stopped);
        } else {
            play(std::nullopt);
        }
        // Once there is room, the next start plays the copy and moves the unreadable file aside whole.
        CaptureStderr();
        EXPECT_EQ(Preferences(folder.Path()).GetInt("level"), 5);
        GetCapturedStderr();
        const auto kept = Contents(folder.Path());
        EXPECT_TRUE(std::ranges::any_of(kept, [&](const auto& file) {
            return file.first.starts_with("preferences.db.unreadable-") && file.second == garbage;
        }));
    }
}

/// What a start leaves when it is stopped after moving a folder in the save's place to that name, before the
/// empty file made for it takes the save's name, on storage that can neither exchange nor link.
void LeaveAStoppedMove(const TemporaryFolder& folder, const std::string& aside) {
    Preferences(folder.Path()).SetInt("level", 5);
    fs::rename(folder / "preferences.db", folder / "preferences.db.last-good");
    fs::create_directory(folder / aside);
    folder.Write(aside + "/notes", "what the player keeps there");
    folder.Write("preferences.db.moving", "");
}

TEST(SaveFolder, AStartStoppedInMovingTheSaveAsideIsNoNewGameWhereverItStopped) {
    struct Case {
        const char* name;
        const char* aside;
        bool readOnly;
        int mode = 0755;
    };
    for (const Case& stopped :
         {Case{"at the first name", "preferences.db.unreadable-1", false},
          Case{"past a name that the player cleared", "preferences.db.unreadable-2", false},
          Case{"with the next start on a read-only mount", "preferences.db.unreadable-1", true},
          Case{"in a folder that cannot be listed, past a cleared name", "preferences.db.unreadable-2", false,
               0300}}) {
        SCOPED_TRACE(stopped.name);
        const TemporaryFolder folder;
        LeaveAStoppedMove(folder, stopped.aside);
        std::optional<Testing::Mount> mount;
        if (stopped.readOnly) {
            std::optional<Testing::Mount> made = Testing::Mount::ReadOnly(folder.Path());
            if (!made) {
                std::printf("No mount can be made here (%s), so that case is not run.\n",
                            Testing::WhyNoMount().c_str());
                continue;
            }
            mount.emplace(std::move(*made));
        }
        CaptureStderr();
        {
            std::optional<AnotherUser> player;  // Root would list any folder.
            if (stopped.mode != 0755) {
                player.emplace(folder.Path());
                fs::permissions(folder.Path(), fs::perms(stopped.mode));
            }
            Preferences preferences(folder.Path(), Brisk);
            if (stopped.mode != 0755) fs::permissions(folder.Path(), fs::perms(0755));
            EXPECT_EQ(preferences.GetInt("level"), 5);
            std::vector<Kind> told;
            for (const SaveNotice& notice : preferences.TakeNotices()) told.push_back(notice.kind);
            const std::vector<Kind> expected = stopped.readOnly
                                                   ? std::vector{Kind::Restored, Kind::CannotSave}
                                                   : std::vector{Kind::Restored};
            EXPECT_EQ(told, expected);
            preferences.SetInt("level", 6);
            EXPECT_EQ(preferences.Save(), !stopped.readOnly);
            if (mount) {
                mount.reset();
                EXPECT_THAT(Play(preferences, 20s, Kind::SavingAgain), ElementsAre(SavingAgain));
            }
        }
        GetCapturedStderr();
        EXPECT_EQ(folder.Read(std::string(stopped.aside) + "/notes"), "what the player keeps there");
        EXPECT_FALSE(folder.Has("preferences.db.moving"));
        EXPECT_EQ(Preferences(folder.Path()).GetInt("level"), 6);
    }
}

TEST(SaveFolder, AGameThatCannotHoldTheFolderMakesNoLogBesideACleanSave) {
    const TemporaryFolder folder;
    Preferences(folder.Path()).SetInt("level", 1);
    fs::remove(folder / "preferences.lock");
    fs::create_directory(folder / "preferences.lock");
    CaptureStderr();
    {
        const AnotherUser player(folder.Path());
        const auto before = Contents(folder.Path());
        fs::permissions(folder.Path(), fs::perms(0300));  // So the folder's own lock cannot be had either.
        EXPECT_EQ(Preferences(folder.Path(), Brisk).GetInt("level"), 1);
        fs::permissions(folder.Path(), fs::perms(0755));
        EXPECT_TRUE(Contents(folder.Path()) == before) << Names(folder.Path());
    }
    GetCapturedStderr();
}

TEST(SaveFolder, WhereTheLockFileCannotBeMadeTheReasonIsWhyNot) {
    const TemporaryFolder folder;
    Preferences(folder.Path()).SetInt("level", 1);
    fs::remove(folder / "preferences.lock");  // As a folder from before the lock file.
    CaptureStderr();
    {
        const AnotherUser player(folder.Path());
        fs::permissions(folder.Path(), fs::perms(0100));  // It may only be entered.
        {
            Preferences preferences(folder.Path(), Brisk);
            preferences.SetInt("level", 2);
            EXPECT_FALSE(preferences.Save());
            EXPECT_THAT(preferences.TakeNotices(), ElementsAre(CannotSave(Reason::ReadOnly)));
        }
        fs::permissions(folder.Path(), fs::perms(0755));
    }
    GetCapturedStderr();
}

TEST(SaveFolder, ALockFileThatMayOnlyBeWrittenStillLocks) {
    const TemporaryFolder folder;
    Preferences(folder.Path()).SetInt("level", 1);
    fs::permissions(folder / "preferences.lock", fs::perms(0200));
    CaptureStderr();
    {
        const AnotherUser player(folder.Path());
        fs::permissions(folder.Path(), fs::perms(0300));
        {
            Preferences preferences(folder.Path(), Brisk);
            preferences.SetInt("level", 2);
            EXPECT_TRUE(preferences.Save());
            EXPECT_THAT([&] { Preferences second(folder.Path(), Brisk); },
                        testing::ThrowsMessage<IoError>(testing::HasSubstr("already running")));
        }
        fs::permissions(folder.Path(), fs::perms(0755));
    }
    GetCapturedStderr();
    EXPECT_EQ(Preferences(folder.Path()).GetInt("level"), 2);
}

TEST(SaveFolder, AnUnreadableSaveWhoseBytesCannotBeReadIsMovedAsideWithoutExchangeOrLinkToo) {
    if (!Testing::FileSystemStepsAvailable()) GTEST_SKIP() << Testing::WhyNoFileSystemSteps();
    for (const bool noExchangeNorLink : {false, true}) {
        SCOPED_TRACE(noExchangeNorLink ? "without exchange or link" : "on the temporary folder's disk");
        const TemporaryFolder folder;
        Preferences(folder.Path()).SetInt("level", 5);
        fs::rename(folder / "preferences.db", folder / "preferences.db.last-good");
        folder.Write("preferences.db", "not a database at all");
        fs::permissions(folder / "preferences.db", fs::perms::none);
        const AnotherUser player(folder.Path());  // Root would read it all the same.
        const Testing::SteppedRun run = Testing::RunInSteps(
            [&] {
                Preferences preferences(folder.Path(), Brisk);
                const int found = preferences.GetInt("level");
                preferences.SetInt("level", 8);
                return fmt::format("{} {}", found, preferences.Save());
            },
            {.noExchangeNorLink = noExchangeNorLink, .folder = folder.Path()});
        EXPECT_EQ(run.text, "5 true") << run.output;
    }
}

TEST(SaveFolder, OfAnUnreadableSaveThatHasGoneOnlyWhatWasLeftIsToldAsMoved) {
    const TemporaryFolder folder;
    Preferences(folder.Path()).SetInt("level", 1);
    Preferences(folder.Path()).SetInt("level", 2);  // This start copies level 1.
    folder.Write("preferences.db", "not a database at all");
    folder.Write("preferences.db-wal", "its log");
    CaptureStderr();
    {
        const AnotherUser player(folder.Path());
        fs::permissions(folder.Path(), fs::perms(0555));
        Preferences preferences(folder.Path(), Brisk);
        EXPECT_EQ(preferences.GetInt("level"), 1);
        preferences.SetInt("level", 3);
        EXPECT_FALSE(preferences.Save());
        fs::permissions(folder.Path(), fs::perms(0755));
        fs::remove(folder / "preferences.db");
        preferences.SetInt("level", 4);
        EXPECT_TRUE(preferences.Save());
    }
    const std::string told = GetCapturedStderr();
    EXPECT_FALSE(folder.Has("preferences.db.unreadable-1"));
    EXPECT_EQ(folder.Read("preferences.db.unreadable-1-wal"), "its log");
    EXPECT_THAT(told,
                testing::Not(testing::HasSubstr("was moved to " + folder / "preferences.db.unreadable-1.")));
    EXPECT_THAT(told, testing::HasSubstr("has gone"));
}

TEST(SaveFolder, AnEmptyFileThatMayNotTakeTheSavesPlaceYetIsToldAsAFolderThatCannotBeWritten) {
    const TemporaryFolder folder;
    LeaveAStoppedMove(folder, "preferences.db.unreadable-1");
    CaptureStderr();
    {
        const AnotherUser player(folder.Path());
        fs::permissions(folder.Path(), fs::perms(0555));  // The lock is held, but no name may change.
        Preferences preferences(folder.Path(), Brisk);
        EXPECT_EQ(preferences.GetInt("level"), 5);
        preferences.SetInt("level", 6);
        EXPECT_FALSE(preferences.Save());
        const std::vector<SaveNotice> told = preferences.TakeNotices();
        ASSERT_EQ(told.size(), 2u);
        EXPECT_EQ(told[1], CannotSave(Reason::ReadOnly));
        fs::permissions(folder.Path(), fs::perms(0755));
    }
    EXPECT_THAT(GetCapturedStderr(), testing::HasSubstr("nor put an empty file in its place yet"));
    EXPECT_EQ(Preferences(folder.Path()).GetInt("level"), 6);
}

TEST(SaveFolder, AStoppedMoveThatCouldNotBeFinishedNeverRevivesACopyOverASaveDeletedLater) {
    const TemporaryFolder folder;
    LeaveAStoppedMove(folder, "preferences.db.unreadable-1");
    folder.Write("preferences.db.last-good", "nor is this a database");
    CaptureStderr();
    {
        const AnotherUser player(folder.Path());
        fs::permissions(folder.Path(), fs::perms(0555));
        Preferences preferences(folder.Path(), Brisk);
        EXPECT_FALSE(preferences.HasKey("level"));
        preferences.SetInt("level", 6);
        EXPECT_FALSE(preferences.Save());
        fs::permissions(folder.Path(), fs::perms(0755));
        EXPECT_TRUE(preferences.Save());
    }
    EXPECT_EQ(Preferences(folder.Path()).GetInt("level"), 6);  // This start copies level 6.
    fs::remove(folder / "preferences.db");                     // The player wants a new game.
    {
        Preferences anew(folder.Path());
        EXPECT_FALSE(anew.HasKey("level")) << Names(folder.Path());
        EXPECT_THAT(anew.TakeNotices(), IsEmpty());
    }
    GetCapturedStderr();
}

TEST(SaveFolder, ASavePutBackWhileAStoppedMoveWaitsForTheFolderIsNeverReplacedByTheEmptyFile) {
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.name);
        const TemporaryFolder folder, elsewhere;
        LeaveAStoppedMove(folder, "preferences.db.unreadable-1");
        {
            Preferences backUp(elsewhere.Path());
            backUp.SetInt("level", 9);
            backUp.SetInt("trophies", 3);
        }
        fs::permissions(elsewhere.Path(), fs::perms(0755));  // For the player to copy from.
        {
            const AnotherUser player(folder.Path());
            std::optional<Testing::Mount> mount = refusal.impose(folder.Path());
            if (refusal.mounted && !mount) {
                std::printf("No mount can be made here (%s), so that case is not run.\n",
                            Testing::WhyNoMount().c_str());
                continue;
            }
            CaptureStderr();
            Preferences preferences(folder.Path(), Brisk);
            EXPECT_EQ(preferences.GetInt("level"), 5);
            // Before the game writes again, the player puts a save of their own back, and the folder may be
            // written.
            Lift(mount, folder.Path());
            fs::copy_file(elsewhere / "preferences.db", folder / "preferences.db");
            preferences.SetInt("level", 6);
            EXPECT_TRUE(preferences.Save());
        }
        const std::string told = GetCapturedStderr();
        EXPECT_THAT(told, testing::HasSubstr("nor put an empty file in its place yet"));
        EXPECT_THAT(told, testing::HasSubstr(fmt::format(
                              "A file has come to the place of {} meanwhile, and the game saves there.",
                              folder / "preferences.db")));
        EXPECT_FALSE(folder.Has("preferences.db.moving"));
        Preferences again(folder.Path());
        EXPECT_EQ(again.GetInt("trophies"), 3) << Names(folder.Path());
        EXPECT_EQ(again.GetInt("level"), 6);
        EXPECT_THAT(again.TakeNotices(), IsEmpty());
    }
}

TEST(SaveFolder, AFileLeftBeforeTheSaveMovedRevivesNoCopyOverASaveDeletedAfter) {
    if (!Testing::FileSystemStepsAvailable()) GTEST_SKIP() << Testing::WhyNoFileSystemSteps();
    const TemporaryFolder folder;
    const auto layOut = [&] {
        for (const auto& entry : fs::directory_iterator(folder.Path())) fs::remove_all(entry.path());
        Preferences(folder.Path()).SetInt("level", 5);
        fs::rename(folder / "preferences.db", folder / "preferences.db.last-good");
        folder.Write("preferences.db", std::string(3000, '\x9c'));
    };
    const auto start = [&](std::optional<std::size_t> stopAt) {
        return Testing::RunInSteps(
            [&] { return std::string(Preferences(folder.Path(), Brisk).HasKey("level") ? "" : "-"); },
            {.stopAt = stopAt, .noExchangeNorLink = true, .folder = folder.Path()});
    };
    layOut();
    const Testing::SteppedRun whole = start(std::nullopt);
    const auto move = std::ranges::find_if(whole.steps, [](const Testing::Step& step) {
        return step.what == "preferences.db -> preferences.db.unreadable-1";
    });
    ASSERT_NE(move, whole.steps.end()) << Testing::Listing(whole.steps);
    // Stopped with the empty file made before the save moved; the player then deletes the save to begin anew.
    layOut();
    ASSERT_TRUE(start(move - whole.steps.begin()).stopped);
    ASSERT_TRUE(folder.Has("preferences.db.moving"));
    fs::remove(folder / "preferences.db");
    CaptureStderr();
    {
        Preferences anew(folder.Path());
        EXPECT_FALSE(anew.HasKey("level")) << Names(folder.Path());
    }
    const std::string told = GetCapturedStderr();
    EXPECT_THAT(told, testing::Not(testing::HasSubstr("after it moved it aside")));
    EXPECT_THAT(told, testing::HasSubstr("a new game begins"));
}

TEST(SaveFolder, AStoppedMoveFoundWhereTheFolderIsNowReachedByAnotherPathStillGoesOnFromTheCopy) {
    if (!Testing::FileSystemStepsAvailable()) GTEST_SKIP() << Testing::WhyNoFileSystemSteps();
    const TemporaryFolder before, after;
    Preferences(before.Path()).SetInt("level", 5);
    fs::rename(before / "preferences.db", before / "preferences.db.last-good");
    before.Write("preferences.db", std::string(3000, '\x9c'));
    const auto start = [&](std::optional<std::size_t> stopAt) {
        return Testing::RunInSteps(
            [&] { return std::to_string(Preferences(before.Path(), Brisk).GetInt("level")); },
            {.stopAt = stopAt, .noExchangeNorLink = true, .folder = before.Path()});
    };
    // Stopped right after the save moved aside, before the file that waits for its place is emptied.
    const Testing::SteppedRun whole = start(std::nullopt);
    const auto moved = std::ranges::find_if(whole.steps, [](const Testing::Step& step) {
        return step.what == "preferences.db -> preferences.db.unreadable-1";
    });
    ASSERT_NE(moved, whole.steps.end()) << Testing::Listing(whole.steps);
    fs::rename(before / "preferences.db.unreadable-1", before / "preferences.db");
    fs::remove(before / "preferences.db.moving");
    ASSERT_TRUE(start(moved - whole.steps.begin() + 1).stopped);
    ASSERT_FALSE(before.Has("preferences.db"));
    // The same disk, mounted elsewhere at the next start, as a memory card may be.
    for (const auto& entry : fs::directory_iterator(before.Path()))
        fs::rename(entry.path(), after / entry.path().filename().string());
    CaptureStderr();
    EXPECT_EQ(Preferences(after.Path(), Brisk).GetInt("level"), 5) << Names(after.Path());
    GetCapturedStderr();
    EXPECT_EQ(after.Read("preferences.db.unreadable-1"), std::string(3000, '\x9c'));
}

TEST(SaveFolder, WhatStandsInANameThatTheSaveKeepsForItselfIsMovedAsideAndSavingGoesOn) {
    if (!Testing::FileSystemStepsAvailable()) GTEST_SKIP() << Testing::WhyNoFileSystemSteps();
    struct Case {
        const char* name;
        bool noExchangeNorLink;
    };
    // The file that names where a moved save went, its draft, and the draft of the copy.
    for (const Case& test :
         {Case{"preferences.db.moving", true}, Case{"preferences.db.moving.new", true},
          Case{"preferences.db.last-good.new", false}, Case{"preferences.db.last-good.new", true}}) {
        SCOPED_TRACE(fmt::format("a folder named {}{}", test.name,
                                 test.noExchangeNorLink ? ", without exchange or link" : ""));
        const TemporaryFolder folder;
        Preferences(folder.Path()).SetInt("level", 5);
        Preferences(folder.Path()).SetInt("level", 6);  // This start copies level 5.
        const std::string garbage(3000, '\x9c');
        folder.Write("preferences.db", garbage);
        folder.Write(std::string(test.name) + "/notes", "what the player keeps there");
        const auto start = [&](int level) {
            return Testing::RunInSteps(
                [&] {
                    Preferences preferences(folder.Path(), Brisk);
                    const int found = preferences.GetInt("level");
                    preferences.SetInt("level", level);
                    return fmt::format("{} {}", found, preferences.Save());
                },
                {.noExchangeNorLink = test.noExchangeNorLink, .folder = folder.Path()});
        };
        Testing::SteppedRun run = start(8);
        EXPECT_EQ(run.text, "5 true") << run.output;
        EXPECT_TRUE(folder.Read("preferences.db.unreadable-1") == garbage) << Names(folder.Path());
        // The next start reads level 8, and its copy must be made afresh.
        run = start(9);
        EXPECT_EQ(run.text, "8 true") << run.output;
        folder.Write("preferences.db", garbage);
        run = start(10);
        EXPECT_EQ(run.text, "8 true") << run.output << Names(folder.Path());
        EXPECT_EQ(folder.Read(std::string(test.name) + ".in-the-way-1/notes"), "what the player keeps there")
            << Names(folder.Path());
    }
}

TEST(SaveFolder, ASocketInThePlaceOfWhatNamesAMovedSavesPlaceIsNoneAndStopsNoStart) {
    const TemporaryFolder folder;
    Preferences(folder.Path()).SetInt("level", 5);
    const std::string path = folder / "preferences.db.moving";
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(path.size(), sizeof address.sun_path);
    std::copy(path.begin(), path.end(), address.sun_path);
    const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_EQ(bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    EXPECT_EQ(Preferences(folder.Path()).GetInt("level"), 5);
    EXPECT_FALSE(folder.Has("preferences.db.moving"));
    close(listener);
}

TEST(SaveFolder, AFolderInTheCopysPlaceIsMovedAsideAndTheCopyIsMade) {
    const TemporaryFolder folder;
    Preferences(folder.Path()).SetInt("level", 6);
    folder.Write("preferences.db.last-good/notes", "what the player keeps there");
    CaptureStderr();
    EXPECT_EQ(Preferences(folder.Path()).GetInt("level"), 6);  // This start copies level 6.
    folder.Write("preferences.db", std::string(3000, '\x9c'));
    EXPECT_EQ(Preferences(folder.Path()).GetInt("level"), 6);
    GetCapturedStderr();
    EXPECT_EQ(folder.Read("preferences.db.last-good.in-the-way-1/notes"), "what the player keeps there");
    EXPECT_FALSE(folder.Has("preferences.db.last-good.new")) << Names(folder.Path());
}

/// A folder below the temporary one whose whole path, with links followed, is that many bytes long.
std::string FolderOfLength(const TemporaryFolder& base, std::size_t length) {
    std::string path = fs::canonical(base.Path());
    while (path.size() < length)
        path += "/" + std::string(std::min<std::size_t>(length - path.size() - 1, 200), 'd');
    return path;
}

TEST(SaveFolder, AFolderWhosePathIsTooLongForTheSaveIsRefusedBeforeAnythingChanges) {
    // The save's longest path is that of the copy's draft, `preferences.db.last-good.new`, to which SQLite
    // must still be able to add the name of a log within its 512 bytes.
    constexpr std::size_t longest = 475;
    const TemporaryFolder base;
    const std::string fits = FolderOfLength(base, longest), over = FolderOfLength(base, longest + 1);
    try {
        Preferences(over, Brisk);
        ADD_FAILURE() << "A start in a folder whose path is too long went on";
    } catch (const IoError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("too long"));
        EXPECT_THAT(error.what(), testing::HasSubstr(fmt::format("at most {}", longest)));
    }
    EXPECT_FALSE(fs::exists(over));
    // A short link to a folder whose path is too long is measured where it leads, and nothing is made there.
    const std::string beyond = FolderOfLength(base, longest + 5);
    fs::create_directories(beyond);
    fs::create_symlink(beyond, base / "shortcut");
    try {
        Preferences(base / "shortcut", Brisk);
        ADD_FAILURE() << "A start through a short link to a folder whose path is too long went on";
    } catch (const IoError& error) {
        EXPECT_THAT(error.what(),
                    testing::HasSubstr(fmt::format("{} is {} bytes long", beyond, beyond.size())));
        EXPECT_THAT(error.what(), testing::HasSubstr(fmt::format("at most {}", longest)));
    }
    EXPECT_TRUE(fs::is_empty(beyond)) << Names(beyond);
    // One byte shorter, the save, its copy and the copy's use all work.
    Preferences(fits, Brisk).SetInt("level", 5);
    Preferences(fits, Brisk).SetInt("level", 6);             // This start copies level 5.
    EXPECT_EQ(Preferences(fits, Brisk).GetInt("level"), 6);  // And this one level 6.
    std::ofstream(fits + "/preferences.db", std::ios::binary) << std::string(3000, '\x9c');
    CaptureStderr();
    EXPECT_EQ(Preferences(fits, Brisk).GetInt("level"), 6);
    GetCapturedStderr();
    // A short path that passes a link to a long one on its way: the save is where the system finds it.
    const std::string far = FolderOfLength(base, 520);
    fs::create_directories(far);
    fs::create_symlink(far, base / "link");
    const std::string roundabout = base / "link/../../short";
    Preferences(roundabout, Brisk).SetInt("level", 5);
    Preferences(roundabout, Brisk).SetInt("level", 6);  // This start copies level 5.
    EXPECT_EQ(Preferences(roundabout, Brisk).GetInt("level"), 6);
    EXPECT_TRUE(
        fs::exists(fs::canonical(base.Path()) / std::string(200, 'd') / "short/preferences.db.last-good"));
}

/// Leaves the level in the save's log alone, as a game killed after it saved does; false if it could not.
bool LeaveInTheLog(const std::string& folder, int level) {
    if (const pid_t child = fork(); child == 0) {
        Preferences preferences(folder);
        preferences.SetInt("level", level);
        if (preferences.Save()) kill(getpid(), SIGKILL);
        _exit(1);
    } else {
        int status = 0;
        waitpid(child, &status, 0);
        return WIFSIGNALED(status) && fs::exists(folder + "/preferences.db-wal");
    }
}

TEST(SaveFolder, AStartWithTooFewDescriptorsToReadTheSaveChangesNothingAndSaysWhy) {
#ifdef __SANITIZE_ADDRESS__
    // The undefined-behaviour sanitizer, built with it, needs a pipe to check an object's type, and without
    // one takes every object for a stray.
    GTEST_SKIP() << "The sanitizers need descriptors of their own";
#endif
    const TemporaryFolder folder;
    Preferences(folder.Path()).SetInt("level", 5);
    Preferences(folder.Path()).SetInt("level", 6);  // This start copies level 5.
    ASSERT_TRUE(LeaveInTheLog(folder.Path(), 9));
    const auto before = Contents(folder.Path());
    // Enough for the lock, and for none or one of the files that SQLite opens.
    for (const int spare : {2, 3}) {
        SCOPED_TRACE(fmt::format("{} descriptors to spare", spare));
        int answer[2];
        ASSERT_EQ(pipe(answer), 0);
        const pid_t child = fork();
        if (child == 0) {
            close(answer[0]);
            const int lowest = dup(0);
            close(lowest);
            const rlimit few{static_cast<rlim_t>(lowest + spare), static_cast<rlim_t>(lowest + spare)};
            std::string told = "no error";
            if (setrlimit(RLIMIT_NOFILE, &few) != 0) told = "no limit";
            try {
                Preferences(folder.Path(), Brisk).SetInt("level", 1);
            } catch (const IoError& error) {
                told = error.what();
            }
            [[maybe_unused]] const ssize_t written = write(answer[1], told.data(), told.size());
            _exit(0);
        }
        close(answer[1]);
        std::string told;
        char buffer[512];
        for (ssize_t count; (count = read(answer[0], buffer, sizeof buffer)) > 0;) told.append(buffer, count);
        close(answer[0]);
        waitpid(child, nullptr, 0);
        EXPECT_THAT(told, testing::HasSubstr(folder / "preferences.db"));
        EXPECT_THAT(told, testing::HasSubstr("Too many open files"));
        EXPECT_EQ(Contents(folder.Path()), before) << Names(folder.Path());
    }
    EXPECT_EQ(Preferences(folder.Path()).GetInt("level"), 9);
}

TEST(SaveFolder, AMoveAsideThatFailsAtAnyStepNeverLeavesTheSaveWithoutItsLog) {
    if (!Testing::FileSystemStepsAvailable()) GTEST_SKIP() << Testing::WhyNoFileSystemSteps();
    const TemporaryFolder original, folder;
    Preferences(original.Path()).SetInt("level", 5);
    fs::rename(original / "preferences.db", original / "preferences.db.last-good");
    const std::string garbage(3000, '\x9c'), log = "what the log held";
    original.Write("preferences.db", garbage);
    original.Write("preferences.db-wal", log);
    original.Write("preferences.db-shm", "what the index held");
    // Wherever the unreadable file is, its log is beside it. SQLite makes the index afresh from the log.
    const auto logBesideItsFile = [&] {
        const auto kept = Contents(folder.Path());
        const auto file =
            std::ranges::find_if(kept, [&](const auto& entry) { return entry.second == garbage; });
        if (file == kept.end())
            return testing::AssertionFailure() << "The unreadable file is lost:" << Names(folder.Path());
        const auto beside = kept.find(file->first + "-wal");
        if (beside != kept.end() && beside->second == log) return testing::AssertionSuccess();
        return testing::AssertionFailure()
               << file->first << " is parted from its log:" << Names(folder.Path());
    };
    for (const auto& [noExchangeNorLink, noExchange] :
         {std::pair(false, false), {false, true}, {true, false}}) {
        const auto start = [&](std::optional<Testing::StepFailure> failure) {
            return Testing::RunInSteps(
                [&] { return std::to_string(Preferences(folder.Path(), Brisk).GetInt("level")); },
                {.noExchangeNorLink = noExchangeNorLink,
                 .noExchange = noExchange,
                 .folder = folder.Path(),
                 .failure = failure});
        };
        const auto layOut = [&] {
            for (const auto& entry : fs::directory_iterator(folder.Path())) fs::remove_all(entry.path());
            for (const auto& entry : fs::directory_iterator(original.Path()))
                fs::copy_file(entry.path(), folder / entry.path().filename().string());
        };
        layOut();
        const Testing::SteppedRun whole = start(std::nullopt);
        ASSERT_EQ(whole.text, "5") << whole.output;
        for (std::size_t step = 0; step < whole.steps.size(); ++step) {
            for (const bool persistent : {false, true}) {
                SCOPED_TRACE(fmt::format("{}: EIO {} step {}, {}",
                                         noExchangeNorLink ? "without exchange or link"
                                         : noExchange      ? "without exchange"
                                                           : "on the temporary folder's disk",
                                         persistent ? "from" : "once at", step,
                                         whole.steps[step].Described()));
                layOut();
                const Testing::SteppedRun run =
                    start(Testing::StepFailure{.at = step, .error = EIO, .persistent = persistent});
                EXPECT_EQ(run.text, "5") << run.output;
                // A failure that passes is mended by the game itself; one that lasts, by the next start.
                if (!persistent) {
                    EXPECT_TRUE(logBesideItsFile());
                }
                EXPECT_EQ(start(std::nullopt).text, "5");
                EXPECT_TRUE(logBesideItsFile());
            }
        }
        // The move alone, where a failure that passes leaves it to put back what it moved.
        const auto move = [&](std::optional<Testing::StepFailure> failure) {
            return Testing::RunInSteps(
                [&] {
                    const SaveFolder saves(folder.Path());
                    std::error_code error;
                    return saves.MoveAside(folder / "preferences.db", error, "unreadable", true);
                },
                {.noExchangeNorLink = noExchangeNorLink,
                 .noExchange = noExchange,
                 .folder = folder.Path(),
                 .failure = failure});
        };
        layOut();
        const Testing::SteppedRun moved = move(std::nullopt);
        ASSERT_THAT(moved.text, testing::EndsWith("preferences.db.unreadable-1")) << moved.output;
        for (std::size_t step = 0; step < moved.steps.size(); ++step) {
            SCOPED_TRACE(
                fmt::format("moving alone: EIO once at step {}, {}", step, moved.steps[step].Described()));
            layOut();
            EXPECT_TRUE(move(Testing::StepFailure{.at = step, .error = EIO}).returned);
            EXPECT_TRUE(logBesideItsFile());
        }
    }
}

// Where a file system cannot exchange two names, the step reports failure, and only looks at what each name
// holds tell whether it was made. A look that fails once for a moment's trouble leaves no move undecided:
// the save is moved, with the empty file in its place, or left where it was, with nothing beside it.
TEST(SaveFolder, AMoveAsideWhoseLookFailsOnceForAMomentsTroubleIsMadeOrUndoneNeverLeftUndecided) {
    if (!Testing::FileSystemStepsAvailable()) GTEST_SKIP() << Testing::WhyNoFileSystemSteps();
    const TemporaryFolder folder;
    const std::string garbage(3000, '\x9c');
    const std::map<std::string, std::string> moved = {{"preferences.db", ""},
                                                      {"preferences.db.unreadable-1", garbage}},
                                             left = {{"preferences.db", garbage}};
    for (const bool noExchangeNorLink : {false, true}) {
        const auto move = [&](std::optional<Testing::StepFailure> failure) {
            for (const auto& entry : fs::directory_iterator(folder.Path())) fs::remove_all(entry.path());
            folder.Write("preferences.db", garbage);
            return Testing::RunInSteps(
                [&] {
                    const SaveFolder saves(folder.Path());
                    std::error_code error;
                    const std::string aside =
                        saves.MoveAside(folder / "preferences.db", error, "unreadable", true);
                    return fmt::format("{} {}", fs::path(aside).filename().string(), error.value());
                },
                {.noExchangeNorLink = noExchangeNorLink,
                 .noExchange = !noExchangeNorLink,
                 .folder = folder.Path(),
                 .failure = failure,
                 .looks = true});
        };
        const Testing::SteppedRun whole = move(std::nullopt);
        ASSERT_EQ(whole.text, "preferences.db.unreadable-1 0") << whole.output;
        for (std::size_t step = 0; step < whole.steps.size(); ++step) {
            if (whole.steps[step].kind != Testing::Step::Kind::Look) continue;
            SCOPED_TRACE(fmt::format("{}: EIO once at step {}, {}",
                                     noExchangeNorLink ? "without exchange or link" : "without exchange",
                                     step, whole.steps[step].Described()));
            const Testing::SteppedRun run = move(Testing::StepFailure{.at = step, .error = EIO});
            ASSERT_TRUE(run.returned) << run.text;
            std::map<std::string, std::string> kept = Contents(folder.Path());
            kept.erase("preferences.lock");
            const bool done = run.text == "preferences.db.unreadable-1 0" && kept == moved;
            const bool undone = run.text.starts_with(" ") && run.text != " 0" && kept == left;
            EXPECT_TRUE(done || undone) << run.text << ":" << Names(folder.Path()) << "\n"
                                        << Testing::Listing(run.steps);
        }
    }
}

/// Lays the folder out afresh as the original is.
void LayOut(const TemporaryFolder& original, const TemporaryFolder& folder) {
    for (const auto& entry : fs::directory_iterator(folder.Path())) fs::remove_all(entry.path());
    for (const auto& entry : fs::directory_iterator(original.Path()))
        fs::copy(entry.path(), folder / entry.path().filename().string(), fs::copy_options::recursive);
}

TEST(SaveFolder, EachReaderOfTheSavePausesBetweenItsTries) {
    if (!Testing::FileSystemStepsAvailable()) GTEST_SKIP() << Testing::WhyNoFileSystemSteps();
    using Call = Testing::Step::Kind;
    struct Case {
        const char* name;
        std::function<void(const TemporaryFolder& folder)> make;
        Call kind;              ///< Of the call that fails.
        const char* file;       ///< That it reads or looks at.
        bool readAgain = true;  ///< A call that fails once is made again after a pause.
    };
    const auto save = [](const TemporaryFolder& folder) { Preferences(folder.Path()).SetInt("level", 5); };
    const auto besideItsCopy = [&](const TemporaryFolder& folder, const char* name, std::string_view bytes) {
        save(folder);
        fs::rename(folder / "preferences.db", folder / "preferences.db.last-good");
        folder.Write(name, bytes);
    };
    const Case cases[] = {
        {"a look at the save", save, Call::Look, "preferences.db"},
        // Where its first way fails, the save is read at once in a second, which needs no working files.
        {"a read of the save", save, Call::Read, "preferences.db", false},
        {"a read of the copy",
         [&](const TemporaryFolder& folder) {
             besideItsCopy(folder, "preferences.db", std::string(3000, '\x9c'));
         },
         Call::Read, "preferences.db.last-good"},
        {"a read of what names a moved save's place",
         [&](const TemporaryFolder& folder) {
             besideItsCopy(folder, "preferences.db.unreadable-1", std::string(3000, '\x9c'));
             folder.Write("preferences.db.moving", "");
         },
         Call::Read, "preferences.db.moving"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const TemporaryFolder original, folder;
        test.make(original);
        struct Start {
            std::string found;  ///< The level, or that the start refused to begin.
            long pauses = -1;   ///< How many pauses it took.
            Testing::SteppedRun run;
        };
        const auto start = [&](std::optional<Testing::StepFailure> failure) {
            LayOut(original, folder);
            Start result{.run = Testing::RunInSteps(
                             [&] {
                                 const auto began = std::chrono::steady_clock::now();
                                 std::optional<Preferences> preferences;
                                 try {
                                     preferences.emplace(folder.Path(), Brisk);
                                 } catch (const IoError&) {
                                 }
                                 const auto took = std::chrono::steady_clock::now() - began;
                                 return fmt::format(
                                     "{} {}",
                                     preferences ? std::to_string(preferences->GetInt("level")) : "refused",
                                     took / ReadTrouble::Pause);
                             },
                             {.folder = folder.Path(),
                              .failure = failure,
                              .opensAndReads = true,
                              .looks = test.kind == Call::Look})};
            std::istringstream(result.run.text) >> result.found >> result.pauses;
            return result;
        };
        const Start whole = start(std::nullopt);
        ASSERT_EQ(whole.found, "5") << whole.run.text << "\n" << whole.run.output;
        const auto call = std::ranges::find_if(whole.run.steps, [&](const Testing::Step& step) {
            return step.kind == test.kind && step.what == test.file;
        });
        ASSERT_NE(call, whole.run.steps.end()) << Testing::Listing(whole.run.steps);
        const std::size_t at = call - whole.run.steps.begin();
        // Once, the call is made again after a pause; from then on, the start stops after a pause between
        // each two of its tries.
        const Start once = start(Testing::StepFailure{.at = at, .error = EIO});
        EXPECT_EQ(once.found, "5") << once.run.text << "\n" << once.run.output;
        EXPECT_GE(once.pauses, test.readAgain ? 1 : 0) << Testing::Listing(once.run.steps);
        const Start lasting = start(Testing::StepFailure{.at = at, .error = EIO, .persistent = true});
        EXPECT_EQ(lasting.found, "refused") << lasting.run.text << "\n" << lasting.run.output;
        EXPECT_GE(lasting.pauses, ReadTrouble::Attempts - 1) << Testing::Listing(lasting.run.steps);
    }
}

TEST(SaveFolder, AFolderInTheLogsPlaceIsAVerdictOnTheSaveThoughTheDiskFailsItsOpen) {
    if (!Testing::FileSystemStepsAvailable()) GTEST_SKIP() << Testing::WhyNoFileSystemSteps();
    // From the open of the log on, every open fails with EIO, so that SQLite's errno tells of a moment's
    // trouble; but what stands in the log's place can never be read as one. There is no copy, whose reads
    // would fail too.
    const TemporaryFolder original, folder;
    Preferences(original.Path()).SetInt("level", 5);
    original.Write("preferences.db-wal/notes", "what the player keeps there");
    const auto start = [&](std::optional<Testing::StepFailure> failure) {
        LayOut(original, folder);
        return Testing::RunInSteps(
            [&] {
                try {
                    return std::string(Preferences(folder.Path(), Brisk).HasKey("level") ? "played" : "anew");
                } catch (const IoError& error) {
                    return std::string("refused: ") + error.what();
                }
            },
            {.folder = folder.Path(), .failure = failure, .opensAndReads = true});
    };
    const Testing::SteppedRun whole = start(std::nullopt);
    ASSERT_EQ(whole.text, "anew") << whole.output;
    const auto open = std::ranges::find_if(whole.steps, [](const Testing::Step& step) {
        return step.kind == Testing::Step::Kind::Open && step.what == "preferences.db-wal";
    });
    ASSERT_NE(open, whole.steps.end()) << Testing::Listing(whole.steps);
    const Testing::SteppedRun run = start(Testing::StepFailure{
        .at = static_cast<std::size_t>(open - whole.steps.begin()), .error = EIO, .persistent = true});
    EXPECT_EQ(run.text, "anew") << run.output << Testing::Listing(run.steps);
    EXPECT_TRUE(folder.Read("preferences.db.unreadable-1") == original.Read("preferences.db"))
        << Names(folder.Path());
    EXPECT_EQ(folder.Read("preferences.db.unreadable-1-wal/notes"), "what the player keeps there");
}

TEST(SaveFolder, ASoundSaveWhoseOpensSayItIsGoneIsNoVerdictWhileTheLooksFindIt) {
    if (!Testing::FileSystemStepsAvailable()) GTEST_SKIP() << Testing::WhyNoFileSystemSteps();
    // From the save's first open on, every open says that there is no such file, which SQLite then tells; but
    // the looks find the save where it was, sound, so its errno is no verdict on it.
    const TemporaryFolder original, folder;
    Preferences(original.Path()).SetInt("level", 5);
    const auto start = [&](std::optional<Testing::StepFailure> failure) {
        LayOut(original, folder);
        return Testing::RunInSteps(
            [&] {
                try {
                    return std::to_string(Preferences(folder.Path(), Brisk).GetInt("level"));
                } catch (const ReadMustWait&) {
                    return std::string("waits");
                } catch (const IoError& error) {
                    return std::string("refused: ") + error.what();
                }
            },
            {.folder = folder.Path(), .failure = failure, .opensAndReads = true});
    };
    const Testing::SteppedRun whole = start(std::nullopt);
    ASSERT_EQ(whole.text, "5") << whole.output;
    const auto open = std::ranges::find_if(whole.steps, [](const Testing::Step& step) {
        return step.kind == Testing::Step::Kind::Open && step.what == "preferences.db";
    });
    ASSERT_NE(open, whole.steps.end()) << Testing::Listing(whole.steps);
    const Testing::SteppedRun run = start(Testing::StepFailure{
        .at = static_cast<std::size_t>(open - whole.steps.begin()), .error = ENOENT, .persistent = true});
    EXPECT_EQ(run.text, "waits") << run.output << Testing::Listing(run.steps);
    EXPECT_TRUE(folder.Read("preferences.db") == original.Read("preferences.db")) << Names(folder.Path());
    EXPECT_FALSE(fs::exists(folder / "preferences.db.unreadable-1")) << Names(folder.Path());
}

TEST(SaveFolder, ALogThatCannotBeReadWhereNoIndexMayBeMadeIsNoReasonToWaitForEver) {
    std::optional<std::string> unrefusable;
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.name);
        const TemporaryFolder folder;
        Preferences(folder.Path()).SetInt("level", 5);
        Preferences(folder.Path()).SetInt("level", 6);  // This start copies level 5.
        ASSERT_TRUE(LeaveInTheLog(folder.Path(), 9));
        // SQLite reads a log only through its index, which cannot be made here.
        fs::remove(folder / "preferences.db-shm");
        const AnotherUser player(folder.Path());
        std::optional<Testing::Mount> mount = refusal.impose(folder.Path());
        if (const auto why = Unrefusable(refusal, mount)) {
            unrefusable = why;
            continue;
        }
        const auto before = Contents(folder.Path());
        CaptureStderr();
        const Attempt attempt = TryToSave(folder.Path(), 10, refusal.mounted && !mount);
        GetCapturedStderr();
        // The save is played, with its log where SQLite can read that without an index, as before.
        EXPECT_THAT(attempt.level, testing::AnyOf(6, 9));
        EXPECT_FALSE(attempt.saved);
        EXPECT_EQ(Contents(folder.Path()), before);
        Lift(mount, folder.Path());
    }
    if (unrefusable) GTEST_SKIP() << *unrefusable;
}

}  // namespace
}  // namespace Engine
