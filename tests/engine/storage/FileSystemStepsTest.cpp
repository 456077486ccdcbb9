/*
 * Checks that RunInSteps numbers the file system calls a closure makes in a chosen folder, and can
 * stop before one, fail one, or make one and then fail it. The helpers perform a fixed series of
 * real calls and return errno values as text, which comes back as the run's text. The tests
 * compare that text, the recorded steps and what the folder holds afterwards. Step numbers begin
 * at 0 and depend on which kinds of call are counted, so the expected numbers hold only for the
 * exact order of calls in the helpers.
 */
#include "support/engine/FileSystemSteps.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/engine/TemporaryFolder.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
namespace fs = std::filesystem;

std::vector<std::string> Named(const SteppedRun& run) {
    std::vector<std::string> named;
    for (const Step& step : run.steps) named.push_back(step.what);
    return named;
}

// Has to be given the result straight from the call, because errno is only meaningful until
// another call changes it.
int ErrorOf(long result) {
    return result < 0 ? errno : 0;
}

// The braces at the callers matter: a braced list is evaluated from left to right, so the calls
// inside it happen in the order written and each errno is read before the next call. {0, EIO}
// becomes "0 5".
std::string Joined(std::initializer_list<int> errors) {
    std::string joined;
    for (const int error : errors) joined += (joined.empty() ? "" : " ") + std::to_string(error);
    return joined;
}

/// Makes, writes, syncs, empties, renames, links and removes as a save does, with writes to a pipe and to
/// standard error between, and tries openat2. It gives the error of openat2.
std::string Change(const TemporaryFolder& folder) {
    const int file = open((folder / "draft").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    int ends[2];
    if (file < 0 || pipe2(ends, O_CLOEXEC) != 0 || write(ends[1], "x", 1) != 1) return "no file or pipe";
    std::fprintf(stderr, "told");
    // The chain stops at the first call that fails and fixes the order of the steps: creating the
    // draft is step 0, then come write 1, fsync 2, ftruncate 3, rename 4, link 5, mkdir 6, chmod
    // 7, unlink 8 and rmdir 9. Closing is none. Cutting "saves" to 4 bytes leaves "save".
    const bool changed =
        write(file, "saves", 5) == 5 && fsync(file) == 0 && ftruncate(file, 4) == 0 && close(file) == 0 &&
        rename((folder / "draft").c_str(), (folder / "save").c_str()) == 0 &&
        link((folder / "save").c_str(), (folder / "other").c_str()) == 0 &&
        mkdir((folder / "inner").c_str(), 0755) == 0 && chmod((folder / "save").c_str(), 0600) == 0 &&
        unlink((folder / "other").c_str()) == 0 && rmdir((folder / "inner").c_str()) == 0;
    if (!changed) return "failed to change";
    const int read = open((folder / "save").c_str(), O_RDONLY | O_CLOEXEC);
    close(read);
    // The run is expected to answer ENOSYS, as a kernel without this call does.
    return std::to_string(ErrorOf(syscall(SYS_openat2, AT_FDCWD, (folder / "save").c_str(), nullptr, 0)));
}

TEST(FileSystemSteps, CountEachChangeInTurnAndStopBeforeTheOneTheyAreToldTo) {
    if (!FileSystemStepsAvailable()) GTEST_SKIP() << WhyNoFileSystemSteps();
    const TemporaryFolder folder;
    const StepOptions whole{.folder = folder.Path()};
    const SteppedRun run = RunInSteps([&] { return Change(folder); }, whole);
    ASSERT_TRUE(run.returned) << run.text;
    EXPECT_EQ(run.text, std::to_string(ENOSYS));
    EXPECT_FALSE(run.stopped);
    EXPECT_EQ(run.output, "told");
    EXPECT_THAT(Named(run), ElementsAre("draft", "draft", "draft", "draft", "draft -> save", "save -> other",
                                        "inner", "save", "other", "inner"))
        << Listing(run.steps);
    ASSERT_EQ(run.steps.size(), 10u);
    const std::vector<std::string> names = Named(run);
    EXPECT_EQ(run.steps[0].call, "openat(create)");
    // The C library may reach the kernel through rename, renameat or renameat2, depending on the
    // platform, so only the common part is compared.
    EXPECT_THAT(run.steps[4].call, HasSubstr("rename"));
    EXPECT_EQ(folder.Read("save"), "save");
    EXPECT_EQ(fs::status(folder / "save").permissions(), fs::perms(0600));

    struct Stop {
        std::size_t at;
        std::vector<std::string> files;  ///< What the folder holds after the stop.
        std::string draft;               ///< What the draft holds, if it is there.
    };
    // Stopping before step 1 leaves the draft created but empty; before 4, it is written and cut
    // to "save"; before 6, the rename and the link are done and the inner folder is not yet made.
    for (const Stop& stop :
         {Stop{0, {}}, Stop{1, {"draft"}, ""}, Stop{4, {"draft"}, "save"}, Stop{6, {"other", "save"}}}) {
        SCOPED_TRACE(stop.at);
        // Each stop can leave files behind, and the next run must start from an empty folder.
        fs::remove_all(folder.Path());
        fs::create_directory(folder.Path());
        const SteppedRun stopped =
            RunInSteps([&] { return Change(folder); }, {.stopAt = stop.at, .folder = folder.Path()});
        EXPECT_TRUE(stopped.stopped);
        EXPECT_FALSE(stopped.returned);
        EXPECT_EQ(stopped.text, "was stopped before step " + std::to_string(stop.at) + ", " +
                                    run.steps[stop.at].Described());
        // The step it stopped before is listed too, though never carried out: stopping at 4 gives
        // five names.
        EXPECT_EQ(Named(stopped), std::vector(names.begin(), names.begin() + stop.at + 1));
        std::vector<std::string> files;
        for (const auto& entry : fs::directory_iterator(folder.Path()))
            files.push_back(entry.path().filename());
        std::ranges::sort(files);
        EXPECT_EQ(files, stop.files);
        if (folder.Has("draft")) {
            EXPECT_EQ(folder.Read("draft"), stop.draft);
        }
    }
}

TEST(FileSystemSteps, StandInForAFileSystemThatCanNeitherExchangeNamesNorLink) {
    if (!FileSystemStepsAvailable()) GTEST_SKIP() << WhyNoFileSystemSteps();
    const TemporaryFolder folder;
    // Each Write counts as two steps, the creation and the write, so the renames and links begin
    // at step 4.
    const auto tryAll = [&] {
        folder.Write("a", "a");
        folder.Write("b", "b");
        const std::string a = folder / "a", b = folder / "b", c = folder / "c";
        return Joined({ErrorOf(renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE)),
                       ErrorOf(link(a.c_str(), c.c_str())), ErrorOf(symlink("a", c.c_str())),
                       ErrorOf(renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_NOREPLACE)),
                       ErrorOf(rename(a.c_str(), b.c_str()))});
    };
    // What they refuse changes nothing, and is no step.
    const SteppedRun refused = RunInSteps(tryAll, {.noExchangeNorLink = true, .folder = folder.Path()});
    ASSERT_TRUE(refused.returned) << refused.text;
    // The exchange gets EINVAL and both links EPERM. The rename without replacing does reach the
    // folder and fails because b exists, so it counts as a step all the same; the plain rename
    // then puts a over b.
    EXPECT_EQ(refused.text, Joined({EINVAL, EPERM, EPERM, EEXIST, 0}));
    EXPECT_THAT(Named(refused), ElementsAre("a", "a", "b", "b", "a -> b", "a -> b"))
        << Listing(refused.steps);
    EXPECT_EQ(refused.steps.at(4).call, "renameat2(no replace)");
    EXPECT_EQ(folder.Read("b"), "a");
    EXPECT_FALSE(folder.Has("c"));

    // The rename left b as the only file, so the second run starts from an empty folder as the
    // first did.
    fs::remove(folder / "b");
    const SteppedRun allowed = RunInSteps(tryAll, {.folder = folder.Path()});
    ASSERT_TRUE(allowed.returned) << allowed.text;
    // Now the hard link makes c, so the symbolic link to the same name meets EEXIST. Calls that
    // the file system itself turns down still count, which makes nine steps.
    EXPECT_EQ(allowed.text, Joined({0, 0, EEXIST, EEXIST, 0}));
    EXPECT_THAT(Named(allowed),
                ElementsAre("a", "a", "b", "b", "a -> b", "a -> c", "a -> c", "a -> b", "a -> b"))
        << Listing(allowed.steps);
    EXPECT_EQ(allowed.steps.at(4).call, "renameat2(exchange)");
}

/// Makes a file in the folder with three writes, then opens it again and reads it twice, and opens the
/// folder; between, it opens and reads a file outside. It gives the error of each of those ten calls in turn.
std::string WriteAndRead(const TemporaryFolder& folder, const TemporaryFolder& elsewhere) {
    std::vector<int> errors;
    const auto record = [&](long result) {
        // ErrorOf runs before push_back, whose allocation could change errno.
        errors.push_back(ErrorOf(result));
        return static_cast<int>(result);
    };
    const int file = record(open((folder / "save").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644));
    for (const char* bytes : {"a", "b", "c"}) record(write(file, bytes, 1));
    close(file);
    // This call has place 4 in the errors, counted from 0, yet is no step, since the file is
    // outside the folder. From here on places and steps differ: the next open is place 5 but step
    // 4.
    const int outside = record(open((elsewhere / "other").c_str(), O_RDONLY | O_CLOEXEC));
    const int again = record(open((folder / "save").c_str(), O_RDONLY | O_CLOEXEC));
    char byte = 0;
    // If the open before failed, again is -1 and both reads of it give EBADF.
    record(pread(again, &byte, 1, 0));
    record(read(outside, &byte, 1));
    record(read(again, &byte, 1));
    const int listed = record(open(folder.Path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    for (const int descriptor : {outside, again, listed}) close(descriptor);
    std::string joined;
    for (const int error : errors) joined += (joined.empty() ? "" : " ") + std::to_string(error);
    return joined;
}

TEST(FileSystemSteps, FailTheCallOfAStepOnceOrFromThenOnAndCountOpensAndReadsOfTheFolderAsSteps) {
    if (!FileSystemStepsAvailable()) GTEST_SKIP() << WhyNoFileSystemSteps();
    const TemporaryFolder folder, elsewhere;
    elsewhere.Write("other", "o");
    struct Case {
        bool opensAndReads;
        std::optional<StepFailure> failure;
        std::string errors;                    ///< Of the ten calls.
        std::string saved;                     ///< What the file holds.
        std::vector<std::size_t> failedSteps;  ///< Those that were failed.
        // The creation, three writes, the second open, two reads and the open of the folder. A
        // case that does not count opens and reads has only the first four.
        std::size_t steps = 8;
    };
    // A failed write puts nothing in the file and does not move its offset, so failing "b" once
    // gives "ac". With EIO from step 5 on, the errors at places 6 and 8 are EIO, while place 7,
    // the read outside, stays 0.
    const Case cases[] = {
        // Only the changes are steps, unless asked.
        {false, std::nullopt, Joined({0, 0, 0, 0, 0, 0, 0, 0, 0, 0}), "abc", {}, 4},
        {true, std::nullopt, Joined({0, 0, 0, 0, 0, 0, 0, 0, 0, 0}), "abc", {}},
        // Once, and the call after goes through.
        {true, StepFailure{.at = 2, .error = EIO}, Joined({0, 0, EIO, 0, 0, 0, 0, 0, 0, 0}), "ac", {2}},
        // It and every later call of its kind; other kinds, and reads outside the folder, go through.
        {true, StepFailure{2, EIO, true}, Joined({0, 0, EIO, EIO, 0, 0, 0, 0, 0, 0}), "a", {2, 3}},
        {false,
         StepFailure{1, ENOSPC, true},
         Joined({0, ENOSPC, ENOSPC, ENOSPC, 0, 0, 0, 0, 0, 0}),
         "",
         {1, 2, 3},
         4},
        {true, StepFailure{5, EIO, true}, Joined({0, 0, 0, 0, 0, 0, EIO, 0, EIO, 0}), "abc", {5, 6}},
        // Too many open files, once or from then on; reads of a descriptor that none has are no steps.
        {true, StepFailure{4, EMFILE}, Joined({0, 0, 0, 0, 0, EMFILE, EBADF, 0, EBADF, 0}), "abc", {4}, 6},
        {true,
         StepFailure{4, EMFILE, true},
         Joined({0, 0, 0, 0, 0, EMFILE, EBADF, 0, EBADF, EMFILE}),
         "abc",
         {4, 5},
         6},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << "opens and reads " << test.opensAndReads << ", failed at "
                                        << (test.failure ? std::to_string(test.failure->at) : "none"));
        // WriteAndRead opens without O_TRUNC, so an earlier "abc" would keep its last bytes where
        // the later writes are failed, and the expected "a" would read as "abc".
        fs::remove(folder / "save");
        const SteppedRun run = RunInSteps(
            [&] { return WriteAndRead(folder, elsewhere); },
            {.folder = folder.Path(), .failure = test.failure, .opensAndReads = test.opensAndReads});
        ASSERT_TRUE(run.returned) << run.text;
        EXPECT_FALSE(run.stopped);
        EXPECT_EQ(run.text, test.errors) << Listing(run.steps);
        EXPECT_EQ(folder.Read("save"), test.saved);
        ASSERT_EQ(run.steps.size(), test.steps) << Listing(run.steps);
        std::vector<std::size_t> failed;
        for (std::size_t step = 0; step < run.steps.size(); ++step) {
            if (!run.steps[step].failedWith) continue;
            failed.push_back(step);
            EXPECT_EQ(run.steps[step].failedWith, test.failure->error);
        }
        EXPECT_EQ(failed, test.failedSteps) << Listing(run.steps);
        if (test.steps == 8) {
            EXPECT_THAT(Named(run), ElementsAre("save", "save", "save", "save", "save", "save", "save", "."));
            EXPECT_EQ(run.steps[4].call, "openat");
            EXPECT_EQ(run.steps[4].kind, Step::Kind::Open);
            EXPECT_EQ(run.steps[5].call, "pread64");
            EXPECT_EQ(run.steps[6].kind, Step::Kind::Read);
        }
    }
}

/// Makes a file, renames it, links it, exchanges it with "d", removes the link and writes to what it was
/// exchanged with; it gives the error of each of those six calls in turn.
std::string MakeAndExchange(const TemporaryFolder& folder) {
    const std::string a = folder / "a", b = folder / "b", c = folder / "c", d = folder / "d";
    const int made = open(a.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    // Kept before close, which could change errno.
    const int error = made < 0 ? errno : 0;
    if (made >= 0) close(made);
    const std::string errors =
        Joined({error, ErrorOf(rename(a.c_str(), b.c_str())), ErrorOf(link(b.c_str(), c.c_str())),
                ErrorOf(renameat2(AT_FDCWD, b.c_str(), AT_FDCWD, d.c_str(), RENAME_EXCHANGE)),
                ErrorOf(unlink(c.c_str()))});
    // Not a step, as it creates nothing and opens are not counted here. Appending shows which file
    // b now names: with the exchange, "d" becomes "dx"; without it, the empty file becomes "x".
    const int other = open(b.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    const int written = ErrorOf(write(other, "x", 1));
    close(other);
    return errors + " " + std::to_string(written);
}

TEST(FileSystemSteps, MakeTheCallOfAStepBeforeItFailsWhereAskedOnceOrFromThenOn) {
    if (!FileSystemStepsAvailable()) GTEST_SKIP() << WhyNoFileSystemSteps();
    const TemporaryFolder folder;
    struct Case {
        std::optional<StepFailure> failure;
        std::string errors;  ///< Of the six calls.
        std::map<std::string, std::string> files;
        std::vector<std::size_t> madeSteps;  ///< Those that were made before they failed.
    };
    // A call that was made leaves the folder as one that passed; a write, which names a descriptor, is never
    // made.
    const std::map<std::string, std::string> whole = {{"b", "dx"}, {"d", ""}};
    // Failing step 3 shows the difference that made makes: with it, the names are exchanged
    // although the caller gets EIO; without it, d still holds "d" and the x lands in the new empty
    // file. The persistent case leaves the write alone, since that is of another kind.
    const Case cases[] = {
        {std::nullopt, Joined({0, 0, 0, 0, 0, 0}), whole, {}},
        {StepFailure{.at = 0, .error = EIO, .made = true}, Joined({EIO, 0, 0, 0, 0, 0}), whole, {0}},
        {StepFailure{.at = 1, .error = EIO, .made = true}, Joined({0, EIO, 0, 0, 0, 0}), whole, {1}},
        {StepFailure{.at = 3, .error = EIO, .made = true}, Joined({0, 0, 0, EIO, 0, 0}), whole, {3}},
        {StepFailure{.at = 3, .error = EIO}, Joined({0, 0, 0, EIO, 0, 0}), {{"b", "x"}, {"d", "d"}}, {}},
        {StepFailure{.at = 5, .error = EIO, .made = true},
         Joined({0, 0, 0, 0, 0, EIO}),
         {{"b", "d"}, {"d", ""}},
         {}},
        // Every later change of a name is made, and fails.
        {StepFailure{.at = 1, .error = EIO, .persistent = true, .made = true},
         Joined({0, EIO, EIO, EIO, EIO, 0}),
         whole,
         {1, 2, 3, 4}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message()
                     << "failed at " << (test.failure ? std::to_string(test.failure->at) : "none")
                     << (test.failure && test.failure->made ? ", made" : ""));
        fs::remove_all(folder.Path());
        fs::create_directory(folder.Path());
        // Written outside RunInSteps, so it is in place for the exchange without taking a step
        // number.
        folder.Write("d", "d");
        const SteppedRun run = RunInSteps([&] { return MakeAndExchange(folder); },
                                          {.folder = folder.Path(), .failure = test.failure});
        ASSERT_TRUE(run.returned) << run.text;
        EXPECT_EQ(run.text, test.errors) << Listing(run.steps);
        // Failed calls keep their numbers, so each case has the same six steps, whether or not
        // they were made.
        ASSERT_EQ(run.steps.size(), 6u) << Listing(run.steps);
        EXPECT_THAT(Named(run), ElementsAre("a", "a -> b", "b -> c", "b -> d", "c", "b"));
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator(folder.Path()))
            files[entry.path().filename()] = folder.Read(entry.path().filename().string());
        EXPECT_EQ(files, test.files);
        std::vector<std::size_t> made;
        for (std::size_t step = 0; step < run.steps.size(); ++step) {
            if (run.steps[step].made) made.push_back(step);
        }
        EXPECT_EQ(made, test.madeSteps) << Listing(run.steps);
    }
}

}  // namespace
TEST(FileSystemSteps, CountLooksAtTheFoldersFilesAsStepsWhenAskedAndFailThemOnceOrFromThenOn) {
    if (!FileSystemStepsAvailable()) GTEST_SKIP() << WhyNoFileSystemSteps();
    const TemporaryFolder folder, elsewhere;
    folder.Write("save", "s");
    elsewhere.Write("other", "o");
    // The errors of three looks: at the save, at a file elsewhere, and at the save again.
    const auto look = [&] {
        std::string errors;
        for (const std::string& path : {folder / "save", elsewhere / "other", folder / "save"}) {
            struct stat status {};
            errors += std::to_string(lstat(path.c_str(), &status) == 0 ? 0 : errno) + " ";
        }
        return errors;
    };
    EXPECT_THAT(RunInSteps(look, {.folder = folder.Path()}).steps, testing::IsEmpty());
    const SteppedRun looked = RunInSteps(look, {.folder = folder.Path(), .looks = true});
    EXPECT_EQ(looked.text, "0 0 0 ");
    // Three looks give two steps, because the one elsewhere is not counted.
    ASSERT_EQ(looked.steps.size(), 2u) << Listing(looked.steps);
    EXPECT_EQ(looked.steps[0].kind, Step::Kind::Look);
    EXPECT_EQ(looked.steps[0].what, "save");
    // Step 0 is the first look at the save. Failing once spares the second look at it, while
    // persistent fails that too; the look between them goes through both times.
    const auto failing = [&](bool persistent) {
        return RunInSteps(
                   look, {.folder = folder.Path(), .failure = StepFailure{0, EIO, persistent}, .looks = true})
            .text;
    };
    EXPECT_EQ(failing(false), fmt::format("{} 0 0 ", EIO));
    EXPECT_EQ(failing(true), fmt::format("{} 0 {} ", EIO, EIO));
}

}  // namespace Testing
