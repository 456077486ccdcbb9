#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "data/files/SystemPath.h"
#include "engine/net/Bytes.h"
#include "engine/object/Errors.h"
#include "engine/reflection/Enumeration.h"

namespace Halvix {

/// The file system here keeps only ReadOnly. Hidden follows from the name, Directory and ReparsePoint (a
/// link) from the kind of entry.
enum class FileAttributes {
    ReadOnly = 1,
    Hidden = 2,
    System = 4,
    Directory = 16,
    Archive = 32,
    Device = 64,
    Normal = 128,
    Temporary = 256,
    SparseFile = 512,
    ReparsePoint = 1024,
    Compressed = 2048,
    Offline = 4096,
    NotContentIndexed = 8192,
    Encrypted = 16384,
};

constexpr bool IsFlagSet(FileAttributes) {
    return true;
}

struct FileNotFoundException : Engine::IoError {
    FileNotFoundException(const std::string& message, std::string fileName)
        : IoError(message), fileName(std::move(fileName)) {}

    std::string fileName;
};

/// Files by typed path, on any thread. A missing file is a FileNotFoundException, and any other failure an
/// IoError.
namespace File {

bool Exists(const SystemPath& path);
FileAttributes GetAttributes(const SystemPath& path);
void SetAttributes(const SystemPath& path, FileAttributes attributes);

Engine::Bytes ReadAllBytes(const SystemPath& path);
/// UTF-8, unless a byte-order mark says otherwise.
std::string ReadAllText(const SystemPath& path);
/// These three return once the data is on the disk.
void WriteAllBytes(const SystemPath& path, Engine::ByteSpan bytes);
void WriteAllText(const SystemPath& path, std::string_view text);
void AppendAllText(const SystemPath& path, std::string_view text);

std::ifstream OpenRead(const SystemPath& path);
/// Writes from the start of the file, and keeps what it does not overwrite.
std::ofstream OpenWrite(const SystemPath& path);
std::ofstream AppendText(const SystemPath& path);
std::ofstream CreateText(const SystemPath& path);

void Copy(const SystemPath& sourcePath, const SystemPath& destinationPath, bool overwrite);
/// Does nothing when there is no such file.
void Delete(const SystemPath& path);
/// The destination must not exist.
void Move(const SystemPath& sourcePath, const SystemPath& destinationPath);
/// The destination must exist.
void Replace(const SystemPath& sourcePath, const SystemPath& destinationPath,
             const std::optional<SystemPath>& destinationBackupPath = std::nullopt);
/// In one step, whether or not the destination exists.
void MoveOver(const SystemPath& sourcePath, const SystemPath& destinationPath);

}  // namespace File

}  // namespace Halvix
