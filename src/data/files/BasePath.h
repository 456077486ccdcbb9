#pragma once

#include <functional>
#include <span>
#include <string>
#include <typeinfo>
#include <vector>

namespace Halvix {

class RelativePath;

/// What all kinds of path share. A path is a value that holds its text with its own directory separator, and
/// may be used on any thread. Comparisons ignore letter case, and comparing two kinds of path is an
/// ArgumentError.
class BasePath {
public:
    static constexpr char LinuxDirectorySeparator = '/';
    static constexpr char WindowsDirectorySeparator = '\\';

    /// Gives the text that the system's calls take.
    struct Manipulator {
        static const std::string& GetAsString(const BasePath& path) { return path.pathString; }
    };

    const std::string& Text() const { return pathString; }
    char DirectorySeparator() const { return directorySeparator; }

    /// The segments, without one leading separator. Empty ones stay.
    std::vector<std::string> Split() const;
    bool Hidden() const;
    std::string GetFilename() const;
    std::string GetFilenameMinusExtension() const;
    /// Without the dot.
    std::string GetExtension() const;

    bool IsSubPath(const BasePath& parentPath) const;
    /// The way from this path down to `subPath`.
    RelativePath GetRelativePath(const BasePath& subPath) const;

    bool operator==(const BasePath& other) const;
    int CompareTo(const BasePath& other) const;
    std::size_t GetHashCode() const;
    std::string ToString() const;

    static std::string GetFullPathString(const BasePath& relativePath);
    static std::string CombineDirectories(char directorySeparator, std::span<const std::string> directories);

protected:
    BasePath(const std::type_info& kind, char directorySeparator, std::string pathString);

    std::string CombinePathStrings(const BasePath& pathToAppend) const;
    std::string GetDirectoryString() const;
    std::string GetTemporaryPathString() const;

private:
    friend class BaseAbsolutePath;

    void ValidateAndFixupPathString();

    const std::type_info* kind;
    char directorySeparator;
    std::string pathString;
};

/// A path that can be appended to another.
class BaseRelativePath : public BasePath {
protected:
    BaseRelativePath(const std::type_info& kind, std::string pathString,
                     char separator = LinuxDirectorySeparator)
        : BasePath(kind, separator, std::move(pathString)) {}
};

/// A path from the root of the file system. A relative text is taken from the current directory.
class BaseAbsolutePath : public BasePath {
protected:
    BaseAbsolutePath(const std::type_info& kind, std::string pathString);
};

/// The operations that make a new path of the same kind, T.
template <class T, class Base>
class PathManipulation : public Base {
public:
    T Append(const BaseRelativePath& pathToAppend) const { return T(this->CombinePathStrings(pathToAppend)); }
    T AppendRelativePath(std::string pathStringToAppend) const;
    /// A sibling whose name ends in a dot and a random number.
    T CreateTemporary() const { return T(this->GetTemporaryPathString()); }
    T GetDirectory() const { return T(this->GetDirectoryString()); }

protected:
    using Base::Base;
};

/// A relative path, with "/" as its separator.
class RelativePath : public PathManipulation<RelativePath, BaseRelativePath> {
public:
    explicit RelativePath(std::string pathString)
        : PathManipulation(typeid(RelativePath), std::move(pathString)) {}
    explicit RelativePath(std::span<const std::string> directories)
        : RelativePath(CombineDirectories(LinuxDirectorySeparator, directories)) {}
};

template <class T, class Base>
T PathManipulation<T, Base>::AppendRelativePath(std::string pathStringToAppend) const {
    return Append(RelativePath(std::move(pathStringToAppend)));
}

}  // namespace Halvix

template <std::derived_from<Halvix::BasePath> Path>
struct std::hash<Path> {
    std::size_t operator()(const Path& path) const { return path.GetHashCode(); }
};
