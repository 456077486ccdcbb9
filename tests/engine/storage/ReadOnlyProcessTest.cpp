/*
 * Runs a table of system calls inside a process made read-only and compares each error with the
 * one that a read-only mount gives. Where a real mount can be made, the same table runs on it
 * first, which checks the expected errors themselves. The second test covers what such a process
 * may still do and how its end comes back: `returned` tells whether the function finished, and
 * `text` holds its result or the reason it did not.
 */
#include "support/engine/ReadOnlyProcess.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <stdexcept>

#include "support/engine/Mounts.h"
#include "support/engine/TemporaryFolder.h"

namespace Testing {
namespace {

// Initialised with the program's globals, so the mounts are taken before the first test runs.
const bool ownMounts = TakeMountsOfItsOwn();

// `errno` is read only after a failure, as a successful call may leave an old value there. Nothing
// that can set it may come between the call and this.
int ErrorOf(long result) {
    return result < 0 ? errno : 0;
}

// Closes only a file that did open, so a failed open's `errno` reaches `ErrorOf` unchanged.
int Opened(int file) {
    if (file >= 0) close(file);
    return ErrorOf(file);
}

/// A system call on a folder holding the file `save` and the folder `inner`, and the error that a read-only
/// mount gives it: 0 when it succeeds.
struct Call {
    const char* name;
    std::function<int(const TemporaryFolder& folder)> make;
    // EROFS unless an entry gives another: EINVAL for a call refused before the mount matters, 0
    // for one that only reads.
    int readOnly = EROFS;
};

// The calls run in turn on one folder, so one that wrongly succeeds can spoil later answers: had
// `rename` gone through, `unlink` of `save` would give ENOENT instead of EROFS.
const Call calls[] = {
    {"open to write", [](auto& folder) { return Opened(open((folder / "save").c_str(), O_WRONLY)); }},
    {"open to read and write", [](auto& folder) { return Opened(open((folder / "save").c_str(), O_RDWR)); }},
    {"open to truncate", [](auto& folder) { return Opened(open((folder / "save").c_str(), O_TRUNC)); }},
    {"create", [](auto& folder) { return Opened(open((folder / "new").c_str(), O_RDONLY | O_CREAT, 0644)); }},
    {"creat", [](auto& folder) { return Opened(creat((folder / "new").c_str(), 0644)); }},
    {"rename",
     [](auto& folder) { return ErrorOf(rename((folder / "save").c_str(), (folder / "new").c_str())); }},
    {"unlink", [](auto& folder) { return ErrorOf(unlink((folder / "save").c_str())); }},
    {"mkdir", [](auto& folder) { return ErrorOf(mkdir((folder / "new").c_str(), 0755)); }},
    {"rmdir", [](auto& folder) { return ErrorOf(rmdir((folder / "inner").c_str())); }},
    {"link", [](auto& folder) { return ErrorOf(link((folder / "save").c_str(), (folder / "new").c_str())); }},
    {"symlink", [](auto& folder) { return ErrorOf(symlink("save", (folder / "new").c_str())); }},
    {"mkfifo", [](auto& folder) { return ErrorOf(mkfifo((folder / "new").c_str(), 0644)); }},
    {"chmod", [](auto& folder) { return ErrorOf(chmod((folder / "save").c_str(), 0600)); }},
    {"fchmod of a file opened to read",
     [](auto& folder) {
         const int file = open((folder / "save").c_str(), O_RDONLY);
         // Changing the mode needs no descriptor open for writing, so only the mount stands in the
         // way. The error is taken before `close`, which could overwrite `errno`.
         const int error = ErrorOf(fchmod(file, 0600));
         close(file);
         return error;
     }},
    {"chown", [](auto& folder) { return ErrorOf(chown((folder / "save").c_str(), geteuid(), getegid())); }},
    {"utimensat",
     [](auto& folder) { return ErrorOf(utimensat(AT_FDCWD, (folder / "save").c_str(), nullptr, 0)); }},
    {"truncate", [](auto& folder) { return ErrorOf(truncate((folder / "save").c_str(), 0)); }},
    {"ftruncate of a file opened to read",
     [](auto& folder) {
         const int file = open((folder / "save").c_str(), O_RDONLY);
         // The descriptor itself is not open for writing, so this fails with EINVAL on any mount.
         const int error = ErrorOf(ftruncate(file, 0));
         close(file);
         return error;
     },
     EINVAL},
    {"setxattr",
     [](auto& folder) { return ErrorOf(setxattr((folder / "save").c_str(), "user.lanes", "x", 1, 0)); }},
    {"access to write", [](auto& folder) { return ErrorOf(access((folder / "save").c_str(), W_OK)); }},
    {"faccessat to write, as the effective user",
     [](auto& folder) { return ErrorOf(faccessat(AT_FDCWD, (folder / "save").c_str(), W_OK, AT_EACCESS)); }},
    {"open to read", [](auto& folder) { return Opened(open((folder / "save").c_str(), O_RDONLY)); }, 0},
    {"faccessat to read, as the effective user",
     [](auto& folder) { return ErrorOf(faccessat(AT_FDCWD, (folder / "save").c_str(), R_OK, AT_EACCESS)); },
     0},
};

/// Each call whose error is not the read-only mount's, with the error that it gave.
std::string Unlike(const TemporaryFolder& folder) {
    std::string unlike;
    for (const Call& call : calls) {
        // A call that succeeds where it should fail is listed too: with glibc a `mkdir` that went
        // through adds "mkdir: Success; ". An empty result means that all agreed.
        if (const int error = call.make(folder); error != call.readOnly)
            unlike += fmt::format("{}: {}; ", call.name, std::strerror(error));
    }
    return unlike;
}

TEST(ReadOnlyProcess, AnswersEveryCallAsAReadOnlyMountDoes) {
    if (!ReadOnlyProcessAvailable()) GTEST_SKIP() << WhyNoReadOnlyProcess();
    const TemporaryFolder folder;
    folder.Write("save", "kept");
    folder.Write("inner/notes", "more");
    // The same answers as a real mount's, where one can be made.
    if (const std::optional<Mount> readOnly = Mount::ReadOnly(folder.Path())) {
        EXPECT_EQ(Unlike(folder), "") << "On a read-only mount";
    }

    const Ending ending = RunReadOnly([&] { return Unlike(folder); });
    EXPECT_TRUE(ending.returned);
    EXPECT_EQ(ending.text, "");
    // The errors alone do not prove that nothing changed, so the parent looks at the files itself.
    EXPECT_EQ(folder.Read("save"), "kept");
    EXPECT_FALSE(folder.Has("new"));
    EXPECT_TRUE(folder.Has("inner/notes"));
}

TEST(ReadOnlyProcess, WritesWhatWasOpenedBeforeAndTellsHowItEnded) {
    if (!ReadOnlyProcessAvailable()) GTEST_SKIP() << WhyNoReadOnlyProcess();
    const TemporaryFolder folder;
    folder.Write("log", "");
    // The right to write belongs to the open descriptor, so it must be opened here, before the
    // process becomes read-only.
    const int log = open((folder / "log").c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    const Ending wrote = RunReadOnly([&] { return std::to_string(ErrorOf(write(log, "written", 7))); });
    close(log);
    EXPECT_TRUE(wrote.returned);
    EXPECT_EQ(wrote.text, "0");
    EXPECT_EQ(folder.Read("log"), "written");

    // More than a pipe holds at once.
    const Ending large = RunReadOnly([] { return std::string(1 << 20, 'x'); });
    EXPECT_TRUE(large.returned);
    EXPECT_EQ(large.text, std::string(1 << 20, 'x'));

    const Ending threw = RunReadOnly([]() -> std::string { throw std::runtime_error("no level"); });
    EXPECT_FALSE(threw.returned);
    EXPECT_EQ(threw.text, "threw: no level");

    const Ending killed = RunReadOnly([]() -> std::string {
        // SIGSYS dumps core by default. The limit of 0 keeps this expected death from leaving a
        // core file.
        const rlimit noCore{0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
#ifdef __X32_SYSCALL_BIT
        // A call by the numbers of another ABI could pass the filter unseen, so it ends the process.
        syscall(__X32_SYSCALL_BIT | SYS_getpid);
#else
        // Without that other ABI the same signal is raised directly, so the check below holds on
        // both paths.
        raise(SIGSYS);
#endif
        return "still running";
    });
    EXPECT_FALSE(killed.returned);
    // The signal's number and wording depend on the platform, so the expected text is built from
    // them rather than spelled out.
    EXPECT_EQ(killed.text, fmt::format("was killed by signal {} ({})", SIGSYS, strsignal(SIGSYS)));
}

}  // namespace
}  // namespace Testing
