#include "data/files/File.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/format/ByteOrderMark.h"

namespace Halvix::File {
namespace {

using Stream = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

[[noreturn]] void Fail(const char* action, const SystemPath& path, int code = errno) {
    const std::string message =
        std::string("Cannot ") + action + " " + path.Text() + ": " + std::generic_category().message(code);
    if (code == ENOENT) throw FileNotFoundException(message, path.Text());
    throw Engine::IoError(message);
}

struct stat StatusOf(const SystemPath& path) {
    struct stat status {};
    if (stat(path.Text().c_str(), &status) != 0) Fail("find", path);
    return status;
}

void Write(const SystemPath& path, Engine::ByteSpan bytes, const char* mode) {
    const Stream stream(std::fopen(path.Text().c_str(), mode), std::fclose);
    const bool written =
        stream && (bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), stream.get()) == bytes.size());
    if (!written || std::fflush(stream.get()) != 0 || fsync(fileno(stream.get())) != 0) Fail("write", path);
}

template <class FileStream>
FileStream Open(const SystemPath& path, std::ios::openmode mode) {
    FileStream stream(path.Text(), mode | std::ios::binary);
    if (!stream) Fail("open", path);
    return stream;
}

}  // namespace

bool Exists(const SystemPath& path) {
    struct stat status {};
    return stat(path.Text().c_str(), &status) == 0 && !S_ISDIR(status.st_mode);
}

FileAttributes GetAttributes(const SystemPath& path) {
    const mode_t mode = StatusOf(path).st_mode;
    FileAttributes attributes{};
    if (!(mode & S_IWUSR)) attributes |= FileAttributes::ReadOnly;
    if (path.GetFilename().starts_with('.')) attributes |= FileAttributes::Hidden;
    if (S_ISDIR(mode)) attributes |= FileAttributes::Directory;
    if (std::filesystem::is_symlink(path.Text())) attributes |= FileAttributes::ReparsePoint;
    return attributes == FileAttributes{} ? FileAttributes::Normal : attributes;
}

void SetAttributes(const SystemPath& path, FileAttributes attributes) {
    const mode_t mode = StatusOf(path).st_mode;
    const bool readOnly = Engine::HasFlag(attributes, FileAttributes::ReadOnly);
    if (chmod(path.Text().c_str(), readOnly ? mode & ~(S_IWUSR | S_IWGRP | S_IWOTH) : mode | S_IWUSR) != 0) {
        Fail("change", path);
    }
}

Engine::Bytes ReadAllBytes(const SystemPath& path) {
    const Stream stream(std::fopen(path.Text().c_str(), "rbe"), std::fclose);
    if (!stream) Fail("read", path);
    Engine::Bytes bytes;
    while (!std::feof(stream.get())) {
        std::uint8_t chunk[16384];
        const std::size_t count = std::fread(chunk, 1, sizeof chunk, stream.get());
        if (std::ferror(stream.get())) Fail("read", path);
        bytes.insert(bytes.end(), chunk, chunk + count);
    }
    return bytes;
}

std::string ReadAllText(const SystemPath& path) {
    return Engine::DecodeByByteOrderMark(Engine::AsText(ReadAllBytes(path)));
}

void WriteAllBytes(const SystemPath& path, Engine::ByteSpan bytes) {
    Write(path, bytes, "wbe");
}

void WriteAllText(const SystemPath& path, std::string_view text) {
    WriteAllBytes(path, Engine::AsBytes(text));
}

void AppendAllText(const SystemPath& path, std::string_view text) {
    Write(path, Engine::AsBytes(text), "abe");
}

std::ifstream OpenRead(const SystemPath& path) {
    return Open<std::ifstream>(path, std::ios::in);
}

std::ofstream OpenWrite(const SystemPath& path) {
    return Open<std::ofstream>(path, Exists(path) ? std::ios::in : std::ios::trunc);
}

std::ofstream AppendText(const SystemPath& path) {
    return Open<std::ofstream>(path, std::ios::app);
}

std::ofstream CreateText(const SystemPath& path) {
    return Open<std::ofstream>(path, std::ios::trunc);
}

void Copy(const SystemPath& sourcePath, const SystemPath& destinationPath, bool overwrite) {
    using Options = std::filesystem::copy_options;
    std::error_code error;
    std::filesystem::copy_file(sourcePath.Text(), destinationPath.Text(),
                               overwrite ? Options::overwrite_existing : Options::none, error);
    if (error) Fail("copy", Exists(sourcePath) ? destinationPath : sourcePath, error.value());
}

void Delete(const SystemPath& path) {
    if (unlink(path.Text().c_str()) != 0 && errno != ENOENT) Fail("delete", path);
}

void Move(const SystemPath& sourcePath, const SystemPath& destinationPath) {
    const char* source = sourcePath.Text().c_str();
    if (renameat2(AT_FDCWD, source, AT_FDCWD, destinationPath.Text().c_str(), RENAME_NOREPLACE) == 0) return;
    // Between two file systems, or on one that cannot rename without replacing, a copy has to do.
    if (errno != EXDEV && errno != EINVAL && errno != ENOSYS) Fail("move", sourcePath);
    Copy(sourcePath, destinationPath, false);
    Delete(sourcePath);
}

void Replace(const SystemPath& sourcePath, const SystemPath& destinationPath,
             const std::optional<SystemPath>& destinationBackupPath) {
    StatusOf(sourcePath);
    StatusOf(destinationPath);
    if (destinationBackupPath) Copy(destinationPath, *destinationBackupPath, true);
    MoveOver(sourcePath, destinationPath);
}

void MoveOver(const SystemPath& sourcePath, const SystemPath& destinationPath) {
    if (std::rename(sourcePath.Text().c_str(), destinationPath.Text().c_str()) != 0) Fail("move", sourcePath);
}

}  // namespace Halvix::File
