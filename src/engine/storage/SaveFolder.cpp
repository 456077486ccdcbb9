#include "engine/storage/SaveFolder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

#include "engine/object/Errors.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

/// A file descriptor, closed when it goes.
class Descriptor {
public:
    explicit Descriptor(int handle) : handle(handle) {}
    ~Descriptor() {
        if (handle >= 0) close(handle);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Get() const { return handle; }
    explicit operator bool() const { return handle >= 0; }

private:
    int handle;
};

bool IsRegularFile(const std::string& path) {
    struct stat status {};
    return lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

/// Copies what a regular file holds to a new file, and syncs it. It fails, saying why in `error`, rather than
/// follow a link or write over a file, and then leaves no copy.
bool CopyBytes(const std::string& from, const std::string& to, mode_t mode, std::error_code& error) {
    const Descriptor source(open(from.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (!source) {
        error.assign(errno, std::generic_category());
        return false;
    }
    const Descriptor copy(open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
    if (!copy) {
        error.assign(errno, std::generic_category());
        return false;
    }
    char buffer[1 << 16];
    bool copied = true;
    while (copied) {
        const ssize_t count = read(source.Get(), buffer, sizeof buffer);
        if (count == 0) break;
        copied = count > 0 || errno == EINTR;
        for (ssize_t written = 0; copied && written < count;) {
            const ssize_t step = write(copy.Get(), buffer + written, count - written);
            copied = step >= 0 || errno == EINTR;
            written += std::max<ssize_t>(step, 0);
        }
    }
    if (copied && fsync(copy.Get()) == 0) return true;
    error.assign(errno, std::generic_category());
    unlink(to.c_str());
    return false;
}

/// Whether another process holds a lock on the file, as each SQLite connection to the save does on it or on
/// its shared memory. Closing the probe would drop this process's own locks on the file, so it is only used
/// while this game has no connection open.
bool LockedByAnother(const std::string& file) {
    const Descriptor probe(open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (!probe) return false;
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    return fcntl(probe.Get(), F_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
}

}  // namespace

bool SaveFolder::Exists(const std::string& path) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
}

SaveFolder::SaveFolder(std::string dataFolder) : folder(std::move(dataFolder)) {
    try {
        Lock();
    } catch (...) {
        Unlock();
        throw;
    }
}

SaveFolder::~SaveFolder() {
    Unlock();
}

void SaveFolder::Unlock() {
    for (int* lock : {&folderLock, &fileLock}) {
        if (*lock >= 0) close(std::exchange(*lock, -1));
    }
}

void SaveFolder::SyncFolder() const {
    if (folderLock >= 0) fsync(folderLock);
}

void SaveFolder::Lock() {
    if (folderLock >= 0 && fileLock >= 0) return;
    std::error_code ignored;  // A folder that cannot be made is reported by the first write.
    fs::create_directories(folder, ignored);
    // The folder itself is locked as games before this one locked it; but opening it needs permission to
    // list it, so a file in it is locked too, which keeps out a second game whatever the folder's mode.
    if (folderLock < 0) Take(folderLock, open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fileLock < 0) {
        const std::string lockFile = (fs::path(folder) / "preferences.lock").string();
        Take(fileLock, open(lockFile.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644));
    }
}

void SaveFolder::Take(int& lock, int handle) {
    if (handle < 0) {
        refusal = errno;
        return;
    }
    if (flock(handle, LOCK_EX | LOCK_NB) == 0) {
        lock = handle;
        locked = true;
        return;
    }
    const int why = errno;
    close(handle);
    if (why == EWOULDBLOCK)
        throw IoError(fmt::format("Another game is already running on the data folder {}.", folder));
    lockless = true;
}

void SaveFolder::CheckMayWrite() const {
    if (!MayWrite())
        throw std::system_error(refusal, std::generic_category(),
                                fmt::format("cannot lock the data folder {}", folder));
}

std::string SaveFolder::MoveAside(const std::string& file, std::error_code& error, std::string_view why,
                                  bool placeholder) {
    if (!MayWrite()) {
        error.assign(refusal, std::generic_category());
        return {};
    }
    // A name is free when nothing would be written over; a file whose working files went there before it was
    // stopped joins them again.
    const auto taken = [&](const std::string& name) {
        if (Exists(name) || Exists(name + ".empty")) return true;
        return std::ranges::any_of(
            WorkingFiles, [&](const char* suffix) { return Exists(file + suffix) && Exists(name + suffix); });
    };
    std::string aside;
    for (int number = 1; aside.empty() || taken(aside); ++number)
        aside = fmt::format("{}.{}-{}", file, why, number);
    for (const char* suffix : WorkingFiles) {
        if (Exists(file + suffix)) fs::rename(file + suffix, aside + suffix, error);
        if (error) return {};
    }
    if (!Exists(file)) return aside;  // A file that has gone leaves only its working files to move.
    if (!placeholder) {
        fs::rename(file, aside, error);
        return error ? std::string() : aside;
    }
    // The file's name is never without a file: an empty one is made under the new name and the two change
    // places in one step; or else the file gets its new name beside the old, as a link or as a synced copy of
    // its bytes, before an empty one replaces it.
    const auto makeEmpty = [&](const std::string& name) {
        const Descriptor made(open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
        if (!made) error.assign(errno, std::generic_category());
        return static_cast<bool>(made);
    };
    if (!makeEmpty(aside)) return {};
    if (renameat2(AT_FDCWD, aside.c_str(), AT_FDCWD, file.c_str(), RENAME_EXCHANGE) == 0) return aside;
    unlink(aside.c_str());
    const std::string empty = aside + ".empty";
    if (!makeEmpty(empty)) return {};
    struct stat status {};
    std::error_code uncopied;
    const bool beside = linkat(AT_FDCWD, file.c_str(), AT_FDCWD, aside.c_str(), 0) == 0 ||
                        (lstat(file.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
                         CopyBytes(file, aside, status.st_mode & 07777, uncopied));
    if (beside) {
        SyncFolder();  // The bytes have their new name on the disk before the old name is given up.
        if (rename(empty.c_str(), file.c_str()) == 0) return aside;
        error.assign(errno, std::generic_category());
        unlink(aside.c_str());
        unlink(empty.c_str());
        return {};
    }
    // What cannot be copied, such as a folder, on a file system without links: the file is moved first, and
    // the empty one takes its name after.
    fs::rename(file, aside, error);
    if (error) {
        unlink(empty.c_str());
        return {};
    }
    std::error_code ignored;
    fs::rename(empty, file, ignored);
    return aside;
}

void SaveFolder::MendWorkingFiles(const std::string& save) const {
    // Only when the folder is this game's alone, and the folder and the save may be written, so that nothing
    // changes where nothing may.
    const auto writable = [](const std::string& file, int mode) {
        return faccessat(AT_FDCWD, file.c_str(), mode, AT_EACCESS) == 0;
    };
    if (!locked || !writable(folder, W_OK | X_OK) || !writable(save, R_OK | W_OK)) return;
    if (LockedByAnother(save) || LockedByAnother(save + "-shm")) return;
    std::error_code unknown;
    const fs::perms permissions = fs::status(save, unknown).permissions();
    if (unknown) return;
    for (const char* suffix : {"-shm", "-wal"}) {
        const std::string working = save + suffix;
        // A link is left as it is, and so is what it points to, which may lie outside the folder.
        if (!IsRegularFile(working) || writable(working, R_OK | W_OK)) continue;
        // The shared-memory index is made again from the log. The log holds commits, so it keeps its bytes.
        if (std::string_view(suffix) == "-shm" && unlink(working.c_str()) == 0) continue;
        const bool given =
            fchmodat(AT_FDCWD, working.c_str(), static_cast<mode_t>(permissions), AT_SYMLINK_NOFOLLOW) == 0;
        if (!given && std::string_view(suffix) == "-wal") ReplaceWithOwnCopy(working, permissions);
    }
}

void SaveFolder::ReplaceWithOwnCopy(const std::string& file, fs::perms permissions) const {
    const std::string draft = file + ".mended";
    std::error_code error;
    fs::remove(draft, error);
    // On the disk before it takes the log's place, or a power cut could leave an empty log.
    if (CopyBytes(file, draft, static_cast<mode_t>(permissions), error) &&
        fchmodat(AT_FDCWD, draft.c_str(), static_cast<mode_t>(permissions), AT_SYMLINK_NOFOLLOW) == 0 &&
        rename(draft.c_str(), file.c_str()) == 0) {
        SyncFolder();
        return;
    }
    unlink(draft.c_str());
}

int SaveFolder::WriteRefusal(const std::string& save) const {
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const std::string file = save + suffix;
        if (faccessat(AT_FDCWD, file.c_str(), F_OK, AT_EACCESS | AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (faccessat(AT_FDCWD, file.c_str(), R_OK | W_OK, AT_EACCESS) != 0) return errno;
    }
    // Only making a file tells why one cannot be made: a folder that may not be written, a read-only device,
    // or one with no room for another file.
    const std::string probe = save + ".probe";
    const int made = open(probe.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (made < 0) return errno;
    close(made);
    unlink(probe.c_str());
    return 0;
}

}  // namespace Engine
