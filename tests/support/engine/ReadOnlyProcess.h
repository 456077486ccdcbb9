#pragma once

#include <functional>
#include <string>

namespace Testing {

/// How a function run in a read-only process ended.
struct Ending {
    bool returned = false;  ///< Otherwise the function threw, or the process crashed or could not be had.
    std::string text;       ///< What the function returned, or how the process ended.
};

/// Runs the function in a child process that sees every file system as a read-only mount, and waits for it:
/// the kernel answers EROFS to each system call that would write to one, even root's. It stands in for
/// Mount::ReadOnly where no mount can be made. A filter cannot be lifted, so the child can never write again,
/// and it shows only what happens while the storage refuses.
///
/// The filter cannot read the paths that calls name, so it refuses a write before a mount would look at the
/// path: where a mount answers ENOENT, EEXIST or EACCES first, this answers EROFS, and opening a file that
/// exists with O_CREAT, for reading, fails here where a mount lets it. Descriptors opened before the child
/// began, such as stderr, can still be written.
///
/// The child has only the calling thread. Call this while no other thread of the test runs: one that held a
/// lock at the fork would leave the child waiting for it, and under the thread sanitizer a child of a process
/// with other threads may start none. A child that has not ended within a minute is killed.
Ending RunReadOnly(const std::function<std::string()>& function);

/// Whether this machine can run a read-only process; it can't on an architecture that it has no filter for,
/// or where the kernel or an emulator refuses seccomp filters. It tries once.
bool ReadOnlyProcessAvailable();
/// Why it cannot; empty when it can.
const std::string& WhyNoReadOnlyProcess();

}  // namespace Testing
