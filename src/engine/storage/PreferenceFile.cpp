#include "engine/storage/PreferenceFile.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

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
    if (handle >= 0 && flock(handle, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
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
            std::error_code error;
            const std::string aside = MoveAside(copyPath, error, "orphaned");
            if (!error) {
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
    // In a folder that cannot be written, nothing is changed until it can be: the first write moves the file
    // aside, as below.
    std::error_code refused;
    const std::string aside = MoveAside(path, refused);
    // Should the values never reach the new file, this empty one sends the next start to the copy again. It
    // comes before the copy is read, since a start that ended in between would find no save, which is a new
    // game, and a new game's copies replace the old.
    const bool copied = Exists(copyPath);
    if (copied && !refused) std::ofstream placeholder(path);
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
        if (copied) unreadable.push_back(copyPath);
    }
    if (refused) {
        unreadable.insert(unreadable.begin(), path);
        placeholderWanted = contents.copySavedAt.has_value();
        std::fprintf(
            stderr,
            "Cannot read %s (%s), nor move it aside yet (%s). The game goes on from %s, and moves it "
            "aside once the folder can be written.\n",
            path.c_str(), reason.c_str(), refused.message().c_str(), source);
    } else {
        std::fprintf(stderr, "Cannot read %s (%s). It was moved to %s, and the game goes on from %s.\n",
                     path.c_str(), reason.c_str(), aside.c_str(), source);
        try {
            SetAsideUnreadable();
        } catch (const std::system_error&) {  // Left for the first write.
        }
    }
    return contents;
}

std::string PreferenceFile::MoveAside(const std::string& file, std::error_code& error, std::string_view why) {
    std::string aside;
    for (int number = 1; aside.empty() || Exists(aside); ++number)
        aside = fmt::format("{}.{}-{}", file, why, number);
    for (const char* suffix : {"-shm", "-wal", "-journal", ""}) {
        if (Exists(file + suffix)) fs::rename(file + suffix, aside + suffix, error);
        if (error) return {};
    }
    return aside;
}

void PreferenceFile::SetAsideUnreadable() {
    while (!unreadable.empty()) {
        std::error_code error;
        const std::string aside = MoveAside(unreadable.front(), error);
        if (error)
            throw std::system_error(error,
                                    fmt::format("cannot move the unreadable {} aside", unreadable.front()));
        std::fprintf(stderr, "The unreadable %s was moved to %s.\n", unreadable.front().c_str(),
                     aside.c_str());
        if (unreadable.front() == path && std::exchange(placeholderWanted, false))
            std::ofstream placeholder(path);
        unreadable.erase(unreadable.begin());
    }
}

void PreferenceFile::MendWorkingFiles() {
    // Only this game's own connections can be using them, as it holds the folder.
    if (folderLock < 0 || database || faccessat(AT_FDCWD, path.c_str(), R_OK | W_OK, AT_EACCESS) != 0) return;
    std::error_code unknown;
    const fs::perms permissions = fs::status(path, unknown).permissions();
    if (unknown) return;
    for (const char* suffix : {"-shm", "-wal"}) {
        const std::string working = path + suffix;
        if (!Exists(working) || faccessat(AT_FDCWD, working.c_str(), R_OK | W_OK, AT_EACCESS) == 0) continue;
        std::error_code error;
        // The shared-memory index is made again from the log. The log holds commits, so it keeps its bytes.
        if (std::string_view(suffix) == "-shm" && fs::remove(working, error)) continue;
        fs::permissions(working, permissions, error);
        if (error && std::string_view(suffix) == "-wal") {
            const std::string draft = working + ".mended";
            fs::remove(draft, error);
            error.clear();
            if (fs::copy_file(working, draft, error)) {
                fs::permissions(draft, permissions, error);
                if (!error) fs::rename(draft, working, error);
            }
            if (error) fs::remove(draft, error);
        }
    }
}

void PreferenceFile::RefreshCopy() {
    if (!database) return;
    try {
        if (database->Ask("PRAGMA quick_check") == PreferenceValue("ok")) KeepCopy(*database);
    } catch (const DatabaseError&) {
    }
}

SaveNotice::Reason PreferenceFile::ReasonFor(const std::exception& failure) const {
    using Reason = SaveNotice::Reason;
    std::error_code ignored;
    if (Exists(folder) && !fs::is_directory(folder, ignored)) return Reason::FolderIsFile;
    int code = 0, systemError = 0;
    if (const auto* error = dynamic_cast<const DatabaseError*>(&failure)) {
        code = error->code;
        systemError = error->systemError;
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
            SetAsideUnreadable();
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
