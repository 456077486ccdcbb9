/*
 * Tests the desktop versions of the platform's services: prices, delayed replies, remote
 * configuration, journals, the store ledger, the device id, links and notifications. Much of it
 * concerns what happens when a file is broken, unreadable or replaced by something else, so the
 * fixture keeps its storage on disk and the tests look at the real files afterwards. Calls that
 * could block for good, or that need a player's limited rights, run in a forked child through
 * InAChild. Failing reads are produced with RunInSteps: a clean run finds the number of the read,
 * and a later run makes that step fail.
 */
#include <fcntl.h>
#include <fmt/core.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <random>
#include <thread>

#include "engine/object/Clock.h"
#include "engine/storage/ReadTrouble.h"
#include "platform/desktop/LocalFiles.h"
#include "platform/notifications/GameNotificationsManager.h"
#include "support/engine/FileSystemSteps.h"
#include "support/engine/ReadErrors.h"
#include "support/platform/PlatformTest.h"

namespace Platform {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Key;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;
namespace Files = std::filesystem;

class DesktopTest : public PlatformTest {
protected:
    // The tests compare files by path and restart the runtime over them, so they need storage on
    // disk.
    DesktopTest() : PlatformTest(Storage::OnDisk) {}
};

// Root may read and write any file, so where a test needs a player's limits it plays as nobody.
constexpr uid_t Nobody = 65534;

/// How a call went in a child process: "true" or "false" as it answered, or "waited" where it had not ended
/// ten seconds later, as on a pipe that nobody opens, and was killed; and what it wrote to standard error.
/// With `asPlayer`, a child of root plays as nobody.
struct ChildRun {
    std::string answer;
    std::string said;
};

// The child works on a copy of this process's memory, so nothing that `call` changes in captured
// variables comes back. Its exit code carries the answer, and a file in the scratch folder carries
// what it wrote to standard error.
ChildRun InAChild(const std::function<bool()>& call, bool asPlayer = false) {
    const Testing::TemporaryFolder scratch;
    const std::string said = scratch / "said";
    const pid_t child = fork();
    if (child == 0) {
        // Opened while the child may still be root, as nobody may have no right to create a file
        // in the scratch folder. An open descriptor goes on working after the change of user. The
        // copy that dup2 makes does not inherit O_CLOEXEC.
        const int file = open(said.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        // Code 3 keeps a failed preparation apart from the answers 0 and 1; it comes out as "ended
        // otherwise".
        if (file < 0 || dup2(file, STDERR_FILENO) < 0) _exit(3);
        // The order matters: groups and group id have to change while the process is still root,
        // since after setuid it no longer may. For root, setuid also replaces the saved id, so the
        // child cannot turn back.
        if (asPlayer && geteuid() == 0 &&
            (setgroups(0, nullptr) != 0 || setgid(Nobody) != 0 || setuid(Nobody) != 0))
            _exit(3);
        // _exit skips destructors and exit handlers, so the child neither removes the scratch
        // folder that the parent still has to read nor flushes output buffered before the fork a
        // second time.
        _exit(call() ? 0 : 1);
    }
    int status = 0;
    bool ended = false;
    // A thousand waits of 10 ms make the ten seconds. With WNOHANG, waitpid returns 0 while the
    // child still runs, so the loop goes on until it returns the child's own id.
    for (int wait = 0; wait < 1000 && !ended; ++wait) {
        ended = waitpid(child, &status, WNOHANG) == child;
        if (!ended) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (!ended) {
        // Once killed, the child is certain to end, so this waitpid may block; it keeps a zombie
        // from staying behind. `ended` remains false, which is why the answer is "waited" whatever
        // the status says.
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
    }
    const char* answer = !ended                                          ? "waited"
                         : WIFEXITED(status) && WEXITSTATUS(status) == 0 ? "true"
                         : WIFEXITED(status) && WEXITSTATUS(status) == 1 ? "false"
                                                                         : "ended otherwise";
    return {answer, scratch.Read("said")};
}

// MatchesRegex has to match the whole text, so exactly sixteen lower-case hexadecimal digits pass,
// with nothing before or after them.
bool IsDeviceId(const std::string& id) {
    return testing::Value(id, testing::MatchesRegex("[0-9a-f]{16}"));
}

// lstat looks at the name itself, so a link to a regular file does not count as one.
bool IsRegularFile(const std::string& path) {
    struct stat status {};
    return lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

/// The bytes that this process has read so far, from files, pipes and all.
std::optional<long long> BytesRead() {
    const auto io = ReadLocalFile("/proc/self/io");
    // The label "rchar: " is seven characters long, hence the 7 below, and stoll stops at the end
    // of the line's number. Reading this file adds to the count too, so callers must leave room
    // for that. Without the file or the label there is no count.
    const std::size_t at = io ? io->find("rchar: ") : std::string::npos;
    if (at == std::string::npos) return std::nullopt;
    return std::stoll(io->substr(at + 7));
}

TEST(PriceTest, IsExact) {
    EXPECT_EQ(Price::Parse("19.99").MinorUnits(), 1999);
    // Minor units are cut off, not rounded: 0.995 gives 99. The full value is kept all the same,
    // as its text shows.
    EXPECT_EQ(Price::Parse("0.995").MinorUnits(), 99);
    EXPECT_EQ(Price::Parse("0.995").ToString(), "0.995");
    EXPECT_EQ(Price::Parse("5").ToString(), "5.00");
    EXPECT_LT(Price::Parse("4.99"), Price::Parse("5"));
    // Refused are an empty text, a sign, a comma, an exponent, a second point, seven decimals and
    // too long a whole number.
    for (const char* text : {"", "-1", "1,50", "1e3", "1.2.3", "0.1234567", "9999999999999"}) {
        EXPECT_THROW(Price::Parse(text), Engine::FormatError) << text;
    }
}

TEST_F(DesktopTest, RepliesKeepTheirOrderWhenLateOrStalled) {
    Replies& replies = StandIns().launchLinks.replies;
    std::vector<int> arrived;
    // A reply takes its delay when it is sent: the first keeps its 3 frames though the field is
    // lowered to 1 for the second.
    replies.delayFrames = 3;
    replies.Send([&] { arrived.push_back(1); });
    replies.delayFrames = 1;
    replies.Send([&] {
        arrived.push_back(2);
        replies.Send([&] { arrived.push_back(3); });
    });
    // After two frames the second reply is due but the first is not, and the second waits behind
    // it.
    RunFrames(2);
    replies.Stall();
    RunFrames(5);
    EXPECT_THAT(arrived, IsEmpty());
    replies.Resume();
    // One frame after the stall both overdue replies arrive. The third was sent from within the
    // second and has its own delay of 1, so it takes another frame.
    RunFrames(1);
    EXPECT_THAT(arrived, ElementsAre(1, 2));
    RunFrames(1);
    EXPECT_THAT(arrived, ElementsAre(1, 2, 3));
}

TEST_F(DesktopTest, RemoteConfigurationIsReadyOnTheNextFrameWithOrWithoutItsFile) {
    auto& configuration = StandIns().remoteConfiguration;
    int updates = 0;
    configuration.Updated.Add([&] { ++updates; });
    // This sets off the first fetch. There is no file yet, but Updated is still raised, which is
    // why `updates` reaches 2 after the single Fetch further down.
    StandIns().gameplayAnalytics.Initialise();
    EXPECT_FALSE(configuration.Ready());
    RunFrames(1);
    EXPECT_TRUE(configuration.Ready());
    EXPECT_EQ(configuration.Content(), "");

    WriteLocalFile(GetRuntime().DataFolder() + "/remote-config.json",
                   R"({"text":"a","number":90,"none":null})");
    configuration.Fetch();
    RunFrames(1);
    EXPECT_EQ(updates, 2);
    // Values come out as text, so the number 90 becomes "90", and a null counts as no value at
    // all.
    EXPECT_EQ(configuration.Value("text"), "a");
    EXPECT_EQ(configuration.Value("number"), "90");
    EXPECT_EQ(configuration.Value("none"), std::nullopt);
}

TEST_F(DesktopTest, NothingIsRecordedWhileCollectionIsOff) {
    Attribution& attribution = StandIns().attribution;
    attribution.Initialise();
    // Initialising alone does not start the collection; the event is recorded only after the
    // opt-in and the resume.
    attribution.LogEvent("before", {});
    attribution.OptInToTracking();
    attribution.ResumeTracking();
    // The byte 0xff is not valid UTF-8. An event with such a value must still reach the journal.
    attribution.LogEvent("during", {{"broken text", "\xff"}});
    attribution.StopTracking();
    attribution.LogEvent("after", {});
    const auto records = JournalOf("attribution");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]["event"], "during");
}

TEST_F(DesktopTest, TheJournalIsBoundedAndSurvivesAFullDisk) {
    const std::string path = TemporaryFolder() + "/small.jsonl";
    AnalyticsJournal journal(path, 500);
    // A hundred entries are far more than 500 bytes hold, so the journal moves older ones to ".1"
    // and goes on in a new file. Both stay within the limit, and the newest entry, index 99, ends
    // the current file.
    for (int i = 0; i < 100; ++i) journal.Write("service", "event", {{"index", i}});
    EXPECT_LE(Files::file_size(path), 500u);
    EXPECT_LE(Files::file_size(path + ".1"), 500u);
    EXPECT_THAT(ReadLocalFile(path).value(), testing::EndsWith("{\"index\":99}}\n"));

    // Writes to /dev/full fail for lack of space, and the path after it leads through a regular
    // file, so it cannot be opened. Nothing is expected of either but that the call returns
    // without throwing.
    Files::create_symlink("/dev/full", path + ".full");
    AnalyticsJournal(path + ".full").Write("service", "event", {});
    AnalyticsJournal(path + "/no/folder").Write("service", "event", {});
}

TEST_F(DesktopTest, TheDeviceIdLastsAndEachUnreadableLedgerIsKept) {
    const std::string id = StandIns().device.DeviceId();
    Restart();
    EXPECT_EQ(StandIns().device.DeviceId(), id);

    // An older game's broken ledger, under the name that it was given then, and a name that is taken.
    const std::string path = GetRuntime().DataFolder() + "/store.json";
    WriteLocalFile(path + ".unreadable", "broken long ago");
    WriteLocalFile(path + ".unreadable-2", "taken");
    // The first is no JSON at all; the second is JSON whose values have the wrong types. Both
    // count as unreadable.
    const std::string broken[] = {"garbage", R"({"count": "many", "charges": [1]})"};
    CaptureStderr();
    // The first round finds -1 free. The second finds -1 and -2 taken and moves on to -3, so no
    // earlier file is overwritten. Each round also charges, which shows that a new ledger has
    // begun.
    for (const std::string& bytes : broken) {
        WriteLocalFile(path, bytes);
        StoreLedger ledger(path);
        ledger.Load();
        EXPECT_TRUE(ledger.Charge("gems"));
    }
    const std::string said = GetCapturedStderr();
    EXPECT_EQ(ReadLocalFile(path + ".unreadable"), "broken long ago");
    EXPECT_EQ(ReadLocalFile(path + ".unreadable-1"), broken[0]);
    EXPECT_EQ(ReadLocalFile(path + ".unreadable-2"), "taken");
    EXPECT_EQ(ReadLocalFile(path + ".unreadable-3"), broken[1]);
    EXPECT_THAT(said, HasSubstr("Cannot read " + path + " (it is not the store's record). It was moved to " +
                                path + ".unreadable-3"));
}

TEST_F(DesktopTest,
       WhatStandsInTheLedgersPlaceAndIsNoFileThePlayerMayReadIsMovedAsideAndTheStoreGoesOnSelling) {
    // `make` puts the obstacle at the ledger's path, `kept` looks at the name it was moved to and
    // tells whether its content survived, and `reason` is the system's text for the error expected
    // in the message.
    struct Case {
        const char* name;
        std::function<void(const std::string& path)> make;
        std::function<bool(const std::string& aside)> kept;
        const char* reason;
    };
    const std::string record = R"({"count": 4, "charges": {"noads": "1-4"}})";
    const Case cases[] = {
        {"a folder",
         [](const std::string& path) {
             Files::create_directory(path);
             WriteLocalFile(path + "/inside", "kept");
         },
         [](const std::string& aside) { return ReadLocalFile(aside + "/inside") == "kept"; },
         "Is a directory"},
        {"a loop of links", [](const std::string& path) { Files::create_symlink("store.json", path); },
         [](const std::string& aside) {
             // read_symlink reads the link itself and does not follow it, so the loop does no harm
             // here. With an error code given, a missing link yields an empty path and not an
             // exception.
             std::error_code none;
             return Files::read_symlink(aside, none) == "store.json";
         },
         "Too many levels of symbolic links"},
        {"a record that the player may not read",
         [&](const std::string& path) {
             WriteLocalFile(path, record);
             Files::permissions(path, Files::perms::none);
         },
         [&](const std::string& aside) {
             // The file still has no permissions after the move, so reading has to be allowed
             // before its bytes can be compared.
             Files::permissions(aside, Files::perms::owner_read);
             return ReadLocalFile(aside) == record;
         },
         "Permission denied"},
    };
    // Root may read any file, so it plays as nobody, who owns the folder and what it holds.
    constexpr uid_t nobody = 65534;
    const bool root = geteuid() == 0;
    for (const Case& bad : cases) {
        SCOPED_TRACE(bad.name);
        const Testing::TemporaryFolder folder;
        const std::string path = folder / "store.json";
        bad.make(path);
        // lchown changes a link and not what it points to, which matters for the looping link. The
        // folder needs the new owner as well, because renaming a file in it takes write permission
        // on the folder.
        if (root) {
            for (const auto& entry : Files::recursive_directory_iterator(folder.Path()))
                EXPECT_EQ(lchown(entry.path().c_str(), nobody, nobody), 0);
            EXPECT_EQ(chown(folder.Path().c_str(), nobody, nobody), 0);
            // seteuid leaves the saved id at root, so this process can turn back below. InAChild
            // uses setuid, which would be final.
            if (seteuid(nobody) != 0) ADD_FAILURE() << "Cannot give up root";
        }
        CaptureStderr();
        StoreLedger ledger(path);
        // The results are held in variables and checked after root is restored, so the checks and
        // the clean-up do not run as nobody.
        const bool loaded = ledger.Load();
        const bool charged = ledger.Charge("gems");
        const std::string said = GetCapturedStderr();
        if (root && seteuid(0) != 0) ADD_FAILURE() << "Cannot become root again";
        EXPECT_TRUE(loaded);
        EXPECT_TRUE(charged);
        EXPECT_THAT(said,
                    HasSubstr(fmt::format("Cannot read {} ({}). It was moved to {}.unreadable-1, and the "
                                          "store begins a new record.",
                                          path, bad.reason, path)));
        // Counting starts at -1 although the name without a number is free in this new folder.
        EXPECT_TRUE(bad.kept(path + ".unreadable-1"));
        EXPECT_THAT(ReadLocalFile(path).value_or(""), HasSubstr("gems"));
    }
}

TEST_F(DesktopTest, ALedgerWhoseReadFailsIsReadAgainAfterAPauseAndLeftAsItIsWhileItFails) {
    if (!Testing::FileSystemStepsAvailable()) GTEST_SKIP() << Testing::WhyNoFileSystemSteps();
    const std::string folder = TemporaryFolder() + "/ledger", path = folder + "/store.json";
    Files::create_directory(folder);
    const std::string record = R"({"count": 4, "charges": {"noads": "1-4"}})";
    // Whether it loads, whether it charges, and how many pauses the loading took.
    const auto run = [&](std::optional<Testing::StepFailure> failure) {
        for (const auto& entry : Files::directory_iterator(folder)) Files::remove_all(entry.path());
        WriteLocalFile(path, record);
        return Testing::RunInSteps(
            [&] {
                StoreLedger ledger(path);
                const auto began = std::chrono::steady_clock::now();
                const bool loaded = ledger.Load();
                // Taken before the charge, so that only the loading is timed. Dividing one
                // duration by another drops the fraction and leaves the whole number of pauses: 0
                // for an undisturbed load.
                const auto took = std::chrono::steady_clock::now() - began;
                return fmt::format("{} {} {}", loaded, ledger.Charge("gems"),
                                   took / Engine::ReadTrouble::Pause);
            },
            {.folder = folder, .failure = failure, .opensAndReads = true});
    };
    const Testing::SteppedRun whole = run(std::nullopt);
    EXPECT_EQ(whole.text, "true true 0") << whole.output;
    // Matches reads of the ledger itself and passes over other steps and other files. It serves to
    // find the read that is to fail and to count the attempts.
    const auto readOfTheLedger = [](const Testing::Step& step) {
        return step.what == "store.json" && step.kind == Testing::Step::Kind::Read;
    };
    const auto read = std::ranges::find_if(whole.steps, readOfTheLedger);
    ASSERT_NE(read, whole.steps.end()) << Testing::Listing(whole.steps);
    const std::size_t at = read - whole.steps.begin();

    // One failed read costs one pause, and the next attempt succeeds. The record's count was 4, so
    // the new charge ends in -5, which shows that the old record was continued and not replaced.
    const Testing::SteppedRun once = run(Testing::StepFailure{.at = at, .error = EIO});
    EXPECT_EQ(once.text, "true true 1") << once.output << Testing::Listing(once.steps);
    EXPECT_THAT(ReadLocalFile(path).value(), AllOf(HasSubstr("noads"), HasSubstr("-5\"")));

    // With the error lasting, the ledger gives up after its last attempt, two pauses in all. It
    // must then refuse to charge, as writing a new record would wipe out the charges it could not
    // read.
    const Testing::SteppedRun persistent =
        run(Testing::StepFailure{.at = at, .error = EIO, .persistent = true});
    EXPECT_EQ(persistent.text, "false false 2") << persistent.output << Testing::Listing(persistent.steps);
    EXPECT_EQ(std::ranges::count_if(persistent.steps, readOfTheLedger), Engine::ReadTrouble::Attempts);
    EXPECT_THAT(persistent.output, HasSubstr("Cannot read " + path +
                                             " (Input/output error). It is left as it is, and the store "
                                             "charges nothing until it can be read."));
    // Left as it is means both that the bytes are unchanged and that nothing was moved aside.
    EXPECT_EQ(ReadLocalFile(path), record);
    EXPECT_FALSE(Files::exists(path + ".unreadable-1"));
    // Once the disk reads again, so does the ledger, with all that it held.
    StoreLedger ledger(path);
    EXPECT_TRUE(ledger.Load());
    EXPECT_TRUE(ledger.Charged("noads"));

    // The ledger takes each error as the save does.
    for (const Testing::ReadError& trouble : Testing::ReadErrors()) {
        // Errors are tried as a single failure and as a lasting one, the latter only where the
        // error can last. That gives three outcomes: trouble that passes is read through, trouble
        // that passes but lasts stops the charging, and anything else has the record moved aside.
        for (const bool persistent : {false, true}) {
            if (persistent && !trouble.mayLast) continue;
            SCOPED_TRACE(
                fmt::format("{} {}", strerrorname_np(trouble.error), persistent ? "from then on" : "once"));
            const Testing::SteppedRun failed =
                run(Testing::StepFailure{.at = at, .error = trouble.error, .persistent = persistent});
            const std::string told = failed.output + Testing::Listing(failed.steps);
            if (trouble.passes && !persistent) {
                // The number of pauses is left open here, because the text is compared only up to
                // the two answers.
                EXPECT_THAT(failed.text, testing::StartsWith("true true")) << told;
                EXPECT_THAT(ReadLocalFile(path).value_or(""), AllOf(HasSubstr("noads"), HasSubstr("-5\"")))
                    << told;
            } else if (trouble.passes) {
                EXPECT_EQ(failed.text, "false false 2") << told;
                EXPECT_EQ(ReadLocalFile(path), record);
            } else {
                // One that the rule names neither way is a verdict on the record, as on the save: it is moved
                // aside with its bytes, and the store goes on selling.
                EXPECT_THAT(failed.text, testing::StartsWith("true true")) << told;
                EXPECT_THAT(failed.output, HasSubstr("It was moved to " + path +
                                                     ".unreadable-1, and the store begins a new record."));
                // The name ends in -1 for each such error, since `run` empties the folder
                // beforehand.
                EXPECT_EQ(ReadLocalFile(path + ".unreadable-1"), record);
                EXPECT_THAT(ReadLocalFile(path).value_or(""), HasSubstr("gems"));
                // The check after this chain expects that nothing was moved aside, which does not
                // hold for this outcome.
                continue;
            }
            EXPECT_FALSE(Files::exists(path + ".unreadable-1"));
        }
    }
}

TEST_F(DesktopTest, ALedgerWhoseReadFailsForAReasonThatTheRuleDoesNotNameIsMovedAsideAsTheSaveWouldBe) {
    if (!Testing::FileSystemStepsAvailable()) GTEST_SKIP() << Testing::WhyNoFileSystemSteps();
    const std::string folder = TemporaryFolder() + "/ledger", path = folder + "/store.json";
    Files::create_directory(folder);
    const std::string record = R"({"count": 4, "charges": {"noads": "1-4"}})";
    WriteLocalFile(path, record);
    // Loads without charging, so the clean run leaves the record as it was and one WriteLocalFile
    // serves both runs. The second answer tells whether the old charge is still known.
    const auto load = [&](std::optional<Testing::StepFailure> failure) {
        return Testing::RunInSteps(
            [&] {
                StoreLedger ledger(path);
                const bool loaded = ledger.Load();
                return fmt::format("{} {}", loaded, ledger.Charged("noads"));
            },
            {.folder = folder, .failure = failure, .opensAndReads = true});
    };
    const Testing::SteppedRun whole = load(std::nullopt);
    ASSERT_EQ(whole.text, "true true") << whole.output;
    const auto read = std::ranges::find_if(whole.steps, [](const Testing::Step& step) {
        return step.what == "store.json" && step.kind == Testing::Step::Kind::Read;
    });
    ASSERT_NE(read, whole.steps.end()) << Testing::Listing(whole.steps);
    // A value too large for its type: neither a moment's trouble nor one that the ledger names itself.
    const Testing::SteppedRun failed = load(
        Testing::StepFailure{.at = static_cast<std::size_t>(read - whole.steps.begin()), .error = EOVERFLOW});
    // The load succeeds, but with an empty new record: "noads" is no longer charged, and the old
    // bytes lie under the numbered name.
    EXPECT_EQ(failed.text, "true false") << failed.output;
    EXPECT_THAT(failed.output, HasSubstr(fmt::format("Cannot read {} ({}). It was moved to {}.unreadable-1",
                                                     path, std::strerror(EOVERFLOW), path)));
    EXPECT_EQ(ReadLocalFile(path + ".unreadable-1"), record);
}

TEST_F(DesktopTest, ALedgerThatCannotBeReadOrSetAsideIsLeftAsItWasAndNothingIsChargedOverIt) {
    // `untouched` checks the obstacle after the refused charge, and `mend` then puts a good record
    // in its place for the second half of the test.
    struct Case {
        const char* name;
        std::string file;
        std::function<void(const std::string& path)> make;
        std::function<bool(const std::string& path)> untouched;
        std::function<void(const std::string& path)> mend;
        std::string reason;
    };
    // What a good record holds, for when the file can be read again.
    const std::string record = R"({"count": 4, "charges": {"noads": "1-4"}})";
    const auto put = [&](const std::string& path) { WriteLocalFile(path, record); };
    // With the common limit of 255 bytes for a file name, 243 plus the 13 of ".unreadable-1" make
    // 256, one too many, while 243 plus the 4 of ".new" make 247 and fit. The failure is thus in
    // moving the old file aside and not in writing the new one.
    const Case cases[] = {
        // No name of its own fits beside a name of 243 bytes, though the draft of a new record would.
        {"garbage that cannot be moved aside", std::string(243, 'l'),
         [](const std::string& path) { WriteLocalFile(path, "garbage"); },
         [](const std::string& path) { return ReadLocalFile(path) == "garbage"; }, put,
         "(it is not the store's record), nor move it aside (File name too long)"},
        {"a folder that cannot be moved aside", std::string(243, 'l'),
         [](const std::string& path) {
             Files::create_directory(path);
             WriteLocalFile(path + "/inside", "kept");
         },
         [](const std::string& path) { return ReadLocalFile(path + "/inside") == "kept"; },
         [&](const std::string& path) {
             // The folder has to go first, as no file can be written under a name that a folder
             // holds.
             Files::remove_all(path);
             put(path);
         },
         "(Is a directory), nor move it aside (File name too long)"},
    };
    for (const Case& bad : cases) {
        SCOPED_TRACE(bad.name);
        const std::string path = TemporaryFolder() + "/" + bad.name + "/" + bad.file;
        Files::create_directories(Files::path(path).parent_path());
        bad.make(path);
        CaptureStderr();
        StoreLedger ledger(path);
        ledger.Load();
        // The draft's name would fit, so it is the ledger's own rule that stops this charge, and
        // not a failed write.
        EXPECT_FALSE(ledger.Charge("gems"));
        EXPECT_THAT(GetCapturedStderr(), HasSubstr("Cannot read " + path + " " + bad.reason));
        EXPECT_TRUE(bad.untouched(path));
        // This name has 243 plus 11 bytes, 254, and would fit. The ledger must not fall back on
        // it.
        EXPECT_FALSE(Files::exists(path + ".unreadable"));

        // Once it reads, the charges that it holds are kept with the new one.
        bad.mend(path);
        // The same ledger object is loaded again, so an earlier failure does not bar it for good.
        // The next number after the record's 4 is 5.
        ledger.Load();
        ASSERT_TRUE(ledger.Charge("gems"));
        EXPECT_TRUE(ledger.Charged("noads"));
        EXPECT_THAT(ReadLocalFile(path).value(), HasSubstr("-5\""));
    }
}

TEST_F(DesktopTest, APipeInThePlaceOfOneOfThePlatformsFilesIsNeverWaitedOnNorRead) {
    // `use` runs in a child, because opening a pipe for reading can block until somebody opens the
    // other end. `check` runs afterwards in this process and sees only the files and the child's
    // messages.
    struct Case {
        const char* file;
        std::function<bool(const std::string& path)> use;
        std::function<void(const std::string& path, const std::string& said)> check;
    };
    // lstat again, so that a link to a pipe is not taken for the pipe.
    const auto isPipe = [](const std::string& path) {
        struct stat status {};
        return lstat(path.c_str(), &status) == 0 && S_ISFIFO(status.st_mode);
    };
    const Case cases[] = {
        // The ledger moves it aside, as it moves a broken ledger.
        {"store.json",
         [](const std::string& path) {
             StoreLedger ledger(path);
             return ledger.Load() && ledger.Charge("gems");
         },
         [&](const std::string& path, const std::string& said) {
             EXPECT_TRUE(isPipe(path + ".unreadable-1"));
             EXPECT_THAT(said,
                         HasSubstr(fmt::format("Cannot read {} (Operation not supported). It was moved to "
                                               "{}.unreadable-1, and the store begins a new record.",
                                               path, path)));
             EXPECT_THAT(ReadLocalFile(path).value_or(""), HasSubstr("gems"));
         }},
        // The id takes it for none, and a new one replaces it.
        {"device-id",
         [](const std::string& path) {
             // The id has to be well formed and also be what the file now holds, so the pipe has
             // been replaced and not merely ignored.
             const std::string id = DesktopDevice(path).DeviceId();
             return IsDeviceId(id) && ReadLocalFile(path) == id;
         },
         [](const std::string& path, const std::string&) { EXPECT_TRUE(IsRegularFile(path)); }},
        // The remote settings take it for none, and leave it as it is.
        {"remote-config.json",
         [this](const std::string& path) {
             // The frame runs in the child's copy of the fixture and leaves this process's runtime
             // where it was.
             DesktopRemoteConfiguration configuration(path);
             configuration.Fetch();
             RunFrames(1);
             return configuration.Ready() && configuration.Content().empty();
         },
         [&](const std::string& path, const std::string&) { EXPECT_TRUE(isPipe(path)); }},
    };
    for (const Case& file : cases) {
        SCOPED_TRACE(file.file);
        const Testing::TemporaryFolder folder;
        const std::string path = folder / file.file;
        ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
        const ChildRun run = InAChild([&] { return file.use(path); });
        EXPECT_EQ(run.answer, "true") << run.said;
        // After any other answer the files are not in the state that the check is written for, so
        // it is left out.
        if (run.answer == "true") file.check(path, run.said);
    }
    // Nor is a link to a pipe a ledger, as a link to a folder is not: the link is moved aside.
    const Testing::TemporaryFolder folder, outside;
    const std::string path = folder / "store.json", pipe = outside / "pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    Files::create_symlink(pipe, path);
    // Takes the ledger's case by its position, so "store.json" has to stay first in the list.
    const ChildRun run = InAChild([&] { return cases[0].use(path); });
    EXPECT_EQ(run.answer, "true") << run.said;
    // The link itself was moved, with its target unchanged, and the pipe outside the folder is
    // still there.
    EXPECT_EQ(Files::read_symlink(path + ".unreadable-1"), pipe);
    EXPECT_TRUE(isPipe(pipe));
    EXPECT_THAT(ReadLocalFile(path).value_or(""), HasSubstr("gems"));
}

TEST_F(DesktopTest, WhatStandsAtADraftsNameIsMadeWayForAndNothingOutsideTheFolderIsWritten) {
    // `make` sets something up at the draft's name, partly with help from the second folder, and
    // `check` looks at what became of it. `leftByRoot` keeps the entry from being handed to the
    // player.
    struct Kind {
        const char* name;
        std::function<void(const std::string& draft, const std::string& outside)> make;
        std::function<void(const std::string& draft, const std::string& outside, const std::string& said)>
            check;
        bool leftByRoot = false;
    };
    // `write` makes the platform write the file and tells whether that went well; `written`
    // recognises the content in what was written.
    struct File {
        const char* name;
        std::function<bool(const std::string& path)> write;
        std::function<bool(const std::string& text)> written;
    };
    const Kind kinds[] = {
        {"a named pipe", [](const std::string& draft, const std::string&) { mkfifo(draft.c_str(), 0644); },
         [](const std::string&, const std::string&, const std::string&) {}},
        {"a link to a file outside the folder",
         [](const std::string& draft, const std::string& outside) {
             // Writing through the link would overwrite this file, so its text shows whether the
             // link was followed.
             WriteLocalFile(outside + "/kept", "the player's own");
             Files::create_symlink(outside + "/kept", draft);
         },
         [](const std::string&, const std::string& outside, const std::string&) {
             EXPECT_EQ(ReadLocalFile(outside + "/kept"), "the player's own");
         }},
        {"a link to no file, outside the folder",
         [](const std::string& draft, const std::string& outside) {
             Files::create_symlink(outside + "/made", draft);
         },
         [](const std::string&, const std::string& outside, const std::string&) {
             // symlink_status looks at the name itself, so anything created through the dangling
             // link would be found, whatever its kind.
             EXPECT_FALSE(Files::exists(Files::symlink_status(outside + "/made")));
         }},
        {"a folder",
         [](const std::string& draft, const std::string&) {
             Files::create_directory(draft);
             WriteLocalFile(draft + "/inside", "kept");
         },
         [](const std::string& draft, const std::string&, const std::string& said) {
             // A folder may hold something of the player's, so it is moved to a numbered name with
             // its contents and not deleted.
             EXPECT_EQ(ReadLocalFile(draft + ".in-the-way-1/inside"), "kept");
             EXPECT_THAT(said,
                         HasSubstr(fmt::format("A folder stood in the place of {}, which the game keeps "
                                               "for a file of its own. It was moved to {}.in-the-way-1.\n",
                                               draft, draft)));
         }},
        {"a file that the player may not write, left by a start as root",
         [](const std::string& draft, const std::string&) {
             // The player cannot write into this file but can still remove or replace it, as that
             // takes write permission on the folder, which the player owns.
             WriteLocalFile(draft, "left by root");
             Files::permissions(
                 draft, Files::perms::owner_read | Files::perms::group_read | Files::perms::others_read);
         },
         [](const std::string&, const std::string&, const std::string&) {}, true},
    };
    const File files[] = {
        {"store.json",
         [](const std::string& path) {
             StoreLedger ledger(path);
             return ledger.Load() && ledger.Charge("gems");
         },
         [](const std::string& text) { return text.find("gems") != std::string::npos; }},
        {"device-id",
         [](const std::string& path) {
             const std::string id = DesktopDevice(path).DeviceId();
             // The second object has nothing in memory from the first, so an equal id must have
             // come from the file.
             return IsDeviceId(id) && DesktopDevice(path).DeviceId() == id;
         },
         IsDeviceId},
    };
    const bool root = geteuid() == 0;
    // Each file is tried with each kind of obstacle, in fresh folders, so that no case meets the
    // remains of another.
    for (const File& file : files) {
        for (const Kind& kind : kinds) {
            SCOPED_TRACE(fmt::format("{} at {}.new", kind.name, file.name));
            const Testing::TemporaryFolder folder, outside;
            // The new content is written to the name with ".new" first and then takes the place of
            // the real file, so the obstacle stands at that name.
            const std::string path = folder / file.name, draft = path + ".new";
            kind.make(draft, outside.Path());
            // The player owns the folders and what they hold, but what root left.
            if (root) {
                for (const std::string& owned : {folder.Path(), outside.Path()}) {
                    EXPECT_EQ(chown(owned.c_str(), Nobody, Nobody), 0);
                    for (const auto& entry : Files::recursive_directory_iterator(owned)) {
                        // For a file left by root the first half is true and lchown is not called,
                        // so the file stays root's. The folder around it has already been given to
                        // the player.
                        EXPECT_TRUE(kind.leftByRoot || lchown(entry.path().c_str(), Nobody, Nobody) == 0);
                    }
                }
            }
            // Kinds that put no such file there give no value, and the comparison at the end then
            // requires that none has appeared.
            const auto before = ReadLocalFile(outside / "kept");
            // Run as nobody when the test is root, since root's rights would get past the
            // obstacles that depend on permissions.
            const ChildRun run = InAChild([&] { return file.write(path); }, true);
            EXPECT_EQ(run.answer, "true") << run.said;
            EXPECT_TRUE(IsRegularFile(path));
            EXPECT_TRUE(file.written(ReadLocalFile(path).value_or(""))) << ReadLocalFile(path).value_or("");
            // The status of the name itself is asked for, as following it would report a leftover
            // dangling link as absent.
            EXPECT_FALSE(Files::exists(Files::symlink_status(draft)));
            kind.check(draft, outside.Path(), run.said);
            EXPECT_EQ(ReadLocalFile(outside / "kept"), before);
        }
    }
}

TEST_F(DesktopTest, AnIdThatTheGameCouldNotHaveMadeIsNoneAndIsReadNoFurtherThanAnIdGoes) {
    // The fixed seed gives the same garbage on each run, so a failure can be repeated.
    std::mt19937 random(7);
    std::string garbage(3000, '\0');
    for (char& byte : garbage) byte = static_cast<char>(random());
    // The first case holds nothing but valid digits, so its length alone gives it away; the last
    // has the right length, and its capitals rule it out.
    const std::pair<const char*, std::string> cases[] = {
        {"50 MB of digits", std::string(50 << 20, 'a')},
        {"garbage", garbage},
        {"a digit too many", "0123456789abcdef0"},
        {"a digit too few", "0123456789abcde"},
        {"capitals", "0123456789ABCDEF"},
    };
    for (const auto& [name, contents] : cases) {
        SCOPED_TRACE(name);
        const Testing::TemporaryFolder folder;
        const std::string path = folder / "device-id";
        WriteLocalFile(path, contents);
        const auto began = BytesRead();
        const std::string id = DesktopDevice(path).DeviceId();
        const auto ended = BytesRead();
        EXPECT_TRUE(IsDeviceId(id)) << id.size() << " bytes: " << id.substr(0, 40);
        EXPECT_EQ(ReadLocalFile(path), id);
        // A second object reads back the replacement, so the new id is one that its own check
        // accepts.
        EXPECT_EQ(DesktopDevice(path).DeviceId(), id);
        // What it read besides the id was the count itself.
        if (began && ended) {
            // The long file has 52,428,800 bytes, so a limit of 16,384 shows that it was not read
            // to its end, with room for the count's own reading. Where the system gives no count,
            // this check is left out.
            EXPECT_LT(*ended - *began, 16384);
        }
    }
    const Testing::TemporaryFolder folder;
    WriteLocalFile(folder / "device-id", "0123456789abcdef");
    // A well-formed id is taken over as it stands, which shows that the cases above were refused
    // for their content.
    EXPECT_EQ(DesktopDevice(folder / "device-id").DeviceId(), "0123456789abcdef");
}

TEST_F(DesktopTest, OnlyWebAndMailLinksAreOpenedAndNoShellReadsThem) {
    const std::string program = TemporaryFolder() + "/opener";
    WriteLocalFile(program, "#!/bin/sh\nprintf '%s|' \"$@\" >> \"$0.log\"\n");
    Files::permissions(program, Files::perms::owner_all);
    DesktopUrlOpener opener(program);
    // A shell would run the part in brackets and end the command at the semicolon, so the link
    // would not arrive unchanged.
    const std::string link = "https://example.test/$(id) ;b";
    for (const std::string& url : {std::string("file:///etc/passwd"), std::string("--help"), link})
        opener.Open(url);

    // The opener runs as a program of its own, so its log may appear later. The loop waits for up
    // to 5000 sleeps of a millisecond and ends at the first content.
    for (int i = 0; i < 5000 && ReadLocalFile(program + ".log").value_or("").empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The whole log is compared, so it also shows that neither the file link nor the text that
    // looks like an option had been passed on by then.
    EXPECT_EQ(ReadLocalFile(program + ".log"), link + "|");
}

TEST_F(DesktopTest, NotificationsWaitForThePlayerToLeaveAndAreClearedOnTheirReturn) {
    const auto manager =
        Engine::SceneObject::Create("Notifications")->AddComponent<GameNotificationsManager>();
    manager->mode = {.queue = true, .clearOnForegrounding = true, .rescheduleAfterClearing = true};
    // Scheduling before Initialise is an error, not something that is queued for later.
    EXPECT_THROW(manager->ScheduleNotification({}), Engine::InvalidOperationError);
    manager->Initialise({NotificationChannel()});
    // The three differ in just what the return has to decide: the first falls due during the
    // absence, the second comes later and may be rescheduled, and the third comes later but may
    // not.
    for (const auto& [id, seconds, reschedule] : {std::tuple{1, 10, true}, {2, 100, true}, {3, 100, false}}) {
        LocalNotification notification;
        notification.id = id;
        notification.deliveryTime = StartUtc + seconds;
        manager->ScheduleNotification(notification)->reschedule = reschedule;
    }
    // A reference to the live list, so each check below sees its state at that moment. While the
    // player is in the game, the queue is kept back and this stays empty.
    const auto& scheduled = StandIns().notifications.scheduled;
    EXPECT_THAT(scheduled, IsEmpty());
    GetRuntime().SetPaused(true);
    EXPECT_THAT(scheduled, ElementsAre(Key(1), Key(2), Key(3)));

    // After 50 seconds the first, due at 10, has passed. The return clears what was scheduled, and
    // the next departure hands over only the second, due at 100, because the third is not marked
    // for rescheduling.
    Engine::Service<Engine::Clock>().Advance(50);
    GetRuntime().SetPaused(false);
    EXPECT_THAT(scheduled, IsEmpty());
    GetRuntime().SetPaused(true);
    EXPECT_THAT(scheduled, ElementsAre(Key(2)));

    // The second is still scheduled here, and with notifications switched off, quitting must not
    // leave it or add it again.
    manager->SetLocalNotificationsEnabled(false);
    GetRuntime().Quit();
    EXPECT_THAT(scheduled, IsEmpty());
}

}  // namespace
}  // namespace Platform
