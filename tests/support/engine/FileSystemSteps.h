#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Testing {

/// A call that would change a file system, as the supervisor saw it before it let the call run.
struct Step {
    std::string call;  ///< The system call's name, such as renameat2, with what its flags ask for.
    std::string what;  ///< The paths that it names, as "old -> new", or the file behind its descriptor.

    std::string Described() const { return call + " " + what; }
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
/// io_uring_setup, as the requests of a ring pass no filter.
///
/// The child has only the calling thread. Call this while no other thread of the test runs: one that held a
/// lock at the fork would leave the child waiting for it, and under the thread sanitizer a child of a process
/// with other threads may start none. A child that has not ended within a minute is killed.
SteppedRun RunInSteps(const std::function<std::string()>& function, const StepOptions& options = {});

/// The steps, one a line with its number, for failure messages.
std::string Listing(const std::vector<Step>& steps);

/// Whether this machine can run in steps; it can't on an architecture that it has no filter for, or where
/// the kernel or an emulator refuses seccomp filters that notify a supervisor. It tries once.
bool FileSystemStepsAvailable();
/// Why it cannot; empty when it can.
const std::string& WhyNoFileSystemSteps();

}  // namespace Testing
