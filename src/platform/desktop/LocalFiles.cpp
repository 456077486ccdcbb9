#include "platform/desktop/LocalFiles.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace Platform {
namespace {

bool Sync(const std::string& path) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return false;
    const bool synced = fsync(descriptor) == 0;
    close(descriptor);
    return synced;
}

/// Makes way for a draft of the game's own under that name, as the save does for its names: a file or link
/// left there is removed, and a folder is moved aside. False when it could not.
bool MakeWay(const std::string& name) {
    struct stat status {};
    if (lstat(name.c_str(), &status) != 0 && errno == ENOENT) return true;
    if (!S_ISDIR(status.st_mode)) return unlink(name.c_str()) == 0 || errno == ENOENT;
    std::error_code error;
    const std::string aside = MoveLocalFileAside(name, "in-the-way", error);
    if (aside.empty()) return false;
    std::fprintf(stderr,
                 "A folder stood in the place of %s, which the game keeps for a file of its own. It was "
                 "moved to %s.\n",
                 name.c_str(), aside.c_str());
    return true;
}

bool WriteAll(int descriptor, const std::string& text) {
    for (std::size_t written = 0; written < text.size();) {
        const ssize_t step = write(descriptor, text.data() + written, text.size() - written);
        if (step < 0 && errno != EINTR) return false;
        written += std::max<ssize_t>(step, 0);
    }
    return true;
}

}  // namespace

std::optional<std::string> ReadLocalFile(const std::string& path, std::size_t limit) {
    std::error_code ignored;
    return ReadLocalFile(path, ignored, limit);
}

std::optional<std::string> ReadLocalFile(const std::string& path, std::error_code& error, std::size_t limit) {
    error.clear();
    // Nothing that is not a regular file is waited on, as a pipe would be by a plain open, nor read.
    const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) {
        error.assign(errno, std::generic_category());
        return std::nullopt;
    }
    struct stat status {};
    if (fstat(descriptor, &status) != 0) {
        error.assign(errno, std::generic_category());
    } else if (!S_ISREG(status.st_mode)) {
        error = std::make_error_code(S_ISDIR(status.st_mode) ? std::errc::is_a_directory
                                                             : std::errc::operation_not_supported);
    } else if (static_cast<std::size_t>(status.st_size) > limit) {
        error = std::make_error_code(std::errc::file_too_large);
    }
    std::string text;
    char buffer[16384];
    // A byte past the limit tells a file that grew, or whose size was not told, from one that fits.
    while (!error && text.size() <= limit) {
        const std::size_t room = limit - text.size();
        const ssize_t count = read(descriptor, buffer, room < sizeof buffer ? room + 1 : sizeof buffer);
        if (count > 0) {
            text.append(buffer, count);
        } else if (count == 0) {
            break;
        } else if (errno != EINTR) {
            error.assign(errno, std::generic_category());
        }
    }
    if (!error && text.size() > limit) error = std::make_error_code(std::errc::file_too_large);
    close(descriptor);
    if (error) return std::nullopt;
    return text;
}

bool WriteLocalFile(const std::string& path, const std::string& text) {
    const std::string temporary = path + ".new";
    if (!MakeWay(temporary)) return false;
    // A new file, never one that a link names, nor one that came meanwhile, which is not the game's to
    // remove.
    const int descriptor =
        open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (descriptor < 0) return false;
    const bool written = WriteAll(descriptor, text) && fsync(descriptor) == 0;
    const bool closed = close(descriptor) == 0;
    if (!written || !closed || std::rename(temporary.c_str(), path.c_str()) != 0) {
        unlink(temporary.c_str());
        return false;
    }
    Sync(std::filesystem::path(path).parent_path());
    return true;
}

std::string MoveLocalFileAside(const std::string& path, std::string_view why, std::error_code& error) {
    error.clear();
    for (int number = 1;; ++number) {
        const std::string aside = fmt::format("{}.{}-{}", path, why, number);
        if (renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) return aside;
        int refusal = errno;
        if (refusal == EEXIST) continue;
        // A file system without the flag renames plainly, to a name that no file has.
        if (refusal == EINVAL || refusal == ENOSYS) {
            struct stat status {};
            if (lstat(aside.c_str(), &status) == 0) continue;
            if (errno == ENOENT && rename(path.c_str(), aside.c_str()) == 0) return aside;
            refusal = errno;
        }
        error.assign(refusal, std::generic_category());
        return {};
    }
}

}  // namespace Platform
