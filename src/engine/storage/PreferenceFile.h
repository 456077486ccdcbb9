#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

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
    SaveNotice::Reason ReasonFor(const std::exception& failure) const;

private:
    void LockFolder();
    PreferenceTable Read();
    void KeepCopy(Database& source);
    Contents Recover(const std::string& reason);
    /// Moves the file and its working files to a free name beside it that says why, and gives that name. When
    /// the folder does not allow it, it gives nothing and says why in `error`.
    std::string MoveAside(const std::string& file, std::error_code& error,
                          std::string_view why = "unreadable");
    /// Moves aside what Load found unreadable but could not move, or throws std::system_error.
    void SetAsideUnreadable();
    /// Deals with working files that this game may not open although it may write the save, which an earlier
    /// run (or another user) left behind.
    void MendWorkingFiles();

    std::string folder, path, copyPath;
    int folderLock = -1;
    std::unique_ptr<Database> database;
    std::vector<std::string> unreadable;  ///< To be moved aside before the first write.
    bool placeholderWanted = false;       ///< Once the save is moved aside: the values come from the copy.
};

}  // namespace Engine
