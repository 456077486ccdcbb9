#pragma once

#include <optional>
#include <string>

namespace Platform {

/// The whole file, or nothing when it cannot be read.
std::optional<std::string> ReadLocalFile(const std::string& path);

/// Replaces the file in one step and returns once it is on the disk. False leaves the old file in place.
bool WriteLocalFile(const std::string& path, const std::string& text);

}  // namespace Platform
