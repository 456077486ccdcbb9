#pragma once

#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/storage/Preferences.h"

namespace Engine {

class Database;
class PreferenceChanges;

/// The preferences on disk: `preferences.db`, its last good copy, and the lock that keeps a second game out.
class PreferenceFile {
public:
    struct Contents {
        PreferenceTable values;
        bool recovered =
            false;  ///< The file was unreadable, so the values have yet to be written to a new one.
        std::optional<double>
            copySavedAt;  ///< When recovered from the last good copy: when it was made (UTC).
    };

    /// Throws IoError when another game holds the folder.
    explicit PreferenceFile(std::string folder);
    ~PreferenceFile();

    const std::string& Path() const { return path; }

    /// Reads the file and renews the last good copy. An unreadable file is moved aside and the copy is read
    /// instead. In a folder that cannot be written, the unreadable file stays where it is until the first
    /// write, which moves it aside before it writes anything.
    Contents Load();
    /// Writes the changes as one transaction, or throws.
    void Write(const PreferenceChanges& changes, bool sync);
    /// Makes the last good copy afresh from what has been written, if that passes a check. Failures leave the
    /// older copy.
    void RefreshCopy();
    /// Why a write failed, as far as the player is concerned.
    /// It may make and remove a file to learn why one cannot be made.
    SaveNotice::Reason ReasonFor(const std::exception& failure);

private:
    void LockFolder();
    PreferenceTable Read();
    void KeepCopy(Database& source);
    Contents Recover(const std::string& reason);
    /// Moves the file and its working files to a free name beside it that says why, and gives that name. With
    /// `placeholder`, an empty file takes the file's place in the same step. When the folder does not allow
    /// it, it gives nothing and says why in `error`.
    std::string MoveAside(const std::string& file, std::error_code& error,
                          std::string_view why = "unreadable", bool placeholder = false);
    /// Moves aside the save or its copy, if Load wanted it moved and could not move it then.
    std::error_code SetAside(const std::string& file);
    /// Deals with working files that this game may not open although it may write the save, which an earlier
    /// run (or another user) left behind.
    void MendWorkingFiles();
    /// Puts a copy of the file that this game owns in its place, keeping every byte.
    void ReplaceWithOwnCopy(const std::string& file, std::filesystem::perms permissions) const;
    /// Why the system will not let the save be written, as an errno, or 0 when it would.
    int WriteRefusal();

    std::string folder, path, copyPath;
    int folderLock = -1;
    bool locked = false;  ///< This game holds the folder, so no other game is using its files.
    std::unique_ptr<Database> database;
    bool unreadableSave = false;           ///< Still to be moved aside.
    std::optional<std::string> copyAside;  ///< Why the copy is still to be moved aside, before any new one.
    bool placeholderWanted = false;  ///< When the save is moved aside, as its values come from the copy.
};

}  // namespace Engine
