#include "support/engine/Mounts.h"

#include <fcntl.h>
#include <linux/capability.h>
#include <linux/loop.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

#include "engine/object/Errors.h"

namespace Testing {
namespace {

namespace fs = std::filesystem;

struct Namespace {
    bool tried = false;
    bool available = false;
    std::string why = "TakeMountsOfItsOwn was not called before main";
};

/// Static initialisers in other files reach it, so it is made on first use.
Namespace& Own() {
    static Namespace own;
    return own;
}

std::string Failed(const std::string& step, int error = errno) {
    return step + ": " + std::strerror(error);
}

std::optional<Mount> Refused(std::string why) {
    Own().why = std::move(why);
    return std::nullopt;
}

[[noreturn]] void Throw(const char* step, const fs::path& path) {
    throw fs::filesystem_error(step, path, std::error_code(errno, std::system_category()));
}

struct Handle {
    explicit Handle(int opened) : fd(opened) {}
    ~Handle() {
        if (fd >= 0) close(fd);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    const int fd;
};

bool WriteFile(const char* path, const std::string& text) {
    const Handle file(open(path, O_WRONLY | O_CLOEXEC));
    return file.fd >= 0 && write(file.fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
}

/// This thread's capabilities, which the kernel reads and writes as one.
struct Capabilities {
    Capabilities() { syscall(SYS_capget, &header, sets); }
    void Set() { syscall(SYS_capset, &header, sets); }

    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct sets[_LINUX_CAPABILITY_U32S_3]{};
};

/// Raises, on this thread while it lasts, the capabilities that the process holds but keeps lowered. In a
/// user namespace of its own an ordinary user holds them all over its own files, and with them raised would
/// write where a test expects it to be refused; so they are raised only to mount, unmount and copy.
class Privileged {
public:
    Privileged() {
        Capabilities raised = kept;
        for (__user_cap_data_struct& set : raised.sets) set.effective = set.permitted;
        raised.Set();
    }
    ~Privileged() { kept.Set(); }
    Privileged(const Privileged&) = delete;
    Privileged& operator=(const Privileged&) = delete;

private:
    Capabilities kept;
};

void LowerCapabilities() {
    Capabilities lowered;
    for (__user_cap_data_struct& set : lowered.sets) set.effective = 0;
    lowered.Set();
}

/// Empty once the process has mounts of its own, or else why it has not.
std::string EnterNamespace() {
    // A thread already running would stay behind in the old namespace.
    std::error_code error;
    const auto threads = std::distance(fs::directory_iterator("/proc/self/task", error), {});
    if (error) return Failed("counting threads", error.value());
    if (threads != 1) return "other threads were already running";
    if (geteuid() != 0) {
        const std::string user = std::to_string(geteuid()), group = std::to_string(getegid());
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return Failed("unshare");
        // Each id stands for itself there, so that owners, ids and permissions are as they were outside.
        const bool mapped = WriteFile("/proc/self/setgroups", "deny") &&
                            WriteFile("/proc/self/uid_map", user + " " + user + " 1") &&
                            WriteFile("/proc/self/gid_map", group + " " + group + " 1");
        const int why = errno;
        LowerCapabilities();
        if (!mapped) return Failed("mapping the ids", why);
    } else if (unshare(CLONE_NEWNS) != 0) {
        return Failed("unshare");
    }
    const Privileged privileged;
    // Mounts shared with the old namespace would still carry new mounts there.
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return Failed("private mounts");
    return {};
}

/// The flags of the mount that holds a folder. A remount must keep those of a mount that an ordinary user's
/// namespace took over, which are locked, and a test wants the others kept too.
unsigned long FlagsOf(const std::string& folder) {
    struct statvfs mounted {};
    statvfs(folder.c_str(), &mounted);
    constexpr std::pair<unsigned long, unsigned long> flags[] = {
        {ST_NOSUID, MS_NOSUID},   {ST_NODEV, MS_NODEV},           {ST_NOEXEC, MS_NOEXEC},
        {ST_NOATIME, MS_NOATIME}, {ST_NODIRATIME, MS_NODIRATIME}, {ST_RELATIME, MS_RELATIME}};
    unsigned long kept = 0;
    for (const auto& [shown, flag] : flags) kept |= (mounted.f_flag & shown) ? flag : 0;
    return kept;
}

/// What a copy keeps of its original besides what it holds: on a disk that keeps no owners or modes, the
/// times.
enum class Keep { Everything, Times };

/// Gives the copy the owner, mode and times of the original, or only the times.
void KeepAttributes(const fs::path& original, const fs::path& copy, Keep keep) {
    struct stat status {};
    if (lstat(original.c_str(), &status) != 0) Throw("lstat", original);
    if (keep == Keep::Everything) {
        // Where the process may not give a file away, the copy stays its own, as with cp -p.
        if (lchown(copy.c_str(), status.st_uid, status.st_gid) != 0 && errno != EPERM) Throw("lchown", copy);
        if (!S_ISLNK(status.st_mode) && chmod(copy.c_str(), status.st_mode & 07777) != 0)
            Throw("chmod", copy);
    }
    const timespec times[] = {status.st_atim, status.st_mtim};
    if (utimensat(AT_FDCWD, copy.c_str(), times, AT_SYMLINK_NOFOLLOW) != 0) Throw("utimensat", copy);
}

/// Copies what a file holds, failing when a write does. std::filesystem::copy_file can call a copy done when
/// the disk ran out of room partway through it.
void CopyFile(const fs::path& from, const fs::path& to) {
    const Handle in(open(from.c_str(), O_RDONLY | O_CLOEXEC));
    if (in.fd < 0) Throw("open", from);
    const int out = open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (out < 0) Throw("open", to);
    std::vector<char> buffer(std::size_t{1} << 16);
    const auto copied = [&] {
        for (ssize_t got; (got = read(in.fd, buffer.data(), buffer.size())) != 0;) {
            if (got < 0 && errno != EINTR) return false;
            for (ssize_t done = 0; done < got;) {
                const ssize_t put = write(out, buffer.data() + done, got - done);
                if (put < 0 && errno != EINTR) return false;
                if (put > 0) done += put;
            }
        }
        return true;
    };
    if (!copied()) {
        const int error = errno;
        close(out);
        errno = error;
        Throw("copying", to);
    }
    if (close(out) != 0) Throw("close", to);
}

/// A folder gets its mode after what it holds, so that a read-only one can still be filled.
void CopyInto(const fs::path& from, const fs::path& to, Keep keep = Keep::Everything) {
    for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
        const fs::path copy = to / entry.path().filename();
        if (entry.is_symlink()) {
            fs::copy_symlink(entry.path(), copy);
        } else if (entry.is_directory()) {
            fs::create_directory(copy);
            CopyInto(entry.path(), copy, keep);
        } else if (entry.is_regular_file()) {
            CopyFile(entry.path(), copy);
        } else {
            continue;  // No save is a pipe or a socket.
        }
        KeepAttributes(entry.path(), copy, keep);
    }
}

/// Where a program is: on the PATH, or in the folders of the system's own, which an ordinary user's PATH may
/// leave out. Empty where it is in neither.
std::string Program(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::istringstream folders(std::string(path ? path : "") + ":/usr/sbin:/sbin");
    for (std::string folder; std::getline(folders, folder, ':');) {
        const std::string program = folder + "/" + name;
        if (!folder.empty() && access(program.c_str(), X_OK) == 0) return program;
    }
    return {};
}

/// Starts a program in a child process, which reads nothing and writes its errors alone, to `output`. The
/// kernel ends the child should this thread end first, so that a daemon cannot outlive a test that is killed.
/// Gives -1 with errno set where the program cannot be started.
pid_t Start(const std::vector<std::string>& command, int output) {
    // Another thread may hold a lock at the fork, which would never be let go in the child: so the child only
    // makes calls that need none, and all that it uses is made before.
    std::vector<char*> arguments;
    for (const std::string& argument : command) arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);
    const Handle nothing(open("/dev/null", O_RDWR | O_CLOEXEC));
    if (nothing.fd < 0) return -1;
    const pid_t parent = getpid();
    struct sigaction ignored {};
    ignored.sa_handler = SIG_IGN;
    sigset_t none;
    sigemptyset(&none);
    const pid_t child = fork();
    if (child != 0) return child;
    if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != parent) _exit(127);
    // What it writes once nobody reads is lost, and does not end it.
    sigaction(SIGPIPE, &ignored, nullptr);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    if (dup2(nothing.fd, 0) < 0 || dup2(nothing.fd, 1) < 0 || dup2(output, 2) < 0) _exit(127);
    close_range(3, ~0u, 0);
    execv(arguments[0], arguments.data());
    _exit(127);
}

/// Kills the child and waits for it to be gone.
void Stop(pid_t child) {
    kill(child, SIGKILL);
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
}

/// Keeps the mount namespace until the daemon has ended, in a process of its own. The namespace's mounts go
/// with its last process, and a disk served through FUSE waits for its daemon's answer as it goes; were the
/// daemon that last process, as once the test that made it is killed, it would wait on itself for good and
/// keep its loop device. So the keeper is reached by no kill that ends the test: not a kill of the test's
/// group, nor one of the test and every child it has, as ctest's timeout does.
void KeepNamespaceFor(pid_t daemon) {
    // Taken while the daemon is this thread's child, so that the id is surely its own.
    const int ended = static_cast<int>(syscall(SYS_pidfd_open, daemon, 0));
    if (ended < 0) return;
    sigset_t all;
    sigfillset(&all);
    const pid_t middle = fork();
    if (middle == 0) {
        // Orphaned at once, in a session of its own, and holding nothing of the test's but the namespace. It
        // comes before the test waits for the disk to be mounted, so only a kill in the moment between the
        // daemon's start and this can still leave the daemon alone in the namespace. Only calls that are safe
        // after a fork in a process with threads.
        if (setsid() < 0 || _Fork() != 0) _exit(0);
        sigprocmask(SIG_SETMASK, &all, nullptr);
        if (chdir("/") != 0 || dup2(ended, 0) < 0) _exit(0);
        close_range(1, ~0u, 0);
        pollfd waiting{0, POLLIN, 0};
        while (poll(&waiting, 1, -1) < 0 && errno == EINTR) {
        }
        _exit(0);
    }
    close(ended);
    if (middle > 0) {
        while (waitpid(middle, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
}

/// Adds what the pipe holds now to what was said, of which only the end is kept.
void Listen(int pipe, std::string& said) {
    char heard[4096];
    for (ssize_t got; (got = read(pipe, heard, sizeof heard)) > 0 || (got < 0 && errno == EINTR);)
        if (got > 0) said.append(heard, got);
    if (said.size() > 2 * sizeof heard) said.erase(0, said.size() - sizeof heard);
}

/// The last line said, as a reason.
std::string LastLine(std::string said) {
    said.erase(said.find_last_not_of('\n') + 1);
    return said.empty() ? "it said nothing" : said.substr(said.rfind('\n') + 1);
}

/// Runs a program to its end: empty when it succeeded, or else why not.
std::string Run(const std::vector<std::string>& command) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) return Failed("making a pipe");
    const Handle heard(ends[0]);
    const pid_t child = Start(command, ends[1]);
    const int error = errno;
    close(ends[1]);
    if (child < 0) return Failed("starting " + command[0], error);
    std::string said;
    Listen(heard.fd, said);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return {};
    return command[0] + " failed: " + LastLine(said);
}

/// A private folder for a disk's image, removed with all that it holds.
struct Workshop {
    Workshop() {
        std::string pattern = (fs::temp_directory_path() / "lanes-exfat-XXXXXX").string();
        if (mkdtemp(pattern.data())) path = pattern;
    }
    ~Workshop() {
        std::error_code ignored;
        if (!path.empty()) fs::remove_all(path, ignored);
    }
    Workshop(const Workshop&) = delete;
    Workshop& operator=(const Workshop&) = delete;

    std::string path;
};

/// Binds a free loop device to the image, to be let go once nothing holds it open: gives a handle that holds
/// it and its path, or -1 and why not.
std::pair<int, std::string> LoopDevice(const Workshop& workshop, int image) {
    const Handle control(open("/dev/loop-control", O_RDWR | O_CLOEXEC));
    if (control.fd < 0) return {-1, Failed("opening /dev/loop-control")};
    // Another process may take the free device first.
    for (int tries = 0; tries < 100; ++tries) {
        const int number = ioctl(control.fd, LOOP_CTL_GET_FREE);
        if (number < 0) return {-1, Failed("finding a free loop device")};
        std::string device = "/dev/loop" + std::to_string(number);
        // Where nothing makes the nodes of new devices, as in a container, the workshop holds one.
        if (access(device.c_str(), F_OK) != 0) {
            unsigned major = 0, minor = 0;
            char colon = 0;
            std::ifstream("/sys/block/loop" + std::to_string(number) + "/dev") >> major >> colon >> minor;
            const std::string node = workshop.path + "/loop";
            unlink(node.c_str());
            if (colon != ':' || mknod(node.c_str(), S_IFBLK | 0600, makedev(major, minor)) != 0)
                return {-1, Failed("making a node for " + device)};
            device = node;
        }
        const int loop = open(device.c_str(), O_RDWR | O_CLOEXEC);
        if (loop < 0) return {-1, Failed("opening " + device)};
        loop_config config{};
        config.fd = image;
        config.info.lo_flags = LO_FLAGS_AUTOCLEAR;
        if (ioctl(loop, LOOP_CONFIGURE, &config) == 0) return {loop, device};
        const int error = errno;
        close(loop);
        if (error != EBUSY) return {-1, Failed("binding " + device + " to the image", error)};
    }
    return {-1, "every free loop device was taken first"};
}

/// Waits for the daemon to mount a disk over the folder, which was on the device `below`, keeping the end of
/// what it says: empty once the disk is there, or else why it is not.
std::string AwaitMount(pid_t daemon, int heard, const std::string& folder, dev_t below) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    std::string said;
    while (std::chrono::steady_clock::now() < deadline) {
        Listen(heard, said);
        siginfo_t ended{};
        // Left unreaped, so that its id stays its own until it is stopped.
        if (waitid(P_PID, daemon, &ended, WEXITED | WNOHANG | WNOWAIT) == 0 && ended.si_pid == daemon)
            return "mount.exfat-fuse ended: " + LastLine(said);
        struct stat status {};
        if (stat(folder.c_str(), &status) == 0 && status.st_dev != below) return {};
        pollfd waiting{heard, POLLIN, 0};
        poll(&waiting, 1, 10);
    }
    return "mount.exfat-fuse did not mount a disk over " + folder + " in 30 seconds";
}

/// Starts the daemon that mounts a disk over the folder, which was on the device `below`, and waits for the
/// disk to be there: gives the daemon, or 0 and why not.
std::pair<pid_t, std::string> Serve(const std::vector<std::string>& command, const std::string& folder,
                                    dev_t below) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) return {0, Failed("making a pipe")};
    // Once the disk is there, nothing reads what the daemon says; closed, the pipe cannot fill and stop it.
    const Handle heard(ends[0]);
    const pid_t daemon = Start(command, ends[1]);
    const int error = errno;
    close(ends[1]);
    if (daemon < 0) return {0, Failed("starting " + command[0], error)};
    KeepNamespaceFor(daemon);
    std::string why = AwaitMount(daemon, heard.fd, folder, below);
    if (why.empty()) return {daemon, {}};
    Stop(daemon);
    // Mounted too late, the disk is left without its daemon.
    struct stat now {};
    if (stat(folder.c_str(), &now) != 0 || now.st_dev != below) umount2(folder.c_str(), MNT_DETACH);
    return {0, why};
}

}  // namespace

bool TakeMountsOfItsOwn() {
    Namespace& own = Own();
    if (!own.tried) {
        own.tried = true;
        own.why = EnterNamespace();
        own.available = own.why.empty();
    }
    return own.available;
}

bool MountsAvailable() {
    return Own().available;
}

const std::string& WhyNoMount() {
    return Own().why;
}

std::optional<Mount> Mount::SmallDisk(const std::string& folder, std::size_t bytes, std::size_t files) {
    if (!MountsAvailable()) return std::nullopt;
    const Privileged privileged;
    // Once the disk hides what the folder holds, this reaches it still.
    const Handle below(open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    struct stat status {};
    if (below.fd < 0 || fstat(below.fd, &status) != 0) return Refused(Failed(folder));
    std::ostringstream options;  // A size of 0 would be no limit at all.
    options << "size=" << std::max<std::size_t>(bytes, 1) << ",uid=" << status.st_uid
            << ",gid=" << status.st_gid << ",mode=" << std::oct << (status.st_mode & 07777) << std::dec;
    if (files) options << ",nr_inodes=" << files;
    if (mount("lanes-test", folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.str().c_str()) != 0)
        return Refused(Failed("mounting a small disk over " + folder));
    Mount disk(folder);
    try {
        CopyInto("/proc/self/fd/" + std::to_string(below.fd), folder);
    } catch (const fs::filesystem_error& error) {
        throw Engine::IoError("Cannot copy what " + folder + " holds onto a disk of " +
                              std::to_string(bytes) + " bytes: " + error.what());
    }
    Own().why.clear();
    return disk;
}

std::optional<Mount> Mount::ReadOnly(const std::string& folder) {
    if (!MountsAvailable()) return std::nullopt;
    const Privileged privileged;
    const unsigned long flags = FlagsOf(folder);
    if (mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) != 0)
        return Refused(Failed("binding " + folder));
    Mount bound(folder);
    if (mount(nullptr, folder.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY | flags, nullptr) != 0)
        return Refused(Failed("making " + folder + " read-only"));
    Own().why.clear();
    return bound;
}

std::optional<Mount> Mount::Exfat(const std::string& folder, std::size_t bytes) {
    if (!MountsAvailable()) return std::nullopt;
    if (const Handle fuse(open("/dev/fuse", O_RDWR | O_CLOEXEC)); fuse.fd < 0)
        return Refused(Failed("opening /dev/fuse"));
    const std::string mkfs = Program("mkfs.exfat"), daemon = Program("mount.exfat-fuse");
    if (mkfs.empty() || daemon.empty()) return Refused("mkfs.exfat and mount.exfat-fuse are needed");
    const Privileged privileged;
    const Handle below(open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    struct stat status {};
    if (below.fd < 0 || fstat(below.fd, &status) != 0) return Refused(Failed(folder));

    const Workshop workshop;
    if (workshop.path.empty()) return Refused(Failed("making a folder for the image"));
    const std::string image = workshop.path + "/disk.img";
    const Handle file(open(image.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    const std::size_t page = sysconf(_SC_PAGESIZE);
    if (file.fd < 0 || ftruncate(file.fd, (std::max<std::size_t>(bytes, 1) + page - 1) / page * page) != 0)
        return Refused(Failed("making " + image));
    // By default it aligns the data to a whole MiB, which a disk of a few MiB has no room for.
    if (std::string why = Run({mkfs, "--boundary-align=4K", image}); !why.empty()) return Refused(why);
    const auto [loop, device] = LoopDevice(workshop, file.fd);
    if (loop < 0) return Refused(device);
    const Handle holding(loop);

    std::ostringstream options;  // What the folder holds is hidden under the disk, not lost.
    options << "nonempty,uid=" << status.st_uid << ",gid=" << status.st_gid << ",umask=" << std::oct
            << std::showbase << (~status.st_mode & 0777);
    // Debugging keeps it in the foreground, as this thread's child.
    const auto [served, why] =
        Serve({daemon, "-d", "-o", options.str(), device, folder}, folder, status.st_dev);
    if (!served) return Refused(why);
    Mount disk(folder, served);
    try {
        CopyInto("/proc/self/fd/" + std::to_string(below.fd), folder, Keep::Times);
    } catch (const fs::filesystem_error& error) {
        throw Engine::IoError("Cannot copy what " + folder + " holds onto an exFAT disk of " +
                              std::to_string(bytes) + " bytes: " + error.what());
    }
    Own().why.clear();
    return disk;
}

Mount::~Mount() {
    if (folder.empty()) return;
    const Privileged privileged;
    // A file still open there keeps the mount busy; detached, it goes once the file is closed.
    if (umount(folder.c_str()) != 0) umount2(folder.c_str(), MNT_DETACH);
    // Its image is thrown away, so nothing is lost when its daemon is killed, even with a file open there.
    if (daemon) Stop(daemon);
}

void Mount::Fill(const std::string& ballast) const {
    const Privileged privileged;
    const std::string path = folder + "/" + ballast;
    const Handle file(open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600));
    if (file.fd < 0) throw Engine::IoError(Failed("Cannot make " + path));
    // The disk takes what part of a write still fits, in whole pages, so once it refuses one no page is free.
    const std::vector<char> zeros(std::size_t{1} << 20);
    while (write(file.fd, zeros.data(), zeros.size()) >= 0 || errno == EINTR) {
    }
    if (errno != ENOSPC) throw Engine::IoError(Failed("Cannot write to " + path));
}

void Mount::Free(const std::string& ballast) const {
    const Privileged privileged;
    fs::remove(folder + "/" + ballast);
}

}  // namespace Testing
