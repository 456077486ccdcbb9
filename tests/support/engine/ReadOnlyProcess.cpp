#include "support/engine/ReadOnlyProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstring>

#include "support/engine/SeccompFilter.h"

namespace Testing {
namespace {

constexpr auto Longest = std::chrono::minutes(1);

/// The first byte of what the child sends.
enum Tag : char { Returned = 'R', Threw = 'T', Refused = 'U' };

/// Every call that writes to a file system by its path, or changes a file's owner, mode, times or extended
/// attributes, fails as on a read-only mount. Writes through a descriptor (write, ftruncate, fallocate) are
/// the kernel's to answer: a descriptor opened here can only have been opened for reading, which it refuses
/// to write just as a read-only mount does, and one opened before, like the pipe for the answer, is outside.
std::string RefuseWrites() {
    SeccompFilter filter;
    constexpr std::uint32_t Writing = O_WRONLY | O_RDWR | O_CREAT | O_TRUNC;
#ifdef __NR_open
    filter.FailWith(__NR_open, 1, Writing);
#endif
    filter.FailWith(__NR_openat, 2, Writing);
    filter.FailWith(__NR_open_by_handle_at, 2, Writing);
#ifdef __NR_access
    filter.FailWith(__NR_access, 1, W_OK);
#endif
    filter.FailWith(__NR_faccessat, 2, W_OK);
    filter.FailWith(__NR_faccessat2, 2, W_OK);
    // One keeps its flags in memory that the filter cannot read, and a ring's requests pass no filter.
    // Without them, callers fall back to calls that it sees.
    filter.Fail(__NR_openat2, ENOSYS);
    filter.Fail(__NR_io_uring_setup, ENOSYS);
    for (const long call : {
#ifdef __NR_creat
             __NR_creat,        __NR_rename,     __NR_unlink,      __NR_mkdir,        __NR_rmdir,
             __NR_link,         __NR_symlink,    __NR_chmod,       __NR_chown,        __NR_lchown,
             __NR_utime,        __NR_utimes,     __NR_futimesat,   __NR_mknod,
#endif
#ifdef __NR_renameat
             __NR_renameat,
#endif
             __NR_renameat2,    __NR_unlinkat,   __NR_mkdirat,     __NR_linkat,       __NR_symlinkat,
             __NR_fchmod,       __NR_fchmodat,   __NR_fchmodat2,   __NR_fchown,       __NR_fchownat,
             __NR_truncate,     __NR_utimensat,  __NR_mknodat,     __NR_setxattr,     __NR_lsetxattr,
             __NR_fsetxattr,    __NR_setxattrat, __NR_removexattr, __NR_lremovexattr, __NR_fremovexattr,
             __NR_removexattrat}) {
        filter.Fail(call);
    }
    return filter.Install();
}

void Send(int pipe, Tag tag, const std::string& text) {
    const std::string message = static_cast<char>(tag) + text;
    for (std::size_t sent = 0; sent < message.size();) {
        const ssize_t written = write(pipe, message.data() + sent, message.size() - sent);
        if (written < 0 && errno != EINTR) return;
        if (written > 0) sent += written;
    }
}

[[noreturn]] void Child(int pipe, const std::function<std::string()>& function) {
    if (const std::string why = RefuseWrites(); !why.empty()) {
        Send(pipe, Refused, why);
    } else {
        try {
            Send(pipe, Returned, function());
        } catch (const std::exception& error) {
            Send(pipe, Threw, error.what());
        } catch (...) {
            Send(pipe, Threw, "something other than a std::exception");
        }
    }
    std::fflush(nullptr);
    _exit(0);  // Never back into the test, which goes on in the parent.
}

/// What the child sent, read until it closes the pipe or the time is up.
std::string Answer(int pipe, bool& late) {
    std::string answer;
    const auto deadline = std::chrono::steady_clock::now() + Longest;
    while (true) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd waiting{pipe, POLLIN, 0};
        const int ready = left.count() > 0 ? poll(&waiting, 1, static_cast<int>(left.count())) : 0;
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) {
            late = ready == 0;
            return answer;
        }
        char buffer[4096];
        const ssize_t count = read(pipe, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return answer;
        answer.append(buffer, count);
    }
}

std::string Died(int status) {
    if (WIFSIGNALED(status))
        return "was killed by signal " + std::to_string(WTERMSIG(status)) + " (" +
               strsignal(WTERMSIG(status)) + ")";
    return "exited with status " + std::to_string(WEXITSTATUS(status)) + " without an answer";
}

}  // namespace

Ending RunReadOnly(const std::function<std::string()>& function) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) return {false, std::string("no pipe: ") + std::strerror(errno)};
    std::fflush(nullptr);  // Or else the child would write out what is waiting too.
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        Child(ends[1], function);
    }
    close(ends[1]);
    if (child < 0) {
        close(ends[0]);
        return {false, std::string("no child: ") + std::strerror(errno)};
    }
    bool late = false;
    const std::string answer = Answer(ends[0], late);
    close(ends[0]);
    if (late) kill(child, SIGKILL);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) continue;
    if (late) return {false, "did not end within a minute, and was killed"};
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || answer.empty()) return {false, Died(status)};
    const std::string text = answer.substr(1);
    switch (answer[0]) {
        case Returned: return {true, text};
        case Threw: return {false, "threw: " + text};
        default: return {false, "cannot be had here: " + text};
    }
}

bool ReadOnlyProcessAvailable() {
    return WhyNoReadOnlyProcess().empty();
}

const std::string& WhyNoReadOnlyProcess() {
    static const std::string why = [] {
        const Ending ending = RunReadOnly([] { return std::string(); });
        return ending.returned ? std::string() : ending.text;
    }();
    return why;
}

}  // namespace Testing
