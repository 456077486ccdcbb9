#pragma once

#include <string>
#include <vector>

#include "data/files/File.h"

namespace Halvix {

/// Directories by typed path, on any thread. A failure is an IoError.
namespace Directory {

enum class SearchOption { AllDirectories, TopDirectoryOnly };

bool Exists(const SystemPath& path);
/// Both make the missing parents too, and take an existing directory as it is.
void CreateDirectory(const SystemPath& path);
void EnsureExists(const SystemPath& path);
void Delete(const SystemPath& path, bool recursive = false);

/// In the order of their texts. In the pattern, "*" stands for any characters and "?" for one.
std::vector<SystemPath> GetDirectories(const SystemPath& path, const std::string& searchPattern = "*",
                                       SearchOption searchOption = SearchOption::TopDirectoryOnly);
std::vector<SystemPath> GetFiles(const SystemPath& path, const std::string& searchPattern = "*",
                                 SearchOption searchOption = SearchOption::TopDirectoryOnly);

}  // namespace Directory

/// The facts about one directory, which need not exist.
class DirectoryInfo {
public:
    explicit DirectoryInfo(SystemPath path) : path(std::move(path)) {}

    bool Exists() const { return Directory::Exists(path); }
    FileAttributes Attributes() const { return File::GetAttributes(path); }
    void SetAttributes(FileAttributes attributes) const { File::SetAttributes(path, attributes); }

private:
    SystemPath path;
};

}  // namespace Halvix
