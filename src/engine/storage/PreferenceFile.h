#pragma once

#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/storage/PreferenceValue.h"
#include "engine/storage/SaveFolder.h"
#include "engine/storage/SaveNotice.h"

namespace Engine {

class Database;
class PreferenceChanges;

/// The preferences on disk: `preferences.db` and its last good copy, in a folder that this game holds.
class PreferenceFile {
public:
    struct Contents {
        PreferenceTable values;
        bool recovered =
            false;  ///< The file was unreadable, so the values have yet to be written to a new one.
        std::optional<double>
            copySavedAt;  ///< When recovered from the last good copy: when it was made (UTC).
    };

    /// Throws IoError when another game holds the folder, or its path is too long for the save's files.
    explicit PreferenceFile(std::string folder);
    ~PreferenceFile();

    const std::string& Path() const { return path; }

    /// Reads the file and renews the last good copy. An unreadable file is moved aside and the copy is read
    /// instead. Where the file has gone, its copy and its working files are moved aside, and a new game
    /// begins. In a folder that cannot be written, what is to be moved stays where it is until the first
    /// write, which moves it aside before it writes anything. A read that fails for a reason that says
    /// nothing of the file is tried again, and then throws ReadMustWait, having changed nothing that holds
    /// the player's progress.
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
    PreferenceTable Read();
    void KeepCopy(Database& source);
    /// Plays the copy of a save that cannot be read, which is moved aside, or whose move a start was stopped
    /// in before the empty file `waiting` beside it could take its place.
    Contents Recover(const std::string& reason, std::optional<std::string> waiting = std::nullopt);
    /// Moves aside the save (or the working files of one that has gone) or its copy, if Load wanted it moved
    /// and could not move it then.
    std::error_code SetAside(const std::string& file);

    SaveFolder folder;
    std::string path, copyPath;
    std::unique_ptr<Database> database;
    /// Why the save, or what a save that has gone left, is still to be moved aside.
    std::optional<std::string> saveAside;
    std::optional<std::string> copyAside;  ///< Why the copy is still to be moved aside, before any new one.
    bool placeholderWanted = false;  ///< When the save is moved aside, as its values come from the copy.
    std::optional<std::string>
        placeholderWaiting;  ///< An empty file to take the save's place, before any write.
};

}  // namespace Engine
