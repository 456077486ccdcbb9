#pragma once

#include <string>
#include <string_view>

namespace Testing {

/// A new, empty folder that is removed with all that it holds.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& Path() const { return path; }
    std::string operator/(std::string_view name) const { return path + "/" + std::string(name); }

    bool Has(std::string_view name) const;
    std::string Read(std::string_view name) const;
    /// Makes the folders on the way to the file.
    void Write(std::string_view name, std::string_view contents) const;

private:
    std::string path;
};

}  // namespace Testing
