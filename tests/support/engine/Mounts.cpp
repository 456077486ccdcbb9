#include "support/engine/Mounts.h"

#include <fcntl.h>
#include <linux/capability.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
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

/// Gives the copy the owner, mode and times of the original.
void KeepAttributes(const fs::path& original, const fs::path& copy) {
    struct stat status {};
    if (lstat(original.c_str(), &status) != 0) Throw("lstat", original);
    // Where the process may not give a file away, the copy stays its own, as with cp -p.
    if (lchown(copy.c_str(), status.st_uid, status.st_gid) != 0 && errno != EPERM) Throw("lchown", copy);
    if (!S_ISLNK(status.st_mode) && chmod(copy.c_str(), status.st_mode & 07777) != 0) Throw("chmod", copy);
    const timespec times[] = {status.st_atim, status.st_mtim};
    if (utimensat(AT_FDCWD, copy.c_str(), times, AT_SYMLINK_NOFOLLOW) != 0) Throw("utimensat", copy);
}

/// A folder gets its mode after what it holds, so that a read-only one can still be filled.
void CopyInto(const fs::path& from, const fs::path& to) {
    for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
        const fs::path copy = to / entry.path().filename();
        if (entry.is_symlink()) {
            fs::copy_symlink(entry.path(), copy);
        } else if (entry.is_directory()) {
            fs::create_directory(copy);
            CopyInto(entry.path(), copy);
        } else if (entry.is_regular_file()) {
            fs::copy_file(entry.path(), copy);
        } else {
            continue;  // No save is a pipe or a socket.
        }
        KeepAttributes(entry.path(), copy);
    }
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

Mount::~Mount() {
    if (folder.empty()) return;
    const Privileged privileged;
    // A file still open there keeps the mount busy; detached, it goes once the file is closed.
    if (umount(folder.c_str()) != 0) umount2(folder.c_str(), MNT_DETACH);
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
