#include "engine/storage/PreferenceFile.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <utility>

#include "engine/storage/Database.h"
#include "engine/storage/PreferenceChanges.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

constexpr auto Exists = SaveFolder::Exists;

constexpr std::string_view SaveName = "preferences.db", CopyEnding = ".last-good", DraftEnding = ".new";

double EpochSeconds(fs::file_time_type time) {
    const auto utc = std::chrono::file_clock::to_sys(time);
    return std::chrono::duration<double>(utc.time_since_epoch()).count();
}

/// Whether the log may hold commits: it has bytes, or it cannot be told that it has none.
bool MayHoldCommits(const std::string& log) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(log, error);
    return error ? error != std::errc::no_such_file_or_directory : size > 0;
}

PreferenceTable ReadTable(Database& database) {
    database.CheckIntegrity();
    PreferenceTable values;
    for (Statement rows(database, "SELECT key, value FROM preferences"); rows.Step();) {
        values[rows.Text(0)] = rows.Value(1);
    }
    return values;
}

/// Whether a failed read of the file is a verdict on it: SQLite finds it damaged, or what stands in its place
/// is no file that the game may read (a folder, a link to nowhere or in a working file's place, a file or log
/// that the player may not read). A moment's trouble, such as an I/O error or a want of descriptors, says
/// nothing of the file; any other failure is taken for a verdict, as it always was.
bool IsVerdict(const std::string& file, const DatabaseError& error) {
    if (error.damaged) return true;
    struct stat status {};
    if (stat(file.c_str(), &status) != 0) return !ReadTrouble::Passes(errno);
    if (!S_ISREG(status.st_mode)) return true;
    for (const char* suffix : {"-wal", "-shm"}) {
        if (lstat((file + suffix).c_str(), &status) == 0 && !S_ISREG(status.st_mode)) return true;
    }
    for (const char* suffix : {"", "-wal", "-shm"}) {
        if (faccessat(AT_FDCWD, (file + suffix).c_str(), R_OK, AT_EACCESS) != 0 && errno == EACCES)
            return true;
    }
    // What the looks above have shown wrong, SQLite's errno is not trusted to say: it may be left from a call
    // before.
    const int systemError = error.systemError;
    const bool contradicted = systemError == ENOENT || systemError == ENOTDIR || systemError == EISDIR ||
                              systemError == ELOOP || systemError == EACCES;
    if (systemError && !contradicted) return !ReadTrouble::Passes(systemError);
    return error.code != SQLITE_IOERR && error.code != SQLITE_NOMEM && error.code != SQLITE_BUSY &&
           error.code != SQLITE_CANTOPEN;
}

/// Whether a file was moved to that name: where no look can tell, it was, as nothing said otherwise.
bool MovedThere(const std::string& aside) {
    std::error_code unknown;
    const fs::file_status status = fs::symlink_status(aside, unknown);
    return !fs::status_known(status) || fs::exists(status);
}

/// Whether reading the file through fails now for a moment's trouble in the disk, and not in the game's own
/// want of descriptors or memory. SQLite lets go of a log that it cannot read, and then cannot tell which
/// file failed.
bool ReadsFail(const std::string& file) {
    const int handle = open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0) return ReadTrouble::Passes(errno) && !ReadTrouble::OwnWant(errno);
    char buffer[1 << 16];
    ssize_t count = 0;
    do {
        count = read(handle, buffer, sizeof buffer);
    } while (count > 0 || (count < 0 && errno == EINTR));
    const int why = errno;
    close(handle);
    return count < 0 && ReadTrouble::Passes(why) && !ReadTrouble::OwnWant(why);
}

/// Reads the file with `read`, again after a pause while it fails for a reason that says nothing of the file.
/// Throws the failure that is a verdict, or ReadMustWait once the attempts are spent, naming the log where it
/// was the log that could not be read.
template <class Read>
auto Persistently(const std::string& file, const Read& read) {
    std::optional<decltype(read())> result;
    std::string unread, reason;
    const bool done = ReadTrouble::Retry([&] {
        try {
            result.emplace(read());
            return true;
        } catch (const DatabaseError& error) {
            if (IsVerdict(file, error)) throw;
            unread = ReadsFail(file + "-wal") ? file + "-wal" : file;
            reason = error.systemError ? std::strerror(error.systemError) : error.what();
            return false;
        }
    });
    if (!done) throw SaveFolder::MustWait(unread, reason);
    return std::move(*result);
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

/// The folder's whole path with its links followed, as SQLite is given it: left to itself, SQLite would take
/// a
/// ".." after a link for the link's own parent, and open another file than the system does.
std::string Resolved(const std::string& folder) {
    std::error_code unknown;
    std::string resolved = fs::weakly_canonical(fs::absolute(folder, unknown), unknown).string();
    return unknown ? folder : resolved;
}

/// The folder, unless the save's files there would have paths too long for SQLite to open, or a name in its
/// path is longer than the file system there can hold. Of those files, the draft of the copy has the longest
/// name.
std::string Fitting(std::string folder) {
    const std::size_t longest =
        Database::LongestPath() - (1 + SaveName.size() + CopyEnding.size() + DraftEnding.size());
    const std::string resolved = Resolved(folder);
    if (resolved.size() > longest) {
        throw IoError(fmt::format(
            "The data folder's path is too long for the save: {} is {} bytes long, and may be at most {}.",
            resolved, resolved.size(), longest));
    }
    // Each name is measured against what the file system of the deepest folder before it that exists can
    // hold.
    fs::path reached;
    long limit = NAME_MAX;
    for (const fs::path& part : fs::path(resolved)) {
        const std::string name = part.string();
        if (name.size() > static_cast<std::size_t>(limit)) {
            throw IoError(fmt::format(
                "A name in the data folder's path is too long for the save: {} is {} bytes long, and may be "
                "at most {}.",
                name, name.size(), limit));
        }
        reached /= part;
        if (std::error_code unknown; !fs::is_directory(reached, unknown)) continue;
        if (const long most = pathconf(reached.c_str(), _PC_NAME_MAX); most > 0) limit = most;
    }
    return folder;
}

}  // namespace

PreferenceFile::PreferenceFile(std::string dataFolder)
    : folder(Fitting(std::move(dataFolder))),
      path(fs::path(Resolved(folder.Path())) / SaveName),
      copyPath(path + std::string(CopyEnding)) {}

PreferenceFile::~PreferenceFile() = default;

PreferenceFile::Contents PreferenceFile::Load() {
    // Only a file that is known to be missing means a new game, which would be written over a hidden save.
    // A link to nowhere, a folder or a file without permission is a save that cannot be read, not a new game.
    std::error_code unknown;
    const fs::file_status status = SaveFolder::Look(path, unknown);
    if (!fs::status_known(status))
        throw IoError(fmt::format("Cannot look for {}: {}.", path, unknown.message()));
    folder.MendWorkingFiles(path);
    // Nor is a save that a start was stopped in moving aside, whose empty file waits to take its place.
    std::optional<std::string> waiting = folder.StoppedMove(path);
    if (status.type() == fs::file_type::not_found && waiting)
        return Recover("a start was stopped after it moved it aside", std::move(waiting));
    if (status.type() == fs::file_type::not_found) {
        // The copy of a save that has gone, and the commits that its log may hold, are kept as they are,
        // where the new game can neither replace nor delete them.
        if (std::ranges::any_of(SaveFolder::WorkingFiles,
                                [&](const char* suffix) { return SaveFolder::Present(path + suffix); })) {
            saveAside = "orphaned";
        }
        if (SaveFolder::Present(copyPath)) copyAside = "orphaned";
        SetAside(path);
        SetAside(copyPath);
        return {};
    }
    try {
        return {Persistently(path, [this] { return Read(); })};
    } catch (const DatabaseError& error) {
        return Recover(error.what());
    }
}

PreferenceTable PreferenceFile::Read() {
    try {
        // A game that does not hold the folder changes nothing in it, not even SQLite's working files.
        Database source(path, folder.MayWrite()               ? Database::Access::Inspect
                              : MayHoldCommits(path + "-wal") ? Database::Access::ReadOnly
                                                              : Database::Access::Frozen);
        // A game that was killed inside its very first write leaves a database with nothing in it.
        const bool blank = source.Ask("SELECT count(*) FROM sqlite_master") == PreferenceValue(0);
        if (blank && !SaveFolder::Present(copyPath)) return {};
        PreferenceTable values = ReadTable(source);
        KeepCopy(source);
        return values;
    } catch (const DatabaseError& error) {
        if (error.damaged) throw;
    }
    // The file may be sound, on a disk where SQLite cannot make the working files that it wants even for
    // reading.
    Database source(
        path, MayHoldCommits(path + "-wal") ? Database::Access::InspectAlone : Database::Access::Frozen);
    return ReadTable(source);
}

void PreferenceFile::KeepCopy(Database& source) {
    // A copy that is to be kept, and cannot be moved yet, stays as it is; nor is one made without the lock.
    if (!folder.MayWrite() || SetAside(copyPath)) return;
    const std::string draft = copyPath + std::string(DraftEnding);
    std::error_code failed;
    if (!folder.MakeWay(draft, failed)) return;
    // A folder in the copy's place is moved aside too; a copy is simply replaced.
    if (fs::is_directory(fs::symlink_status(copyPath, failed)) && !folder.MakeWay(copyPath, failed)) return;
    try {
        Statement(source, "VACUUM INTO ?1").BindText(1, fs::absolute(draft).string()).Run();
        fs::rename(draft, copyPath, failed);
    } catch (const DatabaseError&) {
        failed = std::make_error_code(std::errc::io_error);
    }
    if (failed) fs::remove(draft, failed);  // The older copy stays.
}

PreferenceFile::Contents PreferenceFile::Recover(const std::string& reason,
                                                 std::optional<std::string> waiting) {
    // The copy is read before anything changes, since a read that must wait stops the start.
    Contents contents{.recovered = true};
    const char* source = "nothing";
    if (SaveFolder::Present(copyPath)) {
        try {
            contents.values = Persistently(copyPath, [this] {
                Database copy(copyPath, Database::Access::Frozen);
                return ReadTable(copy);
            });
            source = "the last good copy";
            std::error_code unknown;
            const fs::file_time_type made = fs::last_write_time(copyPath, unknown);
            contents.copySavedAt = unknown ? 0 : EpochSeconds(made);
        } catch (const DatabaseError&) {
            // A copy that cannot be read is kept as it is too, where the new game's copies cannot replace it.
            copyAside = "unreadable";
        }
    }
    const bool restored = contents.copySavedAt.has_value();
    // Should the values never reach the new file, an empty one in its place sends the next start to the copy
    // again. It comes with the move, since a start that ended in between would find no save, which is a new
    // game, and a new game's copies replace the old. In a folder that cannot be written, nothing is changed
    // until it can be: the first write moves the file aside.
    std::error_code refused;
    std::string aside;
    if (!waiting) {
        aside = folder.MoveAside(path, refused, "unreadable", restored);
    } else if (!folder.MayWrite()) {
        refused.assign(folder.Refusal(), std::generic_category());
    } else if (restored) {
        folder.FinishMove(*waiting, path, refused);              // The move has only to be finished.
        if (refused == std::errc::file_exists) refused.clear();  // A file that came meanwhile is read next.
    } else {
        std::error_code ignored;
        fs::remove(*waiting, ignored);  // Without a copy, the empty file would send the next start nowhere.
    }
    if (!refused) SetAside(copyPath);  // Or when the folder next allows it.
    if (refused) {
        // The first write that the folder allows does what waits: it puts the empty file in the save's place,
        // so that no such file outlives this start, or it moves the save aside.
        const auto [now, then] = waiting ? std::pair("put an empty file in its place", "puts one there")
                                         : std::pair("move it aside", "moves it aside");
        if (waiting) {
            placeholderWaiting = std::move(waiting);
        } else {
            saveAside = "unreadable";
            placeholderWanted = restored;
        }
        // A move that may have been made, though a step reported failure, is told of by the next.
        if (aside.empty()) {
            std::fprintf(
                stderr,
                "Cannot read %s (%s), nor %s yet (%s). The game goes on from %s, and %s once the folder can "
                "be written.\n",
                path.c_str(), reason.c_str(), now, refused.message().c_str(), source, then);
        } else {
            std::fprintf(stderr, "Cannot read %s (%s). The game goes on from %s.\n", path.c_str(),
                         reason.c_str(), source);
        }
    } else if (waiting) {
        std::fprintf(stderr, "Cannot read %s (%s). The game goes on from %s.\n", path.c_str(), reason.c_str(),
                     source);
    } else {
        std::fprintf(stderr, "Cannot read %s (%s). It was moved to %s, and the game goes on from %s.\n",
                     path.c_str(), reason.c_str(), aside.c_str(), source);
    }
    return contents;
}

std::error_code PreferenceFile::SetAside(const std::string& file) {
    std::error_code error;
    if (file == path && placeholderWaiting) {
        folder.FinishMove(*placeholderWaiting, path, error);
        const bool came = error == std::errc::file_exists,
                   gone = error == std::errc::no_such_file_or_directory;
        if (error && !came && !gone) return error;
        if (!gone) {
            std::fprintf(stderr,
                         came ? "A file has come to the place of %s meanwhile, and the game saves there.\n"
                              : "The empty file that was to take the place of %s did.\n",
                         path.c_str());
        }
        error.clear();
        placeholderWaiting.reset();
    }
    std::optional<std::string>& why = file == path ? saveAside : copyAside;
    if (!why) return error;
    const bool placeholder = file == path && placeholderWanted;
    const std::string aside = folder.MoveAside(file, error, *why, placeholder);
    // What has gone meanwhile needs keeping no more.
    if (error && error != std::errc::no_such_file_or_directory) return error;
    if (error) {
        error.clear();
    } else if (file == path && MovedThere(aside)) {
        std::fprintf(stderr, "The unreadable %s was moved to %s.\n", file.c_str(), aside.c_str());
    } else if (file == path) {
        std::string moved;
        for (const char* suffix : SaveFolder::WorkingFiles) {
            if (Exists(aside + suffix)) moved += (moved.empty() ? "" : ", ") + aside + suffix;
        }
        if (*why == "orphaned") {
            std::fprintf(stderr,
                         "There is no %s, but its working files are left. They were moved to %s, and a new "
                         "game begins.\n",
                         path.c_str(), moved.c_str());
        } else {
            std::fprintf(stderr, "The unreadable %s has gone. Its working files were moved to %s.\n",
                         path.c_str(), moved.c_str());
        }
    } else if (*why == "orphaned") {
        std::fprintf(stderr,
                     "There is no %s, but there is a last good copy. It was moved to %s, and a new game "
                     "begins.\n",
                     path.c_str(), aside.c_str());
    }
    why.reset();
    if (file == path) placeholderWanted = false;
    return error;
}

void PreferenceFile::RefreshCopy() {
    if (!database) return;
    try {
        database->CheckIntegrity();
        KeepCopy(*database);
    } catch (const DatabaseError&) {
    }
}

SaveNotice::Reason PreferenceFile::ReasonFor(const std::exception& failure) {
    using Reason = SaveNotice::Reason;
    std::error_code ignored;
    if (Exists(folder.Path()) && !fs::is_directory(folder.Path(), ignored)) return Reason::FolderIsFile;
    int code = 0, systemError = 0;
    if (const auto* error = dynamic_cast<const DatabaseError*>(&failure)) {
        code = error->code;
        systemError = error->systemError;
        // SQLite falls back to reading when it may not write, and then reports the error of the fallback (a
        // working file that is missing, say), not why writing failed.
        if (code == SQLITE_CANTOPEN || code == SQLITE_READONLY) {
            if (const int refusal = folder.WriteRefusal(path)) systemError = refusal;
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
            // No game writes the save without holding the folder, where the file system keeps locks.
            folder.Lock();
            folder.CheckMayWrite();
            // The save stands in the way of writing, and so does the copy of a save that has gone: beside a
            // new save that has yet to hold a commit, it would be taken for the copy of an unreadable one. An
            // unreadable copy is only kept from the new copies.
            if (const std::error_code error = SetAside(path)) {
                throw std::system_error(
                    error, saveAside ? fmt::format("cannot move the {} {} aside", *saveAside, path)
                                     : fmt::format("cannot put an empty file in the place of {}", path));
            }
            if (const std::error_code error = SetAside(copyPath); error && copyAside == "orphaned")
                throw std::system_error(error, fmt::format("cannot move the orphaned {} aside", copyPath));
            folder.MendWorkingFiles(path);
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
