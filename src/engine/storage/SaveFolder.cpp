#include "engine/storage/SaveFolder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <utility>
#include <vector>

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

/// Whether anything stands at the path; nothing, with why in `error`, where a look cannot tell.
std::optional<bool> Stands(const std::string& path, std::error_code& error) {
    const fs::file_status status = fs::symlink_status(path, error);
    if (!fs::status_known(status)) return std::nullopt;
    error.clear();
    return fs::exists(status);
}

/// A file as any of its names holds it, by its device and inode.
struct Identity {
    dev_t device;
    ino_t inode;

    explicit Identity(const struct stat& status) : device(status.st_dev), inode(status.st_ino) {}
    bool operator==(const Identity&) const = default;
};

/// The errno of a look at what the name holds, made again while it fails for a moment's trouble; 0 where it
/// told.
int StatusOf(const std::string& name, struct stat& status) {
    int failure = 0;
    ReadTrouble::Retry([&] {
        failure = lstat(name.c_str(), &status) == 0 ? 0 : errno;
        return !ReadTrouble::Passes(failure);
    });
    return failure;
}

bool IsEmptyFile(const std::string& path) {
    struct stat status {};
    return StatusOf(path, status) == 0 && S_ISREG(status.st_mode) && status.st_size == 0;
}

/// Whether the name holds that file; nothing, with why in `error`, where a look cannot tell, though it was
/// made again while it failed for a moment's trouble.
std::optional<bool> Holds(const std::string& name, const Identity& file, std::error_code& error) {
    struct stat status {};
    const int failure = StatusOf(name, status);
    if (!failure) return Identity(status) == file;
    if (failure == ENOENT || failure == ENOTDIR) return false;
    error.assign(failure, std::generic_category());
    return std::nullopt;
}

/// Where a step that was to give the file another name reports failure, whether it did: a file system may
/// report a change that it made as failed, as some network file systems do. Nothing, with why in `error`,
/// where neither name is known to hold the file; where the step was not made, the step's error.
std::optional<bool> Moved(const std::string& from, const std::string& to, const Identity& file,
                          std::error_code& error) {
    const int reported = errno;
    std::optional<bool> moved = Holds(to, file, error);
    if (moved == false) {
        moved = Holds(from, file, error) == true ? std::optional(false) : std::nullopt;
        if (!error) error.assign(reported, std::generic_category());
    }
    return moved;
}

/// Copies what a regular file holds to a new file of that mode, and syncs it. It fails, saying why in
/// `error`, rather than follow a link or write over a file, and then leaves no copy.
bool CopyBytes(const std::string& from, const std::string& to, mode_t mode, std::error_code& error) {
    const Descriptor source(open(from.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!source) {
        error.assign(errno, std::generic_category());
        return false;
    }
    const Descriptor copy(open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
    if (!copy) {
        error.assign(errno, std::generic_category());
        return false;
    }
    fchmod(copy.Get(), mode);  // Past the mask of the process, where the file system keeps modes.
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

/// Gives a regular file the mode, through a descriptor where the file can be opened, and never what a link
/// points to.
bool GiveMode(const std::string& path, mode_t mode) {
    const Descriptor file(open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (file)
        return fstat(file.Get(), &status) == 0 && S_ISREG(status.st_mode) && fchmod(file.Get(), mode) == 0;
    return errno != ELOOP && fchmodat(AT_FDCWD, path.c_str(), mode, AT_SYMLINK_NOFOLLOW) == 0;
}

/// Whether another process holds a lock on the file, as each SQLite connection to the save does on it or on
/// its shared memory. Closing the probe would drop this process's own locks on the file, so it is only used
/// while this game has no connection open.
bool LockedByAnother(const std::string& file) {
    const Descriptor probe(open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!probe) return false;
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    return fcntl(probe.Get(), F_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
}

/// What the file that a move aside leaves holds, or nothing where something else stands in its place. A read
/// that fails for a reason that says nothing of what stands there gives nothing too, with the errno in
/// `failure`.
std::optional<std::string> ReadMoveRecord(const std::string& moving, int& failure) {
    const auto failed = [&] {
        failure = ReadTrouble::Passes(errno) ? errno : 0;
        return std::nullopt;
    };
    failure = 0;
    // A regular file, never waited on; what is not one, such as a socket, is no record whatever its open
    // says.
    const Descriptor named(open(moving.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (!named) {
        const int why = errno;
        if (lstat(moving.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) return std::nullopt;
        errno = why;
        return failed();
    }
    if (fstat(named.Get(), &status) != 0) return failed();
    char name[256];
    if (!S_ISREG(status.st_mode) || status.st_size >= static_cast<off_t>(sizeof name)) return std::nullopt;
    const ssize_t count = read(named.Get(), name, sizeof name);
    if (count < 0) return failed();
    // Short of what it holds, it is not what it says.
    if (count != status.st_size) {
        errno = EIO;
        return failed();
    }
    return std::string(name, count);
}

}  // namespace

bool SaveFolder::Exists(const std::string& path) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
}

fs::file_status SaveFolder::Look(const std::string& path, std::error_code& error) {
    fs::file_status status;
    const bool told = ReadTrouble::Retry([&] {
        status = fs::symlink_status(path, error);
        return fs::status_known(status) || !ReadTrouble::Passes(error.value());
    });
    if (!told) throw MustWait(path, error.message());
    return status;
}

bool SaveFolder::Present(const std::string& path) {
    std::error_code error;
    const fs::file_status status = Look(path, error);
    // Nor is a file taken for gone where a look fails for another reason, which no later start can mend of
    // itself.
    if (!fs::status_known(status))
        throw IoError(fmt::format("Cannot look for {}: {}.", path, error.message()));
    return fs::exists(status);
}

ReadMustWait SaveFolder::MustWait(const std::string& file, const std::string& reason) {
    // A look at the folder's status may be answered from what the system remembers of it; listing it is not.
    const std::string folder = fs::path(file).parent_path().string();
    std::error_code error;
    fs::directory_iterator(folder, error);
    if (ReadTrouble::Passes(error.value()) && !ReadTrouble::OwnWant(error.value()))
        return ReadMustWait(folder, error.message());
    return ReadMustWait(file, reason);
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
    if (folderLock < 0) Take(folderLock, Open(folder, O_RDONLY | O_DIRECTORY));
    if (fileLock < 0) {
        const std::string lockFile = (fs::path(folder) / "preferences.lock").string();
        // Some file systems lock only a file open for writing. Neither a link nor a pipe is waited on.
        int handle = Open(lockFile, O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK);
        if (handle < 0 && (errno == EACCES || errno == EROFS || errno == ENXIO)) {
            const int first = refusal;
            handle = Open(lockFile, O_RDONLY | O_NOFOLLOW | O_NONBLOCK);
            if (handle < 0 && errno == ENOENT) refusal = first;  // It could not be made, which says why.
        }
        struct stat status {};
        if (handle >= 0 && (fstat(handle, &status) != 0 || !S_ISREG(status.st_mode))) {
            close(handle);
            handle = -1;
            refusal = EEXIST;  // Something else stands in the lock file's place.
        }
        Take(fileLock, handle);
    }
}

int SaveFolder::Open(const std::string& path, int flags) {
    const int handle = open(path.c_str(), flags | O_CLOEXEC, 0644);
    if (handle < 0) refusal = errno;
    return handle;
}

void SaveFolder::Take(int& lock, int handle) {
    if (handle < 0) return;
    if (flock(handle, LOCK_EX | LOCK_NB) == 0) {
        lock = handle;
        locked = true;
        return;
    }
    const int why = errno;
    close(handle);
    if (why == EWOULDBLOCK)
        throw IoError(fmt::format("Another game is already running on the data folder {}.", folder));
    // A file system that keeps no locks refuses every one; any other refusal leaves the lock to the other
    // part, or to none.
    if (why == ENOLCK || why == EOPNOTSUPP || why == ENOSYS || why == EINVAL) {
        lockless = true;
    } else {
        refusal = why;
    }
}

void SaveFolder::CheckMayWrite() const {
    if (!MayWrite())
        throw std::system_error(refusal, std::generic_category(),
                                fmt::format("cannot lock the data folder {}", folder));
}

std::string SaveFolder::MoveAside(const std::string& file, std::error_code& error, std::string_view why,
                                  bool placeholder) const {
    if (!MayWrite()) {
        error.assign(refusal, std::generic_category());
        return {};
    }
    std::string aside;
    for (int number = 1; aside.empty() || InUse(file, aside, error); ++number) {
        if (error) return {};
        aside = AsideName(file, why, number);
    }
    std::vector<const char*> moved;
    // Should a later step fail, the working files go back, so that the file is never parted from its log.
    const auto undo = [&] {
        for (auto suffix = moved.rbegin(); suffix != moved.rend(); ++suffix)
            rename((aside + *suffix).c_str(), (file + *suffix).c_str());
        return std::string();
    };
    // What cannot be looked at is not taken for gone.
    for (const char* suffix : WorkingFiles) {
        const std::optional<bool> stands = Stands(file + suffix, error);
        if (!stands) return undo();
        if (!*stands) continue;
        fs::rename(file + suffix, aside + suffix, error);
        if (error) return undo();
        moved.push_back(suffix);
    }
    struct stat status {};
    if (lstat(file.c_str(), &status) != 0) {
        if (errno != ENOENT && errno != ENOTDIR) {
            error.assign(errno, std::generic_category());
            return undo();
        }
        // Of a file that has gone, only its working files are left to move.
        if (moved.empty()) error = std::make_error_code(std::errc::no_such_file_or_directory);
        return moved.empty() ? std::string() : aside;
    }
    // No name is removed, nor working file parted from the file, on the word of a step that reports failure:
    // only the identity of what each name holds tells whether it was made. A move that no look can tell of is
    // left as it stands, for the next to find, and gives the name that the file may have gone to, with why.
    const Identity original(status);
    if (!placeholder) {
        if (rename(file.c_str(), aside.c_str()) == 0) return aside;
        const std::optional<bool> done = Moved(file, aside, original, error);
        if (done == true) error.clear();
        return done == false ? undo() : aside;
    }
    const auto makeEmpty = [&](const std::string& name, std::optional<Identity>& identity) {
        const Descriptor made(open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
        if (made && fstat(made.Get(), &status) == 0) {
            identity.emplace(status);
            return true;
        }
        error.assign(errno, std::generic_category());
        if (made) unlink(name.c_str());  // Made just now, though it cannot be known by its identity.
        return false;
    };
    // The file's name is never without a file: an empty one is made under the new name and the two change
    // places in one step; or else the file gets its new name beside the old as a link, before an empty one
    // replaces it.
    std::optional<Identity> placed;
    if (lstat(aside.c_str(), &status) == 0 && S_ISREG(status.st_mode) && status.st_size == 0)
        placed.emplace(status);
    if (!placed && !makeEmpty(aside, placed)) return undo();
    if (renameat2(AT_FDCWD, aside.c_str(), AT_FDCWD, file.c_str(), RENAME_EXCHANGE) == 0) return aside;
    // Nor is the new name emptied unless it is empty, where a file system's numbers follow the name.
    if (const std::optional<bool> exchanged = Moved(aside, file, *placed, error);
        exchanged != false || !IsEmptyFile(aside)) {
        if (exchanged == true) error.clear();
        return aside;
    }
    error.clear();
    unlink(aside.c_str());
    // A link reported failed that was made leaves the file under both names.
    const bool linked = linkat(AT_FDCWD, file.c_str(), AT_FDCWD, aside.c_str(), 0) == 0 ||
                        Holds(aside, original, error).value_or(false);
    if (error) return undo();
    if (linked) {
        const std::string empty = aside + ".empty";
        std::optional<Identity> emptied;
        if (makeEmpty(empty, emptied) && rename(empty.c_str(), file.c_str()) == 0) return aside;
        const std::optional<bool> replaced = emptied ? Moved(empty, file, *emptied, error) : false;
        if (replaced == true) error.clear();
        if (replaced != false) return aside;
        // The file keeps its own name.
        unlink(empty.c_str());
        unlink(aside.c_str());
        return undo();
    }
    // Where files cannot be linked, the file is moved, and a file made beside it under a name of its own,
    // emptied, takes the file's name after. Until the file has moved, that one names where it goes, so a
    // start that finds it (StoppedMove) tells a move that was stopped in between from one stopped before the
    // file went anywhere.
    // Its name alone, as the folder may be reached by another path at the next start, as a memory card is.
    const std::string moving = file + ".moving", draft = moving + ".new";
    const std::string name = fs::path(aside).filename().string();
    if (!MakeWay(moving, error) || !MakeWay(draft, error)) return undo();
    {
        const Descriptor named(
            open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
        if (named) errno = EIO;  // For a write that falls short.
        const bool written =
            named && write(named.Get(), name.data(), name.size()) == static_cast<ssize_t>(name.size()) &&
            fsync(named.Get()) == 0;
        if (!written || rename(draft.c_str(), moving.c_str()) != 0) {
            error.assign(errno, std::generic_category());
            unlink(draft.c_str());
            return undo();
        }
    }
    // Until the file is known to have gone, what names where it goes is kept, for the next start to decide
    // by.
    if (rename(file.c_str(), aside.c_str()) != 0) {
        const std::optional<bool> done = Moved(file, aside, original, error);
        if (!done) return aside;
        if (!*done) {
            unlink(moving.c_str());
            return undo();
        }
        error.clear();
    }
    std::error_code ignored;
    FinishMove(moving, file, ignored);
    return aside;
}

bool SaveFolder::MakeWay(const std::string& name, std::error_code& error) const {
    struct stat status {};
    if (lstat(name.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) {
        if (unlink(name.c_str()) == 0 || errno == ENOENT) return true;
        error.assign(errno, std::generic_category());
        return false;
    }
    const std::string aside = MoveAside(name, error, "in-the-way");
    if (error) return false;
    std::fprintf(stderr,
                 "A folder stood in the place of %s, which the game keeps for a file of its own. It was "
                 "moved to %s.\n",
                 name.c_str(), aside.c_str());
    return true;
}

std::string SaveFolder::AsideName(const std::string& file, std::string_view why, int number) {
    return fmt::format("{}.{}-{}", file, why, number);
}

bool SaveFolder::InUse(const std::string& file, const std::string& aside, std::error_code& error) {
    // A name is free when nothing would be written over; a file whose working files went there before it was
    // stopped, or could not be put back, joins them again, over the empty file that it may have made for the
    // move.
    // A name that cannot be looked at is taken, and no other is tried.
    const auto taken = [&](const std::string& path) {
        std::error_code unknown;
        const std::optional<bool> stands = Stands(path, unknown);
        if (!stands && !error) error = unknown;
        return stands.value_or(true);
    };
    const auto movedThere = [&](const char* suffix) { return taken(aside + suffix); };
    if (taken(aside + ".empty")) return true;
    if (taken(aside) && !(IsEmptyFile(aside) && std::ranges::any_of(WorkingFiles, movedThere))) return true;
    return std::ranges::any_of(
               WorkingFiles,
               [&](const char* suffix) { return taken(file + suffix) && movedThere(suffix); }) ||
           error;
}

std::optional<std::string> SaveFolder::StoppedMove(const std::string& file) const {
    const std::string moving = file + ".moving";
    if (MayWrite()) unlink((moving + ".new").c_str());  // Never more than a draft.
    if (!Present(moving)) return std::nullopt;
    // What it holds is the name that the file went to, beside it. Only it tells a move that was stopped from
    // one that never began, so it must be read before anything changes.
    std::optional<std::string> aside;
    int failure = 0;
    if (!ReadTrouble::Retry([&] { return (aside = ReadMoveRecord(moving, failure)) || !failure; }))
        throw MustWait(moving, std::strerror(failure));
    const std::string prefix = fs::path(file).filename().string() + ".unreadable-";
    const bool named = aside && aside->starts_with(prefix) && aside->find('/') == std::string::npos;
    // Empty, it was emptied once the file had moved; else the file must be where it names.
    if (aside && !Present(file) &&
        (aside->empty() || (named && Present((fs::path(file).parent_path() / *aside).string()))))
        return moving;
    // Left by a start stopped before the file moved, or something else in its place.
    std::error_code ignored;
    if (MayWrite()) MakeWay(moving, ignored);
    return std::nullopt;
}

void SaveFolder::FinishMove(const std::string& moving, const std::string& file,
                            std::error_code& error) const {
    if (!Descriptor(open(moving.c_str(), O_WRONLY | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC))) {
        error.assign(errno, std::generic_category());
        return;
    }
    // Nor over a file that has come to the name meanwhile, which is then left to be read and written.
    if (renameat2(AT_FDCWD, moving.c_str(), AT_FDCWD, file.c_str(), RENAME_NOREPLACE) == 0) return;
    int why = errno;
    // A file system without the flag renames plainly.
    const bool flagless = why == EINVAL || why == ENOSYS;
    // Where no look tells what stands in the file's place, the empty file waits.
    const std::optional<bool> taken = flagless ? Stands(file, error) : false;
    if (!taken) return;
    if (flagless && !*taken) {
        if (rename(moving.c_str(), file.c_str()) == 0) return;
        why = errno;
    }
    if (why == EEXIST || (flagless && *taken)) {
        unlink(moving.c_str());
        why = EEXIST;
    }
    error.assign(why, std::generic_category());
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
        if (!GiveMode(working, static_cast<mode_t>(permissions)) && std::string_view(suffix) == "-wal")
            ReplaceWithOwnCopy(working, permissions);
    }
}

void SaveFolder::ReplaceWithOwnCopy(const std::string& file, fs::perms permissions) const {
    const std::string draft = file + ".mended";
    std::error_code error;
    if (!MakeWay(draft, error)) return;
    // On the disk before it takes the log's place, or a power cut could leave an empty log.
    if (CopyBytes(file, draft, static_cast<mode_t>(permissions), error) &&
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
    if (std::error_code error; !MakeWay(probe, error)) return error.value();
    const int made = open(probe.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (made < 0) return errno;
    close(made);
    unlink(probe.c_str());
    return 0;
}

}  // namespace Engine
