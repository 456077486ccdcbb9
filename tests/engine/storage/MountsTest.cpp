#include "support/engine/Mounts.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>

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

}  // namespace
}  // namespace Testing
