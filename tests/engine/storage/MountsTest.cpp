#include "support/engine/Mounts.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <linux/magic.h>
#include <sched.h>
#include <signal.h>
#include <stdio.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "engine/object/Errors.h"
#include "support/engine/TemporaryFolder.h"

namespace Testing {
namespace {

namespace fs = std::filesystem;

const bool ownMounts = TakeMountsOfItsOwn();

/// 0 once so many bytes are in a new file, or else the error of the call that failed.
int WriteError(const std::string& path, std::size_t bytes) {
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0) return errno;
    const std::string contents(bytes, 'x');
    int error = 0;
    for (std::size_t done = 0; done < bytes && !error;) {
        const ssize_t written = write(file, contents.data() + done, bytes - done);
        if (written < 0)
            error = errno;
        else
            done += written;
    }
    close(file);
    return error;
}

class Mounts : public testing::Test {
protected:
    void SetUp() override {
        if (!ownMounts) GTEST_SKIP() << "This process cannot mount: " << WhyNoMount();
    }

    const TemporaryFolder folder;
};

TEST_F(Mounts, UnderAReadOnlyMountEveryWriteFailsUntilTheMountIsGone) {
    folder.Write("save", "kept");
    {
        const std::optional<Mount> readOnly = Mount::ReadOnly(folder.Path());
        ASSERT_TRUE(readOnly) << WhyNoMount();
        EXPECT_EQ(WriteError(folder / "save", 1), EROFS);
        EXPECT_EQ(WriteError(folder / "new", 1), EROFS);
        EXPECT_NE(unlink((folder / "save").c_str()), 0);
        EXPECT_EQ(errno, EROFS);
        EXPECT_EQ(folder.Read("save"), "kept");
    }
    EXPECT_EQ(WriteError(folder / "new", 1), 0);
    EXPECT_EQ(unlink((folder / "save").c_str()), 0);
}

TEST_F(Mounts, ASmallDiskHoldsCopiesOfTheFolderAndFillsAndFrees) {
    folder.Write("save", "kept");
    folder.Write("inner/notes", "more");
    fs::permissions(folder / "save", fs::perms(0640));
    fs::permissions(folder / "inner", fs::perms(0750));
    fs::create_symlink("save", folder / "link");
    const fs::file_time_type saved = fs::last_write_time(folder / "save") - std::chrono::hours(5);
    fs::last_write_time(folder / "save", saved);
    struct stat before {};
    stat(folder.Path().c_str(), &before);
    {
        const std::optional<Mount> disk = Mount::SmallDisk(folder.Path(), 64 * 1024);
        ASSERT_TRUE(disk) << WhyNoMount();
        struct statvfs size {};
        statvfs(folder.Path().c_str(), &size);
        EXPECT_EQ(size.f_blocks * size.f_frsize, 64u * 1024);
        struct stat top {};
        stat(folder.Path().c_str(), &top);
        EXPECT_EQ(top.st_mode, before.st_mode);
        EXPECT_EQ(top.st_uid, before.st_uid);
        EXPECT_EQ(top.st_gid, before.st_gid);

        EXPECT_EQ(folder.Read("save"), "kept");
        EXPECT_EQ(folder.Read("inner/notes"), "more");
        EXPECT_EQ(fs::status(folder / "save").permissions(), fs::perms(0640));
        EXPECT_EQ(fs::status(folder / "inner").permissions(), fs::perms(0750));
        EXPECT_EQ(fs::read_symlink(folder / "link"), "save");
        EXPECT_EQ(fs::last_write_time(folder / "save"), saved);

        disk->Fill();
        EXPECT_EQ(WriteError(folder / "new", 4096), ENOSPC);
        disk->Free();
        EXPECT_EQ(WriteError(folder / "new", 4096), 0);
        folder.Write("save", "changed");
    }
    EXPECT_EQ(folder.Read("save"), "kept");
    EXPECT_FALSE(folder.Has("new"));
}

TEST_F(Mounts, ASmallDiskThatCannotHoldTheFolderIsAnErrorAndLeavesTheFolderAsItWas) {
    folder.Write("save", std::string(64 * 1024, 's'));
    EXPECT_THROW(Mount::SmallDisk(folder.Path(), 16 * 1024), Engine::IoError);
    EXPECT_EQ(folder.Read("save").size(), 64u * 1024);
    EXPECT_EQ(WriteError(folder / "new", 64 * 1024), 0);
}

// An ordinary user mounts in a namespace where it holds every capability over its own files; those must not
// let it write where it could not outside.
TEST_F(Mounts, FilesThatTheUserMayNotWriteStayThatWay) {
    folder.Write("locked", "kept");
    fs::permissions(folder / "locked", fs::perms(0444));
    const int refusal = geteuid() == 0 ? 0 : EACCES;
    EXPECT_EQ(WriteError(folder / "locked", 1), refusal);
    const std::optional<Mount> disk = Mount::SmallDisk(folder.Path(), 64 * 1024);
    ASSERT_TRUE(disk) << WhyNoMount();
    EXPECT_EQ(WriteError(folder / "locked", 1), refusal);
}

int ErrorOf(int result) {
    return result == 0 ? 0 : errno;
}

TEST_F(Mounts, AnExfatDiskHoldsCopiesOfTheFolderWithItsOwnerAndModeButNoLinks) {
    folder.Write("save", "kept");
    folder.Write("inner/notes", "more");
    fs::permissions(folder.Path(), fs::perms(0750));
    // The disk keeps times from 1980 on, to the second.
    const fs::file_time_type saved =
        fs::file_time_type::clock::from_sys(std::chrono::sys_seconds(std::chrono::seconds(1'700'000'001)));
    fs::last_write_time(folder / "save", saved);
    struct stat before {};
    stat(folder.Path().c_str(), &before);
    {
        const std::optional<Mount> disk = Mount::Exfat(folder.Path(), 1 << 20);
        if (!disk) GTEST_SKIP() << "No exFAT disk: " << WhyNoMount();
        struct statfs served {};
        statfs(folder.Path().c_str(), &served);
        EXPECT_EQ(served.f_type, FUSE_SUPER_MAGIC);
        struct stat top {};
        stat(folder.Path().c_str(), &top);
        EXPECT_EQ(top.st_mode, before.st_mode);
        EXPECT_EQ(top.st_uid, before.st_uid);
        EXPECT_EQ(top.st_gid, before.st_gid);

        EXPECT_EQ(folder.Read("save"), "kept");
        EXPECT_EQ(folder.Read("SAVE"), "kept");
        EXPECT_EQ(folder.Read("inner/notes"), "more");
        EXPECT_EQ(fs::last_write_time(folder / "save"), saved);
        EXPECT_EQ(fs::status(folder / "save").permissions(), fs::perms(0750));
        EXPECT_EQ(fs::status(folder / "inner").permissions(), fs::perms(0750));
        EXPECT_EQ(chmod((folder / "save").c_str(), 0600), 0);
        EXPECT_EQ(fs::status(folder / "save").permissions(), fs::perms(0750));

        folder.Write("new", "written");
        EXPECT_EQ(folder.Read("new"), "written");
        const std::string save = folder / "save", created = folder / "new", link = folder / "link";
        EXPECT_EQ(ErrorOf(renameat2(AT_FDCWD, save.c_str(), AT_FDCWD, created.c_str(), RENAME_EXCHANGE)),
                  EINVAL);
        EXPECT_EQ(ErrorOf(linkat(AT_FDCWD, save.c_str(), AT_FDCWD, link.c_str(), 0)), EPERM);
        EXPECT_EQ(folder.Read("save"), "kept");
        EXPECT_FALSE(folder.Has("link"));
        folder.Write("save", "changed");
    }
    EXPECT_EQ(folder.Read("save"), "kept");
    EXPECT_FALSE(folder.Has("new"));
    struct stat after {};
    stat(folder.Path().c_str(), &after);
    EXPECT_EQ(after.st_dev, before.st_dev);
    // The daemon has been waited for.
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
}

TEST_F(Mounts, AnExfatDiskThatCannotHoldTheFolderIsAnErrorAndLeavesTheFolderAsItWas) {
    folder.Write("large", std::string(1 << 20, 'l'));
    const TemporaryFolder linked;
    linked.Write("save", "kept");
    fs::create_symlink("save", linked / "link");
    for (const TemporaryFolder* cannot : {&folder, &linked}) {
        try {
            if (!Mount::Exfat(cannot->Path(), 1 << 20)) GTEST_SKIP() << "No exFAT disk: " << WhyNoMount();
            ADD_FAILURE() << "What " << cannot->Path() << " holds was copied";
        } catch (const Engine::IoError&) {
        }
    }
    EXPECT_EQ(folder.Read("large").size(), std::size_t{1} << 20);
    EXPECT_EQ(WriteError(folder / "new", 1 << 20), 0);
    EXPECT_EQ(fs::read_symlink(linked / "link"), "save");
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
}

// A daemon left behind would keep serving a disk that no process could see any more.
/// While it lasts, orphans come to this process, which can then wait for them.
struct Reaping {
    Reaping() { EXPECT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0); }
    ~Reaping() { prctl(PR_SET_CHILD_SUBREAPER, 0); }
    Reaping(const Reaping&) = delete;
    Reaping& operator=(const Reaping&) = delete;
};

/// The loop device that the process holds open, or 0.
dev_t LoopDeviceOf(pid_t process) {
    std::error_code error;
    for (const fs::directory_entry& entry :
         fs::directory_iterator(fmt::format("/proc/{}/fd", process), error)) {
        struct stat status {};
        if (stat(entry.path().c_str(), &status) == 0 && S_ISBLK(status.st_mode)) return status.st_rdev;
    }
    return 0;
}

/// The file that a loop device serves, or nothing once it serves none.
std::string BackingFile(dev_t device) {
    std::string file;
    std::getline(
        std::ifstream(fmt::format("/sys/dev/block/{}:{}/loop/backing_file", major(device), minor(device))),
        file);
    return file;
}

/// Ends the FUSE connection of the disk on the device, which a daemon that hangs would never do, so that a
/// failed test leaves nothing behind.
void Abort(dev_t device) {
    const char* connections = "/sys/fs/fuse/connections";
    mount("fusectl", connections, "fusectl", 0, nullptr);
    // Named by the kernel's own number for the device.
    std::ofstream(fmt::format("{}/{}/abort", connections, (major(device) << 20) | minor(device))) << 1;
    umount(connections);
}

/// Whether it holds before the deadline, looked at every few milliseconds.
bool Before(std::chrono::steady_clock::time_point deadline, const std::function<bool()>& holds) {
    while (!holds()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

TEST_F(Mounts, AnExfatDisksDaemonEndsWithTheProcessThatMadeIt) {
    // In a mount namespace of its own, as a test's, the process's end is the namespace's, whose disk then
    // waits for the daemon as it goes.
    for (const bool ownNamespace : {false, true}) {
        SCOPED_TRACE(ownNamespace ? "made in a mount namespace of its own" : "made in this process's");
        const Reaping reaping;
        int why[2];
        ASSERT_EQ(pipe(why), 0);
        const pid_t maker = fork();
        if (maker == 0) {
            if (ownNamespace && (unshare(CLONE_NEWNS) != 0 ||
                                 mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)) {
                const std::string refused = std::string("no mount namespace of its own: ") + strerror(errno);
                _exit(write(why[1], refused.data(), refused.size()) < 0);
            }
            const std::optional<Mount> disk = Mount::Exfat(folder.Path(), 1 << 20);
            // Stopped with the disk there, to be killed; or gone at once, saying why there is none.
            if (disk) raise(SIGSTOP);
            _exit(write(why[1], WhyNoMount().data(), WhyNoMount().size()) < 0);
        }
        close(why[1]);
        int status = 0;
        ASSERT_EQ(waitpid(maker, &status, WUNTRACED), maker);
        if (!WIFSTOPPED(status)) {
            std::string said(4096, 0);
            said.resize(std::max<ssize_t>(read(why[0], said.data(), said.size()), 0));
            close(why[0]);
            GTEST_SKIP() << "No exFAT disk: " << said;
        }
        close(why[0]);
        pid_t daemon = 0;
        std::ifstream(fmt::format("/proc/{0}/task/{0}/children", maker)) >> daemon;
        const dev_t device = daemon > 0 ? LoopDeviceOf(daemon) : 0;
        const std::string image = BackingFile(device);
        kill(maker, SIGKILL);
        EXPECT_EQ(waitpid(maker, nullptr, 0), maker);
        ASSERT_GT(daemon, 0);
        ASSERT_FALSE(image.empty()) << "The daemon holds no loop device";
        // Whatever the maker left comes to this process, and must end soon: the daemon too.
        bool ended = false;
        const auto reaped = [&] {
            pid_t child = 0;
            while ((child = waitpid(-1, nullptr, WNOHANG)) > 0) ended = ended || child == daemon;
            return child < 0;
        };
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        EXPECT_TRUE(Before(deadline, [&] { return reaped() && ended; }))
            << (ended ? "A process that the maker started is left" : "The daemon is left");
        // In this namespace, the disk is left over the folder with nothing to serve it.
        umount2(folder.Path().c_str(), MNT_DETACH);
        // Another test may take the device once it is free.
        EXPECT_TRUE(Before(deadline, [&] { return BackingFile(device) != image; }))
            << "The loop device is left serving " << image;
        if (!ended) Abort(device);
        Before(std::chrono::steady_clock::now() + std::chrono::seconds(10), reaped);
    }
}

}  // namespace
}  // namespace Testing
