#include "engine/storage/PreferenceFile.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <utility>

#include "engine/storage/Database.h"
#include "engine/storage/PreferenceChanges.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

/// A dangling symbolic link exists too, and stands in the way of a new file.
bool Exists(const std::string& path) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
}

double EpochSeconds(fs::file_time_type time) {
    const auto utc = std::chrono::file_clock::to_sys(time);
    return std::chrono::duration<double>(utc.time_since_epoch()).count();
}

bool HasBytes(const std::string& path) {
    std::error_code error;
    return fs::file_size(path, error) > 0 && !error;
}

PreferenceTable ReadTable(Database& database) {
    if (database.Ask("PRAGMA quick_check") != PreferenceValue("ok"))
        throw DatabaseError("it is damaged", true);
    PreferenceTable values;
    for (Statement rows(database, "SELECT key, value FROM preferences"); rows.Step();) {
        values[rows.Text(0)] = rows.Value(1);
    }
    return values;
}

void WriteTable(Database& database, const PreferenceChanges& changes) {
    database.Run("CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value)");
    if (changes.DeletesAll()) database.Run("DELETE FROM preferences");
    Statement set(database,
                  "INSERT INTO preferences VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = ?2");
    Statement remove(database, "DELETE FROM preferences WHERE key = ?1");
    changes.ForEach([&](const std::string& key, const PreferenceValue* value) {
        value ? set.BindText(1, key).Bind(2, *value).Run() : remove.BindText(1, key).Run();
    });
}

/// Whether another process holds a lock on the file, as each SQLite connection to the save does on it or on
/// its shared memory. Closing the probe would drop this process's own locks on the file, so it is only used
/// while this game has no connection open.
bool LockedByAnother(const std::string& file) {
    const int probe = open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (probe < 0) return false;
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    const bool locked = fcntl(probe, F_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
    close(probe);
    return locked;
}

}  // namespace

PreferenceFile::PreferenceFile(std::string dataFolder)
    : folder(std::move(dataFolder)),
      path(fs::path(folder) / "preferences.db"),
      copyPath(path + ".last-good") {
    LockFolder();
}

PreferenceFile::~PreferenceFile() {
    database.reset();
    if (folderLock >= 0) close(folderLock);
}

void PreferenceFile::LockFolder() {
    if (folderLock >= 0) return;
    std::error_code ignored;  // A folder that cannot be made is reported by the first write.
    fs::create_directories(folder, ignored);
    const int handle = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    locked = handle >= 0 && flock(handle, LOCK_EX | LOCK_NB) == 0;
    if (handle >= 0 && !locked && errno == EWOULDBLOCK) {
        close(handle);
        throw IoError(fmt::format("Another game is already running on the data folder {}.", folder));
    }
    folderLock = handle;
}

PreferenceFile::Contents PreferenceFile::Load() {
    // Only a file that is known to be missing means a new game, which would be written over a hidden save.
    // A link to nowhere, a folder or a file without permission is a save that cannot be read, not a new game.
    std::error_code unknown;
    const fs::file_status status = fs::symlink_status(path, unknown);
    if (!fs::status_known(status))
        throw IoError(fmt::format("Cannot look for {}: {}.", path, unknown.message()));
    MendWorkingFiles();
    if (status.type() == fs::file_type::not_found) {
        // The copy of a save that has gone is kept as it is, where the new game's copies cannot replace it.
        if (Exists(copyPath)) {
            copyAside = "orphaned";
            std::error_code error;
            const std::string aside = MoveAside(copyPath, error, *copyAside);
            if (!error) {
                copyAside.reset();
                std::fprintf(stderr,
                             "There is no %s, but there is a last good copy. It was moved to %s, and a new "
                             "game begins.\n",
                             path.c_str(), aside.c_str());
            }
        }
        return {};
    }
    try {
        return {Read()};
    } catch (const DatabaseError& error) {
        return Recover(error.what());
    }
}

PreferenceTable PreferenceFile::Read() {
    try {
        Database source(path, Database::Access::Inspect);
        // A game that was killed inside its very first write leaves a database with nothing in it.
        const bool blank = source.Ask("SELECT count(*) FROM sqlite_master") == PreferenceValue(0);
        if (blank && !Exists(copyPath)) return {};
        PreferenceTable values = ReadTable(source);
        KeepCopy(source);
        return values;
    } catch (const DatabaseError& error) {
        if (error.damaged) throw;
    }
    // The file may be sound, on a disk where SQLite cannot make the working files that it wants even for
    // reading.
    Database source(path,
                    HasBytes(path + "-wal") ? Database::Access::InspectAlone : Database::Access::Frozen);
    return ReadTable(source);
}

void PreferenceFile::KeepCopy(Database& source) {
    if (SetAside(copyPath)) return;  // A copy that is to be kept, and cannot be moved yet, stays as it is.
    const std::string draft = copyPath + ".new";
    std::error_code ignored;
    fs::remove(draft, ignored);
    try {
        Statement(source, "VACUUM INTO ?1").BindText(1, fs::absolute(draft).string()).Run();
        fs::rename(draft, copyPath, ignored);
    } catch (const DatabaseError&) {
        fs::remove(draft, ignored);  // The older copy stays.
    }
}

PreferenceFile::Contents PreferenceFile::Recover(const std::string& reason) {
    // Should the values never reach the new file, an empty one in its place sends the next start to the copy
    // again. It comes with the move, since a start that ended in between would find no save, which is a new
    // game, and a new game's copies replace the old. In a folder that cannot be written, nothing is changed
    // until it can be: the first write moves the file aside.
    const bool copied = Exists(copyPath);
    std::error_code refused;
    const std::string aside = MoveAside(path, refused, "unreadable", copied);
    Contents contents{.recovered = true};
    const char* source = "nothing";
    try {
        Database copy(copyPath, Database::Access::Frozen);
        contents.values = ReadTable(copy);
        source = "the last good copy";
        std::error_code unknown;
        const fs::file_time_type made = fs::last_write_time(copyPath, unknown);
        contents.copySavedAt = unknown ? 0 : EpochSeconds(made);
    } catch (const DatabaseError&) {
        std::error_code ignored;
        if (copied && !refused) fs::remove(path, ignored);
        // A copy that cannot be read is kept as it is too, where the new game's copies cannot replace it.
        if (copied) copyAside = "unreadable";
        if (!refused) SetAside(copyPath);  // Or when the folder next allows it.
    }
    if (refused) {
        unreadableSave = true;
        placeholderWanted = contents.copySavedAt.has_value();
        std::fprintf(
            stderr,
            "Cannot read %s (%s), nor move it aside yet (%s). The game goes on from %s, and moves it "
            "aside once the folder can be written.\n",
            path.c_str(), reason.c_str(), refused.message().c_str(), source);
    } else {
        std::fprintf(stderr, "Cannot read %s (%s). It was moved to %s, and the game goes on from %s.\n",
                     path.c_str(), reason.c_str(), aside.c_str(), source);
    }
    return contents;
}

std::string PreferenceFile::MoveAside(const std::string& file, std::error_code& error, std::string_view why,
                                      bool placeholder) {
    // A name is free when nothing would be written over; a file whose working files went there before it was
    // stopped joins them again.
    const auto taken = [&](const std::string& name) {
        if (Exists(name) || Exists(name + ".empty")) return true;
        return std::ranges::any_of(
            std::initializer_list<const char*>{"-shm", "-wal", "-journal"},
            [&](const char* suffix) { return Exists(file + suffix) && Exists(name + suffix); });
    };
    std::string aside;
    for (int number = 1; aside.empty() || taken(aside); ++number)
        aside = fmt::format("{}.{}-{}", file, why, number);
    for (const char* suffix : {"-shm", "-wal", "-journal"}) {
        if (Exists(file + suffix)) fs::rename(file + suffix, aside + suffix, error);
        if (error) return {};
    }
    if (!placeholder) {
        fs::rename(file, aside, error);
        return error ? std::string() : aside;
    }
    // The file's name is never without a file: an empty one is made under the new name and the two change
    // places in one step, or else the file gets its new name beside the old before an empty one replaces it.
    const auto makeEmpty = [&](const std::string& name) {
        const int made = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (made < 0) error.assign(errno, std::generic_category());
        if (made >= 0) close(made);
        return made >= 0;
    };
    if (!makeEmpty(aside)) return {};
    if (renameat2(AT_FDCWD, aside.c_str(), AT_FDCWD, file.c_str(), RENAME_EXCHANGE) == 0) return aside;
    unlink(aside.c_str());
    const std::string empty = aside + ".empty";
    if (!makeEmpty(empty)) return {};
    if (linkat(AT_FDCWD, file.c_str(), AT_FDCWD, aside.c_str(), 0) == 0) {
        if (rename(empty.c_str(), file.c_str()) == 0) return aside;
        error.assign(errno, std::generic_category());
        unlink(aside.c_str());
        unlink(empty.c_str());
        return {};
    }
    // A folder, or a file system without links: the file is moved first, and the empty one is made after.
    unlink(empty.c_str());
    fs::rename(file, aside, error);
    if (error) return {};
    std::ofstream placeholderFile(file);
    return aside;
}

std::error_code PreferenceFile::SetAside(const std::string& file) {
    std::error_code error;
    if (file == path ? !unreadableSave : !copyAside) return error;
    const std::string aside =
        MoveAside(file, error, file == path ? "unreadable" : *copyAside, file == path && placeholderWanted);
    if (error) return error;
    if (file == path) {
        unreadableSave = placeholderWanted = false;
        std::fprintf(stderr, "The unreadable %s was moved to %s.\n", file.c_str(), aside.c_str());
    } else {
        copyAside.reset();
    }
    return error;
}

void PreferenceFile::MendWorkingFiles() {
    // Only when the folder is this game's alone, no connection of its own is open, and the folder and the
    // save may be written, so that nothing changes where nothing may.
    const auto writable = [](const std::string& file, int mode) {
        return faccessat(AT_FDCWD, file.c_str(), mode, AT_EACCESS) == 0;
    };
    if (!locked || database || !writable(folder, W_OK | X_OK) || !writable(path, R_OK | W_OK)) return;
    if (LockedByAnother(path) || LockedByAnother(path + "-shm")) return;
    std::error_code unknown;
    const fs::perms permissions = fs::status(path, unknown).permissions();
    if (unknown) return;
    for (const char* suffix : {"-shm", "-wal"}) {
        const std::string working = path + suffix;
        if (!Exists(working) || writable(working, R_OK | W_OK)) continue;
        std::error_code error;
        // The shared-memory index is made again from the log. The log holds commits, so it keeps its bytes.
        if (std::string_view(suffix) == "-shm" && fs::remove(working, error)) continue;
        fs::permissions(working, permissions, error);
        if (error && std::string_view(suffix) == "-wal") ReplaceWithOwnCopy(working, permissions);
    }
}

void PreferenceFile::ReplaceWithOwnCopy(const std::string& file, fs::perms permissions) const {
    const std::string draft = file + ".mended";
    std::error_code error;
    fs::remove(draft, error);
    if (fs::copy_file(file, draft, error)) {
        fs::permissions(draft, permissions, error);
        // On the disk before it takes the log's place, or a power cut could leave an empty log.
        const int copy = open(draft.c_str(), O_RDONLY | O_CLOEXEC);
        if (!error && copy >= 0 && fsync(copy) == 0) fs::rename(draft, file, error);
        if (copy >= 0) close(copy);
        if (!error) fsync(folderLock);
    }
    std::error_code ignored;
    fs::remove(draft, ignored);
}

void PreferenceFile::RefreshCopy() {
    if (!database) return;
    try {
        if (database->Ask("PRAGMA quick_check") == PreferenceValue("ok")) KeepCopy(*database);
    } catch (const DatabaseError&) {
    }
}

int PreferenceFile::WriteRefusal() {
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const std::string file = path + suffix;
        if (faccessat(AT_FDCWD, file.c_str(), F_OK, AT_EACCESS | AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (faccessat(AT_FDCWD, file.c_str(), R_OK | W_OK, AT_EACCESS) != 0) return errno;
    }
    // Only making a file tells why one cannot be made: a folder that may not be written, a read-only device,
    // or one with no room for another file.
    const std::string probe = path + ".probe";
    const int made = open(probe.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (made < 0) return errno;
    close(made);
    unlink(probe.c_str());
    return 0;
}

SaveNotice::Reason PreferenceFile::ReasonFor(const std::exception& failure) {
    using Reason = SaveNotice::Reason;
    std::error_code ignored;
    if (Exists(folder) && !fs::is_directory(folder, ignored)) return Reason::FolderIsFile;
    int code = 0, systemError = 0;
    if (const auto* error = dynamic_cast<const DatabaseError*>(&failure)) {
        code = error->code;
        systemError = error->systemError;
        // SQLite falls back to reading when it may not write, and then reports the error of the fallback (a
        // working file that is missing, say), not why writing failed.
        if (code == SQLITE_CANTOPEN || code == SQLITE_READONLY) {
            if (const int refusal = WriteRefusal()) systemError = refusal;
        }
    } else if (const auto* error = dynamic_cast<const std::system_error*>(&failure)) {
        systemError = error->code().value();
    }
    switch (systemError) {
        case ENOSPC:
        case EFBIG:
        case EDQUOT: return Reason::DiskFull;
        case EROFS:
        case EACCES:
        case EPERM: return Reason::ReadOnly;
        case ENOTDIR: return Reason::FolderIsFile;
        default: break;
    }
    if (code == SQLITE_FULL) return Reason::DiskFull;
    if (code == SQLITE_READONLY) return Reason::ReadOnly;
    return Reason::Unknown;
}

void PreferenceFile::Write(const PreferenceChanges& changes, bool sync) {
    try {
        if (!database) {
            LockFolder();
            // Only the save stands in the way of writing; an unreadable copy is kept from the new copies.
            if (const std::error_code error = SetAside(path))
                throw std::system_error(error, fmt::format("cannot move the unreadable {} aside", path));
            SetAside(copyPath);
            MendWorkingFiles();
            database = std::make_unique<Database>(path, Database::Access::Write);
        }
        database->Run(sync ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = NORMAL");
        database->Run("BEGIN IMMEDIATE");
        WriteTable(*database, changes);
        // Only a commit that writes a page syncs the log, and with it the commits before.
        if (sync) database->Run("PRAGMA user_version = 1");
        database->Run("COMMIT");
    } catch (...) {
        database.reset();  // Rolls back, and lets the next attempt see a disk that has been mended.
        throw;
    }
}

}  // namespace Engine
