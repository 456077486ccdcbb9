#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/net/Bytes.h"

namespace Engine {

/// Standard Base64 with padding, on one line.
std::string EncodeBase64(ByteSpan bytes);
/// Skips white space. Throws FormatError for anything else that is not padded Base64.
Bytes DecodeBase64(std::string_view text);

/// Two lower-case digits for each byte.
std::string EncodeHex(ByteSpan bytes);
/// Takes digits of either case. Throws ArgumentError for an odd number of them, or for another character.
Bytes DecodeHex(std::string_view text);

/// The CRC-32 that zip and PNG use.
std::uint32_t Crc32(ByteSpan bytes);

Bytes Gzip(ByteSpan bytes);
/// Throws FormatError for damaged or cut data, and for data that would grow past `mostBytes`.
Bytes Gunzip(ByteSpan bytes, std::size_t mostBytes = 256 << 20);

}  // namespace Engine
