#include "data/files/Directory.h"

#include <fnmatch.h>

#include <algorithm>
#include <filesystem>

namespace Halvix::Directory {
namespace {

namespace fs = std::filesystem;

void Check(const std::error_code& error, const char* action, const SystemPath& path) {
    if (error)
        throw Engine::IoError(std::string("Cannot ") + action + " " + path.Text() + ": " + error.message());
}

std::vector<SystemPath> Search(const SystemPath& path, const std::string& searchPattern, SearchOption option,
                               bool directories) {
    if (option != SearchOption::AllDirectories && option != SearchOption::TopDirectoryOnly) {
        throw Engine::InvalidOperationError("Unexpected search option");
    }
    std::string pattern;
    for (const char character : searchPattern)
        pattern += character == '[' ? "[[]" : std::string(1, character);

    std::vector<SystemPath> found;
    std::error_code error, ignored;
    for (fs::recursive_directory_iterator entry(path.Text(), error), end; entry != end;
         entry.increment(error)) {
        if (option == SearchOption::TopDirectoryOnly) entry.disable_recursion_pending();
        const bool matches = fnmatch(pattern.c_str(), entry->path().filename().c_str(), FNM_NOESCAPE) == 0;
        if (matches && entry->is_directory(ignored) == directories)
            found.emplace_back(entry->path().string());
    }
    Check(error, "list", path);
    std::ranges::sort(found, {}, &SystemPath::Text);
    return found;
}

}  // namespace

bool Exists(const SystemPath& path) {
    std::error_code ignored;
    return fs::is_directory(path.Text(), ignored);
}

void CreateDirectory(const SystemPath& path) {
    std::error_code error;
    fs::create_directories(path.Text(), error);
    Check(error, "make", path);
}

void EnsureExists(const SystemPath& path) {
    if (!Exists(path)) CreateDirectory(path);
}

void Delete(const SystemPath& path, bool recursive) {
    std::error_code error;
    if (!Exists(path)) {
        error = std::make_error_code(std::errc::not_a_directory);
    } else if (recursive) {
        fs::remove_all(path.Text(), error);
    } else {
        fs::remove(path.Text(), error);
    }
    Check(error, "delete", path);
}

std::vector<SystemPath> GetDirectories(const SystemPath& path, const std::string& searchPattern,
                                       SearchOption searchOption) {
    return Search(path, searchPattern, searchOption, true);
}

std::vector<SystemPath> GetFiles(const SystemPath& path, const std::string& searchPattern,
                                 SearchOption searchOption) {
    return Search(path, searchPattern, searchOption, false);
}

}  // namespace Halvix::Directory
