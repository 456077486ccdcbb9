#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/object/Errors.h"
#include "engine/storage/ReadTrouble.h"

namespace Engine {

/// The data folder's side of the save, which only ever speaks to the file system: the lock that keeps a
/// second game out, moving files aside, and the working files that an earlier run left behind.
class SaveFolder {
public:
    /// The files that SQLite keeps beside a database while it works on it, by the ending of their names.
    static constexpr const char* WorkingFiles[] = {"-shm", "-wal", "-journal"};

    /// A dangling symbolic link exists too, and stands in the way of a new file.
    static bool Exists(const std::string& path);
    /// What stands at the path, for what decides how the save is read: a look that fails for a moment's
    /// trouble is tried again, and then throws ReadMustWait, rather than take the file for gone. Unknown,
    /// with why in `error`, where it fails otherwise.
    static std::filesystem::file_status Look(const std::string& path, std::error_code& error);
    /// Whether anything stands there, as Exists, after such a look; one that cannot tell throws ReadMustWait,
    /// or an IoError where the failure is no moment's trouble.
    static bool Present(const std::string& path);
    /// The refusal of a start that cannot read the file for a moment's trouble. It names the folder instead
    /// where the folder itself cannot be read either, as when its disk has gone.
    static ReadMustWait MustWait(const std::string& file, const std::string& reason);

    /// Takes the lock. Throws IoError when another game holds the folder.
    explicit SaveFolder(std::string folder);
    ~SaveFolder();
    SaveFolder(const SaveFolder&) = delete;
    SaveFolder& operator=(const SaveFolder&) = delete;

    const std::string& Path() const { return folder; }

    /// Takes what it does not hold yet of the lock: the folder itself, where it can be opened, and a file in
    /// it, which needs no permission to list the folder. Throws IoError when another game holds either.
    void Lock();
    /// Whether the game may change the folder: it holds the folder, or the file system keeps no locks.
    bool MayWrite() const { return locked || lockless; }
    /// Why the game may not write, as an errno.
    int Refusal() const { return refusal; }
    /// Throws a system_error, with the reason, unless MayWrite.
    void CheckMayWrite() const;

    /// Moves the file and its working files to a free name beside it that says why, and gives that name. Of a
    /// file that has gone, it moves the working files. With `placeholder`, an empty file takes the file's
    /// place in the same step. When the folder does not allow it, it gives nothing and says why in `error`.
    /// Where a step fails, the working files are put back; should that fail too, the next move of the file
    /// joins them again. Where a step reports failure and no look can tell whether it moved the file, it
    /// gives the name that the file may have gone to, with why in `error`, and leaves the move for the next
    /// to find.
    std::string MoveAside(const std::string& file, std::error_code& error, std::string_view why,
                          bool placeholder = false) const;
    /// Makes way for a file of the game's own under that name: a file or link left there is removed, and a
    /// folder is moved aside. False, with why in `error`, when it could not.
    bool MakeWay(const std::string& name, std::error_code& error) const;
    /// Where a start was stopped after it moved the file aside on a file system without links, the empty file
    /// that was to take its place. One left beside the file itself is removed, where the game may. Throws
    /// ReadMustWait when it cannot be read.
    std::optional<std::string> StoppedMove(const std::string& file) const;
    /// Empties that file and puts it in the file's place; where another has come there meanwhile, drops it
    /// and says EEXIST.
    void FinishMove(const std::string& moving, const std::string& file, std::error_code& error) const;
    /// Deals with working files of the save that this game may not open although it may write the save, which
    /// an earlier run (or another user) left behind. Call it only while no connection to the save is open.
    void MendWorkingFiles(const std::string& save) const;
    /// Why the system will not let the save be written, as an errno, or 0 when it would.
    /// It may make and remove a file to learn why one cannot be made.
    int WriteRefusal(const std::string& save) const;

private:
    static std::string AsideName(const std::string& file, std::string_view why, int number);
    /// Whether something would be written over, or parted from its file, if the file went to that name.
    /// A name that cannot be looked at is in use, and says why in `error`.
    static bool InUse(const std::string& file, const std::string& aside, std::error_code& error);
    /// Opens the file, keeping why not in `refusal`.
    int Open(const std::string& path, int flags);
    /// Takes the lock on the handle, which it then keeps; a refusal is kept in `refusal`.
    void Take(int& lock, int handle);
    void Unlock();
    /// Makes the changes of names in the folder last, where the folder can be opened.
    void SyncFolder() const;
    /// Puts a copy of the file that this game owns in its place, keeping every byte.
    void ReplaceWithOwnCopy(const std::string& file, std::filesystem::perms permissions) const;

    std::string folder;
    int folderLock = -1, fileLock = -1;
    bool locked = false;
    bool lockless = false;  ///< The file system keeps no locks, so none can be held.
    int refusal = 0;        ///< Why a part of the lock could not be taken.
};

}  // namespace Engine
