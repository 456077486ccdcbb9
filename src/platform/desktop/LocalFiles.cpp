#include "platform/desktop/LocalFiles.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace Platform {
namespace {

bool Sync(const std::string& path) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return false;
    const bool synced = fsync(descriptor) == 0;
    close(descriptor);
    return synced;
}

}  // namespace

std::optional<std::string> ReadLocalFile(const std::string& path) {
    std::error_code ignored;
    return ReadLocalFile(path, ignored);
}

std::optional<std::string> ReadLocalFile(const std::string& path, std::error_code& error) {
    error.clear();
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        error.assign(errno, std::generic_category());
        return std::nullopt;
    }
    std::string text;
    char buffer[16384];
    for (;;) {
        const ssize_t count = read(descriptor, buffer, sizeof buffer);
        if (count > 0) {
            text.append(buffer, count);
        } else if (count == 0) {
            break;
        } else if (errno != EINTR) {
            error.assign(errno, std::generic_category());
            break;
        }
    }
    close(descriptor);
    if (error) return std::nullopt;
    return text;
}

bool WriteLocalFile(const std::string& path, const std::string& text) {
    const std::string temporary = path + ".new";
    std::ofstream file(temporary, std::ios::binary);
    file << text;
    file.close();
    if (!file || !Sync(temporary) || std::rename(temporary.c_str(), path.c_str()) != 0) {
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
