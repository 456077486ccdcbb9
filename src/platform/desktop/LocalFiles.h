#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace Platform {

/// The whole file, or nothing when it cannot be read. What is not a regular file, such as a pipe, is never
/// waited on nor read, and a file of more than `limit` bytes is not read.
std::optional<std::string> ReadLocalFile(const std::string& path,
                                         std::size_t limit = std::numeric_limits<std::size_t>::max());
/// The same, with why it could not be read in `error`. Only no_such_file_or_directory says that there is no
/// file; is_a_directory and operation_not_supported say that what stands there is not one, and
/// file_too_large that it is longer than the limit; any other error says nothing of what the file holds.
std::optional<std::string> ReadLocalFile(const std::string& path, std::error_code& error,
                                         std::size_t limit = std::numeric_limits<std::size_t>::max());

/// Replaces the file in one step and returns once it is on the disk. False leaves the old file in place.
/// Its draft, beside it, is always a new file: what stands under the draft's name is made way for, as the
/// save makes way for its own names, and a link there is removed, never written through.
bool WriteLocalFile(const std::string& path, const std::string& text);

/// Moves the file beside itself, to the first of "path.why-1", "path.why-2" and so on that no file has, and
/// gives that name. Where the file system can refuse to rename over a file, it moves over none, even one that
/// comes meanwhile; elsewhere it looks first, and a file that comes between the look and the move is
/// replaced. Empty when it could not be moved, with why in `error`.
std::string MoveLocalFileAside(const std::string& path, std::string_view why, std::error_code& error);

}  // namespace Platform
