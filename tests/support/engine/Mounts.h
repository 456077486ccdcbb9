#pragma once

#include <sys/types.h>

#include <cstddef>
#include <optional>
#include <string>
#include <utility>

namespace Testing {

/// Gives the process a mount namespace of its own, so that what it mounts is seen by no other process and
/// goes when it ends, however it ends. A thread stays in the namespace it started in, so this must run
/// before any thread starts: call it to initialise a constant at namespace scope in the test file,
///     const bool ownMounts = Testing::TakeMountsOfItsOwn();
/// An ordinary user also gets a user namespace, in which its ids and permissions are those it had outside.
/// Calling it again changes nothing. It says whether mounts are available, and prints nothing.
bool TakeMountsOfItsOwn();
bool MountsAvailable();
/// Why mounts are unavailable, or why the last factory of Mount gave nothing; empty when all went well.
const std::string& WhyNoMount();

/// Storage over a folder that fails as real storage does, for as long as the object lives. The factories
/// give nothing when mounts are unavailable or the kernel refuses the mount. A folder reaches only the last
/// mount over it, so mounts over one folder must end in the reverse order of their making, as scopes end.
class Mount {
public:
    /// A disk of that many bytes, rounded up to whole pages, over the folder, holding copies of its files,
    /// folders and links with their owners, modes and times. What is written there is gone once the disk is
    /// unmounted: the folder then shows what it held before. Throws an IoError if the copies cannot be made,
    /// as when they do not fit.
    /// With `files`, it holds no more files and folders than that, itself among them.
    static std::optional<Mount> SmallDisk(const std::string& folder, std::size_t bytes,
                                          std::size_t files = 0);
    /// The folder over itself, read-only: every write under it fails with EROFS, even root's.
    static std::optional<Mount> ReadOnly(const std::string& folder);
    /// An exFAT disk of that many bytes, rounded up to whole pages, over the folder, as a memory card is
    /// mounted: through FUSE, by a daemon that this thread starts. It holds copies of the folder's files and
    /// folders with their times, to the second. exFAT keeps no links, owners or modes, so every file and
    /// folder there is the folder's owner's with the folder's mode, and chmod changes nothing; two names
    /// cannot be exchanged (EINVAL), files cannot be linked (EPERM), a name that a rename replaces is
    /// missing for a moment, and names that differ only in case are one name. What is written there is gone
    /// once the disk is unmounted: the folder then shows what it held before. Throws an IoError if the copies
    /// cannot be made, as when they do not fit or the folder holds a link. It also gives nothing where
    /// /dev/fuse cannot be opened, as by an ordinary user, or mkfs.exfat or mount.exfat-fuse is missing.
    /// Should the thread that made it end first, the kernel ends the daemon. However the test ends, the disk
    /// and its loop device go with the daemon.
    static std::optional<Mount> Exfat(const std::string& folder, std::size_t bytes);

    Mount(Mount&& other) noexcept
        : folder(std::exchange(other.folder, {})), daemon(std::exchange(other.daemon, 0)) {}
    /// Not assignable: the mount given would already lie over the one it replaces, which would end first.
    Mount& operator=(Mount&&) = delete;
    ~Mount();

    const std::string& Folder() const { return folder; }

    /// Writes the ballast, a path under the folder, until the disk refuses: then not one more page fits.
    void Fill(const std::string& ballast = ".ballast") const;
    /// Removes the ballast.
    void Free(const std::string& ballast = ".ballast") const;

private:
    explicit Mount(std::string folder, pid_t daemon = 0) : folder(std::move(folder)), daemon(daemon) {}

    std::string folder;
    /// The process that serves the disk, if one does.
    pid_t daemon;
};

}  // namespace Testing
