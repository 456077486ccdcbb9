/*
 * Gives a test a real directory on disk for its lifetime, with files reached through names
 * relative to it.
 */
#include "support/engine/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/object/Errors.h"

namespace Testing {

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder() : path(fs::temp_directory_path() / "lanes-test-XXXXXX") {
    // mkdtemp fills in the X's inside `path` itself, so afterwards `path` is the folder's real
    // name.
    if (!mkdtemp(path.data())) throw Engine::IoError("Cannot make " + path);
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code the removal reports failure without throwing, which a destructor must not
    // do.
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

bool TemporaryFolder::Has(std::string_view name) const {
    return fs::exists(*this / name);
}

std::string TemporaryFolder::Read(std::string_view name) const {
    std::ostringstream contents;
    // A file that cannot be opened reads as an empty string, just like an empty file.
    contents << std::ifstream(*this / name, std::ios::binary).rdbuf();
    return contents.str();
}

void TemporaryFolder::Write(std::string_view name, std::string_view contents) const {
    fs::create_directories(fs::path(*this / name).parent_path());
    std::ofstream(*this / name, std::ios::binary) << contents;
}

}  // namespace Testing
