#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Testing {

/// A call that would change a file system, or with StepOptions::opensAndReads an open or read of a file of
/// the folder, as the supervisor saw it before it let the call run.
struct Step {
    /// The sorts of call. A persistent failure goes on failing those of the sort that failed.
    enum class Kind {
        Open,       ///< openat (of any kind), open and creat.
        Read,       ///< read, pread64, readv, preadv and preadv2.
        Write,      ///< Writing bytes to a file.
        Sync,       ///< Syncing a file or a file system.
        Size,       ///< Changing a file's size.
        Name,       ///< Making, renaming, linking or removing a name: a file, folder, node or link.
        Attribute,  ///< Changing a mode, owner, times or extended attributes.
        Look,       ///< Looking at a file's status: newfstatat, statx, and stat and lstat where there are.
    };

    std::string call;  ///< The system call's name, such as renameat2, with what its flags ask for.
    std::string what;  ///< The paths that it names, as "old -> new", or the file behind its descriptor.
    Kind kind = Kind::Name;
    int failedWith = 0;  ///< The errno that the call was made to fail with in place of running, or 0.
    bool made = false;   ///< It was made before it failed so, as StepFailure::made asks, whatever came of it.

    std::string Described() const { return call + " " + what; }
};

/// A failure in place of a kill: the call of the step fails with the error, without running, and the child
/// goes on.
struct StepFailure {
    std::size_t at = 0;  ///< The step, counted from 0.
    int error = 0;       ///< The errno, such as EIO or EMFILE.
    /// It and every later call of its kind fail so: of the same Step::Kind, naming a file under
    /// StepOptions::folder when that one did, and one outside it when that one did not; as a disk that has
    /// begun to fail a sort of call goes on failing it. Each of them is a step. Only calls that are steps are
    /// failed, so a persistent failure of an open or read needs StepOptions::opensAndReads. Otherwise that
    /// call alone fails, once.
    bool persistent = false;
    /// The call is made first, and then fails with the error, as a network file system may report a change
    /// that it made as failed. The supervisor makes it, with its own rights and working folder, so only calls
    /// that name their files by path alone are made so: those that make, rename, link or remove a name
    /// (Step::Kind::Name), and opens. Any other fails without running.
    bool made = false;
};

struct StepOptions {
    /// The step, counted from 0, at which the child is killed with SIGKILL in place of letting the call run:
    /// before that change, and after the one before it. When empty, the child is never stopped.
    std::optional<std::size_t> stopAt;
    /// The child also meets a file system that can neither exchange two names nor link, as exFAT answers:
    /// renameat2 with a flag other than RENAME_NOREPLACE fails with EINVAL, and link and symlink with EPERM.
    /// Those calls change nothing, and are no steps.
    bool noExchangeNorLink = false;
    /// The same for a file system that can link but not exchange two names: only renameat2 fails so.
    bool noExchange = false;
    /// Paths under this folder are shown relative to it.
    std::string folder;
    /// The call at that step fails, and the child goes on.
    std::optional<StepFailure> failure;
    /// Each open and each read of a file under `folder`, or of the folder itself, is a step too; reads only
    /// from descriptors from 3 on. Opens and reads of other files (libraries, /proc, the test's own) go on
    /// untouched and are no steps. The filter cannot read a path, so each such call waits for the supervisor,
    /// which looks at what it names; that makes a run slower.
    bool opensAndReads = false;
    /// The same for each look at the status of a file under `folder`, by its path or its descriptor.
    bool looks = false;
};

/// How a run in steps went.
struct SteppedRun {
    std::vector<Step>
        steps;             ///< In the order in which they came; when stopped, the last is the one stopped at.
    bool stopped = false;  ///< The child was killed at StepOptions::stopAt.
    bool returned = false;  ///< Otherwise it was stopped, the function threw, or the process crashed.
    std::string text;       ///< What the function returned, or how the process ended.
    std::string output;     ///< What the child wrote to its standard error.
};

/// Runs the function in a child process, counting as a step each call that would change a file system:
/// making, emptying or writing a file (writes only to regular files; those to descriptors 0 to 2 are never
/// seen), syncing, renaming, linking, removing, changing a file's size, mode, owner, times or extended
/// attributes, and making a folder or a node. The kernel holds each such call until a supervisor in this
/// process has heard of it and lets it go on, so one run's steps come one at a time, in a definite order
/// even with several threads, as long as those threads do not race to change the file system. openat2,
/// whose flags the filter cannot read, fails with ENOSYS, so that callers fall back to openat; so does
/// io_uring_setup, as the requests of a ring pass no filter. Where the options ask, opens and reads of the
/// folder's files are steps too, and a step's call fails in place of running, as a disk's calls fail.
///
/// The child has only the calling thread. Call this while no other thread of the test runs: one that held a
/// lock at the fork would leave the child waiting for it, and under the thread sanitizer a child of a process
/// with other threads may start none. A child that has not ended within a minute is killed.
SteppedRun RunInSteps(const std::function<std::string()>& function, const StepOptions& options = {});

/// The steps, one a line with its number and the error of any that was failed, for failure messages.
std::string Listing(const std::vector<Step>& steps);

/// Whether this machine can run in steps; it can't on an architecture that it has no filter for, or where
/// the kernel or an emulator refuses seccomp filters that notify a supervisor. It tries once.
bool FileSystemStepsAvailable();
/// Why it cannot; empty when it can.
const std::string& WhyNoFileSystemSteps();

}  // namespace Testing
