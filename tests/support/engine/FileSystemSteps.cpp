#include "support/engine/FileSystemSteps.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <utility>

#include "support/engine/SeccompFilter.h"

// Newer than some system headers, and the same on every architecture.
#ifndef __NR_pidfd_open
#define __NR_pidfd_open 434
#endif
#ifndef __NR_pidfd_getfd
#define __NR_pidfd_getfd 438
#endif

namespace Testing {
namespace {

namespace fs = std::filesystem;

constexpr auto Longest = std::chrono::minutes(1);

/// The first byte of what the child sends: first the listener, then how the function ended.
enum Tag : char { Listening = 'L', Returned = 'R', Threw = 'T', Refused = 'U' };

/// Where a call names what it changes.
struct Operand {
    enum Kind { None, Path, Descriptor, Text };
    Kind kind = None;
    int argument = 0;
    int folder = -1;  ///< For a path: the argument holding the descriptor of the folder it is relative to.
};

constexpr Operand PathIn(int argument, int folder = -1) {
    return {Operand::Path, argument, folder};
}
constexpr Operand FileOf(int argument) {
    return {Operand::Descriptor, argument};
}
constexpr Operand TextIn(int argument) {
    return {Operand::Text, argument};
}

using Kind = Step::Kind;

/// A call that changes a file system, or that opens or reads a file.
struct Change {
    long number;
    const char* name;
    Kind kind;
    Operand first, second;
    /// For a call that changes something only with some flags: the argument that holds them, and the flags.
    int flags = -1;
    std::uint32_t bits = 0;
};

// A write is a step only where it writes to a regular file, and a read or an open that changes nothing only
// with StepOptions::opensAndReads, where it names a file of the folder.
constexpr std::uint32_t Making = O_CREAT | O_TRUNC;

const std::vector<Change>& Changes() {
    static const std::vector<Change> changes = [] {
        std::vector<Change> all = {
            // Opening, making or emptying a file, and making a folder or a node.
            {__NR_openat, "openat", Kind::Open, PathIn(1, 0), {}, 2, Making},
            {__NR_mkdirat, "mkdirat", Kind::Name, PathIn(1, 0)},
            {__NR_mknodat, "mknodat", Kind::Name, PathIn(1, 0)},
            // Looking.
            {__NR_newfstatat, "newfstatat", Kind::Look, PathIn(1, 0)},
            {__NR_statx, "statx", Kind::Look, PathIn(1, 0)},
            // Reading.
            {__NR_read, "read", Kind::Read, FileOf(0)},
            {__NR_pread64, "pread64", Kind::Read, FileOf(0)},
            {__NR_readv, "readv", Kind::Read, FileOf(0)},
            {__NR_preadv, "preadv", Kind::Read, FileOf(0)},
            {__NR_preadv2, "preadv2", Kind::Read, FileOf(0)},
            // Writing.
            {__NR_write, "write", Kind::Write, FileOf(0)},
            {__NR_pwrite64, "pwrite64", Kind::Write, FileOf(0)},
            {__NR_writev, "writev", Kind::Write, FileOf(0)},
            {__NR_pwritev, "pwritev", Kind::Write, FileOf(0)},
            {__NR_pwritev2, "pwritev2", Kind::Write, FileOf(0)},
            {__NR_copy_file_range, "copy_file_range", Kind::Write, FileOf(2)},
            {__NR_sendfile, "sendfile", Kind::Write, FileOf(0)},
            {__NR_splice, "splice", Kind::Write, FileOf(2)},
            // Syncing.
            {__NR_fsync, "fsync", Kind::Sync, FileOf(0)},
            {__NR_fdatasync, "fdatasync", Kind::Sync, FileOf(0)},
            {__NR_sync_file_range, "sync_file_range", Kind::Sync, FileOf(0)},
            {__NR_syncfs, "syncfs", Kind::Sync, FileOf(0)},
            {__NR_sync, "sync", Kind::Sync},
            // A file's size.
            {__NR_truncate, "truncate", Kind::Size, PathIn(0)},
            {__NR_ftruncate, "ftruncate", Kind::Size, FileOf(0)},
            {__NR_fallocate, "fallocate", Kind::Size, FileOf(0)},
            // Names: renaming, linking, removing.
            {__NR_renameat2, "renameat2", Kind::Name, PathIn(1, 0), PathIn(3, 2)},
            {__NR_linkat, "linkat", Kind::Name, PathIn(1, 0), PathIn(3, 2)},
            {__NR_symlinkat, "symlinkat", Kind::Name, TextIn(0), PathIn(2, 1)},
            {__NR_unlinkat, "unlinkat", Kind::Name, PathIn(1, 0)},
            // Mode, owner, times and extended attributes.
            {__NR_fchmod, "fchmod", Kind::Attribute, FileOf(0)},
            {__NR_fchmodat, "fchmodat", Kind::Attribute, PathIn(1, 0)},
            {__NR_fchmodat2, "fchmodat2", Kind::Attribute, PathIn(1, 0)},
            {__NR_fchown, "fchown", Kind::Attribute, FileOf(0)},
            {__NR_fchownat, "fchownat", Kind::Attribute, PathIn(1, 0)},
            {__NR_utimensat, "utimensat", Kind::Attribute, PathIn(1, 0)},
            {__NR_setxattr, "setxattr", Kind::Attribute, PathIn(0)},
            {__NR_lsetxattr, "lsetxattr", Kind::Attribute, PathIn(0)},
            {__NR_fsetxattr, "fsetxattr", Kind::Attribute, FileOf(0)},
            {__NR_setxattrat, "setxattrat", Kind::Attribute, PathIn(1, 0)},
            {__NR_removexattr, "removexattr", Kind::Attribute, PathIn(0)},
            {__NR_lremovexattr, "lremovexattr", Kind::Attribute, PathIn(0)},
            {__NR_fremovexattr, "fremovexattr", Kind::Attribute, FileOf(0)},
            {__NR_removexattrat, "removexattrat", Kind::Attribute, PathIn(1, 0)},
        };
#ifdef __NR_creat
        // The older calls of some architectures, which name their files by path alone.
        all.insert(all.end(), {
                                  {__NR_open, "open", Kind::Open, PathIn(0), {}, 1, Making},
                                  {__NR_stat, "stat", Kind::Look, PathIn(0)},
                                  {__NR_lstat, "lstat", Kind::Look, PathIn(0)},
                                  {__NR_creat, "creat", Kind::Open, PathIn(0)},
                                  {__NR_mkdir, "mkdir", Kind::Name, PathIn(0)},
                                  {__NR_mknod, "mknod", Kind::Name, PathIn(0)},
                                  {__NR_rename, "rename", Kind::Name, PathIn(0), PathIn(1)},
                                  {__NR_link, "link", Kind::Name, PathIn(0), PathIn(1)},
                                  {__NR_symlink, "symlink", Kind::Name, TextIn(0), PathIn(1)},
                                  {__NR_unlink, "unlink", Kind::Name, PathIn(0)},
                                  {__NR_rmdir, "rmdir", Kind::Name, PathIn(0)},
                                  {__NR_chmod, "chmod", Kind::Attribute, PathIn(0)},
                                  {__NR_chown, "chown", Kind::Attribute, PathIn(0)},
                                  {__NR_lchown, "lchown", Kind::Attribute, PathIn(0)},
                                  {__NR_utime, "utime", Kind::Attribute, PathIn(0)},
                                  {__NR_utimes, "utimes", Kind::Attribute, PathIn(0)},
                                  {__NR_futimesat, "futimesat", Kind::Attribute, PathIn(1, 0)},
                              });
#endif
#ifdef __NR_renameat
        all.push_back({__NR_renameat, "renameat", Kind::Name, PathIn(1, 0), PathIn(3, 2)});
#endif
        return all;
    }();
    return changes;
}

/// Puts the filters in force, and gives the listener of the one that notifies; empty once they are, or else
/// why they are not.
std::string Filter(const StepOptions& options, int& listener) {
    if (options.noExchangeNorLink || options.noExchange) {
        // An error outranks a notification, whichever filter gives it.
        SeccompFilter exfat;
        exfat.FailWith(__NR_renameat2, 4, ~static_cast<std::uint32_t>(RENAME_NOREPLACE), EINVAL);
        for (const long call : {
#ifdef __NR_link
                 __NR_link, __NR_symlink,
#endif
                 __NR_linkat, __NR_symlinkat}) {
            if (options.noExchangeNorLink) exfat.Fail(call, EPERM);
        }
        if (const std::string why = exfat.Install(); !why.empty()) return why;
    }
    SeccompFilter filter;
    // One keeps its flags in memory that the filter cannot read, and a ring's requests pass no filter.
    // Without them, callers fall back to calls that it sees.
    filter.Fail(__NR_openat2, ENOSYS);
    filter.Fail(__NR_io_uring_setup, ENOSYS);
    for (const Change& change : Changes()) {
        if (change.kind == Kind::Read && !options.opensAndReads) continue;
        if (change.kind == Kind::Look && !options.looks) continue;
        if (change.kind == Kind::Write || change.kind == Kind::Read) {
            // Standard input, output and error are never the files under test.
            filter.AnswerFrom(change.number, change.first.argument, 3, SECCOMP_RET_USER_NOTIF);
        } else if (change.flags >= 0 && !options.opensAndReads) {
            filter.AnswerWhenAny(change.number, change.flags, change.bits, SECCOMP_RET_USER_NOTIF);
        } else {
            filter.Answer(change.number, SECCOMP_RET_USER_NOTIF);
        }
    }
    return filter.Install(&listener);
}

void Send(int channel, Tag tag, const std::string& text) {
    const std::string message = static_cast<char>(tag) + text;
    for (std::size_t sent = 0; sent < message.size();) {
        const ssize_t count = send(channel, message.data() + sent, message.size() - sent, MSG_NOSIGNAL);
        if (count < 0 && errno != EINTR) return;
        if (count > 0) sent += count;
    }
}

/// A message of one byte, the tag, that may carry a descriptor.
struct Message {
    explicit Message(char tag) : tag(tag) {
        message.msg_iov = &byte;
        message.msg_iovlen = 1;
        message.msg_control = space;
        message.msg_controllen = sizeof space;
    }
    Message(const Message&) = delete;
    Message& operator=(const Message&) = delete;

    char tag;
    iovec byte{&tag, 1};
    alignas(cmsghdr) char space[CMSG_SPACE(sizeof(int))] = {};
    msghdr message{};
};

bool SendListener(int channel, int listener) {
    Message sent(Listening);
    cmsghdr* header = CMSG_FIRSTHDR(&sent.message);
    header->cmsg_level = SOL_SOCKET;
    header->cmsg_type = SCM_RIGHTS;
    header->cmsg_len = CMSG_LEN(sizeof(int));
    std::memcpy(CMSG_DATA(header), &listener, sizeof(int));
    return sendmsg(channel, &sent.message, MSG_NOSIGNAL) == 1;
}

[[noreturn]] void Child(int channel, int errors, const std::function<std::string()>& function,
                        const StepOptions& options, pid_t parent) {
    // A child that the test's end leaves behind, as when the test is killed, goes with it.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent) _exit(1);
    dup2(errors, STDERR_FILENO);
    close(errors);
    int listener = -1;
    if (const std::string why = Filter(options, listener); !why.empty()) {
        Send(channel, Refused, why);
    } else if (SendListener(channel, listener)) {
        close(listener);
        try {
            Send(channel, Returned, function());
        } catch (const std::exception& error) {
            Send(channel, Threw, error.what());
        } catch (...) {
            Send(channel, Threw, "something other than a std::exception");
        }
    }
    std::fflush(nullptr);
    _exit(0);  // Never back into the test, which goes on in the parent.
}

using Deadline = std::chrono::steady_clock::time_point;

int MillisecondsTo(Deadline deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    return static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
}

/// The listener that the child sends first, or -1 when it sends why it has none; that goes to `answer`.
int ReceiveListener(int channel, std::string& answer, Deadline deadline) {
    pollfd waiting{channel, POLLIN, 0};
    while (poll(&waiting, 1, MillisecondsTo(deadline)) < 0 && errno == EINTR) continue;
    if (!(waiting.revents & POLLIN)) return -1;
    Message received(0);
    if (recvmsg(channel, &received.message, MSG_CMSG_CLOEXEC) != 1) return -1;
    int listener = -1;
    const cmsghdr* header = CMSG_FIRSTHDR(&received.message);
    if (header && header->cmsg_level == SOL_SOCKET && header->cmsg_type == SCM_RIGHTS)
        std::memcpy(&listener, CMSG_DATA(header), sizeof(int));
    if (received.tag != Listening) answer.push_back(received.tag);
    return listener;
}

/// The text that ends with a zero at the address in the process.
std::string ReadText(pid_t process, std::uint64_t address) {
    std::string text;
    const std::uint64_t page = sysconf(_SC_PAGESIZE);
    while (text.size() < PATH_MAX) {
        char chunk[4096];
        // A page at a time, since the text may end just before one that is not mapped.
        const std::size_t wanted = std::min<std::uint64_t>(page - address % page, sizeof chunk);
        iovec local{chunk, wanted}, remote{reinterpret_cast<void*>(address), wanted};
        const ssize_t count = process_vm_readv(process, &local, 1, &remote, 1, 0);
        if (count <= 0) {
            if (text.empty()) text = "?";
            break;
        }
        const auto* end = static_cast<const char*>(std::memchr(chunk, 0, count));
        text.append(chunk, end ? end - chunk : count);
        if (end) break;
        address += count;
    }
    return text;
}

/// Hears of the calls that would change a file system, and lets each go on but the one it stops at, and
/// those that it fails.
class Supervisor {
public:
    Supervisor(pid_t child, int listener, const StepOptions& options, SteppedRun& run)
        : listener(listener),
          handle(static_cast<int>(syscall(__NR_pidfd_open, child, 0))),
          options(options),
          run(run) {
        seccomp_notif_sizes sizes{};
        syscall(SYS_seccomp, SECCOMP_GET_NOTIF_SIZES, 0, &sizes);
        // The kernel's may be larger than this program's, and it wants room for its own.
        request.resize(std::max<std::size_t>(sizes.seccomp_notif, sizeof(seccomp_notif)) / 8 + 1);
        response.resize(std::max<std::size_t>(sizes.seccomp_notif_resp, sizeof(seccomp_notif_resp)) / 8 + 1);
        if (!options.folder.empty()) {
            std::error_code ignored;
            shownFrom = {options.folder, fs::weakly_canonical(options.folder, ignored).string()};
        }
    }

    /// Hears of a call and lets it go on, or fails it; false for the step to stop at, which is left waiting.
    bool Hear() {
        std::ranges::fill(request, 0);
        auto* call = reinterpret_cast<seccomp_notif*>(request.data());
        if (ioctl(listener, SECCOMP_IOCTL_NOTIF_RECV, call) != 0) return true;  // Its caller has gone.
        const auto change = std::ranges::find(Changes(), static_cast<long>(call->data.nr), &Change::number);
        bool inside = false;
        std::optional<Step> step =
            change == Changes().end() ? std::nullopt : Describe(*change, *call, inside);
        int error = 0;
        // What was read of the caller's memory is its own only while the call still waits.
        if (step && ioctl(listener, SECCOMP_IOCTL_NOTIF_ID_VALID, &call->id) == 0) {
            const std::size_t number = run.steps.size();
            if (options.stopAt && number == *options.stopAt) {
                run.steps.push_back(std::move(*step));
                return false;
            }
            if (options.failure && number == options.failure->at) {
                error = options.failure->error;
                if (options.failure->persistent) failing = {step->kind, inside};
            } else if (failing && failing->first == step->kind && failing->second == inside) {
                error = options.failure->error;
            }
            step->failedWith = error;
            if (error && options.failure->made) step->made = Make(*change, *call);
            run.steps.push_back(std::move(*step));
        }
        std::ranges::fill(response, 0);
        auto* answer = reinterpret_cast<seccomp_notif_resp*>(response.data());
        answer->id = call->id;
        if (error) {
            answer->error = -error;
        } else {
            answer->flags = SECCOMP_USER_NOTIF_FLAG_CONTINUE;
        }
        ioctl(listener, SECCOMP_IOCTL_NOTIF_SEND, answer);  // Its caller may have gone meanwhile.
        return true;
    }

    ~Supervisor() {
        if (handle >= 0) close(handle);
    }
    Supervisor(const Supervisor&) = delete;
    Supervisor& operator=(const Supervisor&) = delete;

private:
    /// What a descriptor of the child leads to.
    struct File {
        std::string path;
        bool regular = false;
    };

    File Opened(pid_t caller, int descriptor) const {
        // A copy of the child's descriptor is looked at here, since this process may read the child's memory
        // but not its folder of descriptors: to look there, an ordinary user's test would need to raise the
        // capabilities that it keeps lowered in its namespace.
        const int copy =
            handle >= 0 ? static_cast<int>(syscall(__NR_pidfd_getfd, handle, descriptor, 0)) : -1;
        const std::string link = copy >= 0 ? fmt::format("/proc/self/fd/{}", copy)
                                           : fmt::format("/proc/{}/fd/{}", caller, descriptor);
        File file;
        struct stat status {};
        file.regular = stat(link.c_str(), &status) == 0 && S_ISREG(status.st_mode);
        char target[PATH_MAX];
        const ssize_t length = readlink(link.c_str(), target, sizeof target);
        file.path = length > 0 ? std::string(target, length) : fmt::format("descriptor {}", descriptor);
        if (copy >= 0) close(copy);
        return file;
    }

    /// Nothing for a call that is no step: a write to what is not a regular file, or a read or an open that
    /// changes nothing of a file outside the folder. `inside` tells whether it names a file of the folder.
    std::optional<Step> Describe(const Change& change, const seccomp_notif& call, bool& inside) const {
        const auto& arguments = call.data.args;
        const bool making = change.flags >= 0 && (arguments[change.flags] & change.bits);
        const bool looking = change.kind == Kind::Read || change.kind == Kind::Look ||
                             (change.kind == Kind::Open && change.flags >= 0 && !making);
        if (change.kind == Kind::Write &&
            !Opened(call.pid, static_cast<int>(arguments[change.first.argument])).regular)
            return std::nullopt;
        const std::string first = Named(change.first, call);
        const std::string second =
            change.second.kind == Operand::None ? std::string() : Named(change.second, call);
        inside = (change.first.kind != Operand::Text && Inside(first)) ||
                 (change.second.kind != Operand::None && Inside(second));
        if (looking && !inside) return std::nullopt;
        Step step{change.name + Asked(change, arguments), Shown(first), change.kind};
        if (change.second.kind != Operand::None) step.what += " -> " + Shown(second);
        return step;
    }

    /// Makes the call here as the child asked it to, with each path in full, whatever comes of it; false
    /// where it cannot be made here.
    bool Make(const Change& change, const seccomp_notif& call) const {
        if (change.kind != Kind::Name && change.kind != Kind::Open) return false;
        std::uint64_t arguments[std::size(call.data.args)];
        std::ranges::copy(call.data.args, arguments);
        std::string named[2];
        for (int which = 0; which < 2; ++which) {
            const Operand& operand = which == 0 ? change.first : change.second;
            if (operand.kind == Operand::None) continue;
            named[which] = Named(operand, call);
            arguments[operand.argument] = reinterpret_cast<std::uintptr_t>(named[which].c_str());
            if (operand.folder >= 0) arguments[operand.folder] = static_cast<std::uint64_t>(AT_FDCWD);
        }
        // A pipe that the child opens would hold the supervisor, and with it the child.
        if (change.kind == Kind::Open && change.flags >= 0) arguments[change.flags] |= O_NONBLOCK;
        const long result = syscall(change.number, arguments[0], arguments[1], arguments[2], arguments[3],
                                    arguments[4], arguments[5]);
        if (result >= 0 && change.kind == Kind::Open) close(static_cast<int>(result));
        return true;
    }

    /// What the call's flags ask for, where they tell what it changes.
    static std::string Asked(const Change& change, const decltype(seccomp_data::args)& arguments) {
        std::string asked;
        const auto ask = [&](bool flag, const char* word) {
            if (flag) asked += (asked.empty() ? "(" : ", ") + std::string(word);
        };
        if (change.bits == Making) {
            ask(arguments[change.flags] & O_CREAT, "create");
            ask(arguments[change.flags] & O_TRUNC, "truncate");
        } else if (change.number == __NR_renameat2) {
            ask(arguments[4] & RENAME_EXCHANGE, "exchange");
            ask(arguments[4] & RENAME_NOREPLACE, "no replace");
            ask(arguments[4] & RENAME_WHITEOUT, "whiteout");
        } else if (change.number == __NR_unlinkat) {
            ask(arguments[2] & AT_REMOVEDIR, "folder");
        }
        return asked.empty() ? asked : asked + ")";
    }

    /// The path that the operand names, in full where the call gives it relative to a folder's descriptor.
    std::string Named(const Operand& operand, const seccomp_notif& call) const {
        const std::uint64_t argument = call.data.args[operand.argument];
        const int folder = operand.folder >= 0 ? static_cast<int>(call.data.args[operand.folder]) : AT_FDCWD;
        switch (operand.kind) {
            case Operand::None: return {};
            case Operand::Text: return ReadText(call.pid, argument);
            case Operand::Descriptor: return Opened(call.pid, static_cast<int>(argument)).path;
            case Operand::Path: break;
        }
        std::string path = argument ? ReadText(call.pid, argument) : std::string();
        if (folder == AT_FDCWD) return path;
        // No path, or an empty one, names the folder's descriptor itself.
        if (path.empty()) return Opened(call.pid, folder).path;
        return path.front() == '/' ? path : Opened(call.pid, folder).path + "/" + path;
    }

    /// Whether the path is the folder's or one under it.
    bool Inside(const std::string& path) const {
        return std::ranges::any_of(shownFrom, [&](const std::string& folder) {
            return path == folder || path.starts_with(folder + "/");
        });
    }

    std::string Shown(const std::string& path) const {
        for (const std::string& folder : shownFrom) {
            if (path == folder) return ".";
            if (path.starts_with(folder + "/")) return path.substr(folder.size() + 1);
        }
        return path;
    }

    const int listener;
    const int handle;  ///< A descriptor for the child process, or -1 where the kernel gives none.
    const StepOptions& options;
    SteppedRun& run;
    std::vector<std::uint64_t> request, response;
    std::vector<std::string> shownFrom;
    /// After a persistent failure: the kind of call that fails, and whether inside the folder.
    std::optional<std::pair<Kind, bool>> failing;
};

/// Hears of the child's calls and reads what it sends until it has ended or the time is up; true when the
/// time was up.
bool Supervise(pid_t child, int listener, int channel, int errors, const StepOptions& options,
               SteppedRun& run, std::string& answer, Deadline deadline) {
    Supervisor supervisor(child, listener, options, run);
    // A negative descriptor is not watched.
    pollfd watched[] = {{listener, POLLIN, 0}, {channel, POLLIN, 0}, {errors, POLLIN, 0}};
    std::string* const readInto[] = {nullptr, &answer, &run.output};
    while (watched[1].fd >= 0 || watched[2].fd >= 0) {
        const int left = MillisecondsTo(deadline);
        const int ready = left > 0 ? poll(watched, 3, left) : 0;
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return true;
        if (watched[0].revents & POLLIN) {
            if (!supervisor.Hear()) {
                kill(child, SIGKILL);
                run.stopped = true;
                watched[0].fd = -1;
            }
        } else if (watched[0].revents) {
            watched[0].fd = -1;  // No thread of the child is left under the filter.
        }
        for (const int end : {1, 2}) {
            if (!watched[end].revents) continue;
            char buffer[4096];
            const ssize_t count = read(watched[end].fd, buffer, sizeof buffer);
            if (count < 0 && errno == EINTR) continue;
            if (count <= 0) {
                watched[end].fd = -1;
            } else {
                readInto[end]->append(buffer, count);
            }
        }
    }
    return false;
}

std::string Died(int status) {
    if (WIFSIGNALED(status))
        return "was killed by signal " + std::to_string(WTERMSIG(status)) + " (" +
               strsignal(WTERMSIG(status)) + ")";
    return "exited with status " + std::to_string(WEXITSTATUS(status)) + " without an answer";
}

}  // namespace

SteppedRun RunInSteps(const std::function<std::string()>& function, const StepOptions& options) {
    SteppedRun run;
    int channel[2], errors[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, channel) != 0) {
        run.text = std::string("no socket: ") + std::strerror(errno);
        return run;
    }
    if (pipe2(errors, O_CLOEXEC) != 0) {
        run.text = std::string("no pipe: ") + std::strerror(errno);
        for (const int end : channel) close(end);
        return run;
    }
    std::fflush(nullptr);  // Or else the child would write out what is waiting too.
    const pid_t parent = getpid();
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        close(errors[0]);
        Child(channel[1], errors[1], function, options, parent);
    }
    close(channel[1]);
    close(errors[1]);
    if (child < 0) {
        close(channel[0]);
        close(errors[0]);
        run.text = std::string("no child: ") + std::strerror(errno);
        return run;
    }
    const Deadline deadline = std::chrono::steady_clock::now() + Longest;
    std::string answer;
    const int listener = ReceiveListener(channel[0], answer, deadline);
    const bool late = Supervise(child, listener, channel[0], errors[0], options, run, answer, deadline);
    if (late) kill(child, SIGKILL);
    for (const int end : {listener, channel[0], errors[0]}) {
        if (end >= 0) close(end);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) continue;
    if (run.stopped) {
        run.text =
            fmt::format("was stopped before step {}, {}", run.steps.size() - 1, run.steps.back().Described());
    } else if (late) {
        run.text = "did not end within a minute, and was killed";
    } else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || answer.empty()) {
        run.text = Died(status);
    } else {
        run.returned = answer[0] == Returned;
        run.text = answer[0] == Returned ? answer.substr(1)
                   : answer[0] == Threw  ? "threw: " + answer.substr(1)
                                         : "cannot be had here: " + answer.substr(1);
    }
    return run;
}

std::string Listing(const std::vector<Step>& steps) {
    std::string listing;
    for (std::size_t step = 0; step < steps.size(); ++step)
        listing += fmt::format("{:5}  {}{}\n", step, steps[step].Described(),
                               steps[step].failedWith ? fmt::format("  ({}failed with {})",
                                                                    steps[step].made ? "made, then " : "",
                                                                    strerrorname_np(steps[step].failedWith))
                                                      : "");
    return listing;
}

bool FileSystemStepsAvailable() {
    return WhyNoFileSystemSteps().empty();
}

const std::string& WhyNoFileSystemSteps() {
    static const std::string why = [] {
        // A call that changes nothing, for the supervisor to hear of and let through.
        const SteppedRun run = RunInSteps([] { return std::to_string(fdatasync(-1) == 0 ? 0 : errno); });
        if (!run.returned) return run.text;
        if (run.steps.size() != 1 || run.text != std::to_string(EBADF))
            return fmt::format("the supervisor did not let a call through ({} steps, and it gave {})",
                               run.steps.size(), run.text);
        return std::string();
    }();
    return why;
}

}  // namespace Testing
