#include "data/files/BasePath.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <random>

#include "engine/format/Culture.h"
#include "engine/format/Strings.h"
#include "engine/object/Errors.h"
#include "engine/reflection/TypeInfo.h"

namespace Halvix {
namespace {

using Engine::ArgumentError;
using Engine::FullNameOf;
using Engine::InvalidOperationError;
using Engine::Strings::EqualsIgnoringCase;
using Engine::Strings::ToLower;

bool NamesNothing(const std::string& text) {
    return text.empty() || text == ".";
}

}  // namespace

BasePath::BasePath(const std::type_info& kind, char directorySeparator, std::string pathString)
    : kind(&kind), directorySeparator(directorySeparator), pathString(std::move(pathString)) {
    ValidateAndFixupPathString();
}

BaseAbsolutePath::BaseAbsolutePath(const std::type_info& kind, std::string text)
    : BasePath(kind, LinuxDirectorySeparator, std::move(text)) {
    if (pathString.empty())
        throw ArgumentError("Cannot specify empty strings when using path-type " + FullNameOf(kind));
    pathString = GetFullPathString(*this);
}

void BasePath::ValidateAndFixupPathString() {
    if (pathString.find('\0') != pathString.npos) {
        // A message would end at the character itself.
        std::ranges::replace(pathString, '\0', '?');
        throw ArgumentError("Path '" + pathString + "' has invalid path-characters.");
    }
    if (directorySeparator == LinuxDirectorySeparator) {
        std::ranges::replace(pathString, WindowsDirectorySeparator, directorySeparator);
    } else if (directorySeparator == WindowsDirectorySeparator) {
        std::ranges::replace(pathString, LinuxDirectorySeparator, directorySeparator);
    } else {
        throw ArgumentError(fmt::format("Invalid directory separator '{}' specified for path-type {}",
                                        directorySeparator, FullNameOf(*kind)));
    }
}

std::string BasePath::GetFullPathString(const BasePath& relativePath) {
    const std::string& text = relativePath.pathString;
    std::string full = std::filesystem::absolute(text.empty() ? "." : text).lexically_normal();
    if (full.size() > 1 && full.ends_with('/') && !text.ends_with('/')) full.pop_back();
    return full;
}

std::string BasePath::CombineDirectories(char directorySeparator, std::span<const std::string> directories) {
    return fmt::to_string(fmt::join(directories, std::string_view(&directorySeparator, 1)));
}

std::string BasePath::CombinePathStrings(const BasePath& pathToAppend) const {
    if (NamesNothing(pathString)) return pathToAppend.pathString;
    if (NamesNothing(pathToAppend.pathString)) return pathString;
    return pathString + directorySeparator + pathToAppend.pathString;
}

std::string BasePath::GetDirectoryString() const {
    const std::size_t last = pathString.rfind(directorySeparator);
    return last == pathString.npos ? "" : pathString.substr(0, std::max<std::size_t>(last, 1));
}

std::string BasePath::GetTemporaryPathString() const {
    // Not the runtime's generator: workers call this, and it must not disturb a repeatable run.
    return fmt::format("{}.{}", pathString, std::random_device()() >> 1);
}

std::vector<std::string> BasePath::Split() const {
    const std::size_t start = pathString.starts_with(directorySeparator) ? 1 : 0;
    return Engine::Strings::Split(std::string_view(pathString).substr(start), directorySeparator);
}

bool BasePath::Hidden() const {
    const std::string filename = GetFilename();
    if (filename.empty()) throw InvalidOperationError("File name is empty");
    return filename.starts_with('.');
}

std::string BasePath::GetFilename() const {
    return Split().back();
}

std::string BasePath::GetFilenameMinusExtension() const {
    const std::string filename = GetFilename();
    return filename.substr(0, filename.rfind('.'));
}

std::string BasePath::GetExtension() const {
    const std::string filename = GetFilename();
    const std::size_t dot = filename.rfind('.');
    return dot == filename.npos ? "" : filename.substr(dot + 1);
}

bool BasePath::IsSubPath(const BasePath& parentPath) const {
    const std::vector<std::string> own = Split(), parent = parentPath.Split();
    return parent.size() < own.size() &&
           std::equal(parent.begin(), parent.end(), own.begin(), EqualsIgnoringCase);
}

RelativePath BasePath::GetRelativePath(const BasePath& subPath) const {
    if (!subPath.IsSubPath(*this)) {
        throw InvalidOperationError("SubPath: " + subPath.pathString +
                                    ": is not a sub-path of: " + pathString);
    }
    const std::vector<std::string> segments = subPath.Split();
    return RelativePath(std::span(segments).subspan(Split().size()));
}

bool BasePath::operator==(const BasePath& other) const {
    if (*kind != *other.kind) {
        throw ArgumentError("Cannot test whether paths are equal because they're of different types.");
    }
    return EqualsIgnoringCase(pathString, other.pathString);
}

int BasePath::CompareTo(const BasePath& other) const {
    if (*kind != *other.kind) {
        throw ArgumentError("Cannot compare path of type: " + FullNameOf(*kind) +
                            ": with path of type: " + FullNameOf(*other.kind));
    }
    return Engine::Culture().Compare(ToLower(pathString), ToLower(other.pathString));
}

std::size_t BasePath::GetHashCode() const {
    return std::hash<std::string>()(ToLower(pathString));
}

std::string BasePath::ToString() const {
    return "[" + FullNameOf(*kind) + ": " + pathString + "]";
}

}  // namespace Halvix
