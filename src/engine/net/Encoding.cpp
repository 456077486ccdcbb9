/*
 * Converts bytes to and from Base64, hex and gzip, and computes checksums. The Base64 functions
 * lean on libcrypto's block coder and add the size and padding rules around it. Gzip and Gunzip
 * each set up a zlib stream and hand it to Pump, which runs the shared loop and collects the
 * output. Bad input is reported by exception, with ArgumentError for hex and FormatError for the
 * rest.
 */
#include "engine/net/Encoding.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#define ZLIB_CONST
#include <zlib.h>

#include <cctype>
#include <memory>

#include "engine/object/Errors.h"

namespace Engine {
namespace {

constexpr int GzipWindowBits = MAX_WBITS + 16;  // The 16 asks for a gzip wrapper.
constexpr int GzipMemoryLevel = 8;

int HexDigit(char digit) {
    if (digit >= '0' && digit <= '9') return digit - '0';
    if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
    if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
    throw ArgumentError(fmt::format("Invalid hex character '{}'", digit));
}

/// Feeds all of `input` through `step`, which is zlib's deflate or inflate.
Bytes Pump(z_stream& stream, int (*step)(z_streamp, int), int flush, ByteSpan input, std::size_t mostBytes) {
    stream.next_in = input.data();
    stream.avail_in = static_cast<uInt>(input.size());
    Bytes output;
    // Cut input ends the loop too: once nothing is left to read, inflate makes no progress and
    // returns Z_BUF_ERROR, which the check below turns into a FormatError.
    for (int result = Z_OK; result != Z_STREAM_END;) {
        std::uint8_t chunk[16384];
        stream.next_out = chunk;
        stream.avail_out = sizeof chunk;
        result = step(&stream, flush);
        if (result != Z_OK && result != Z_STREAM_END) throw FormatError("The gzip data is damaged");
        // `next_out` has moved to just past the bytes written, so a partly filled chunk adds only
        // those.
        output.insert(output.end(), chunk, stream.next_out);
        // Checked after every chunk, so the output passes the limit by at most 16384 bytes before
        // this throws.
        if (output.size() > mostBytes) throw FormatError("The gzip data is too large");
    }
    return output;
}

}  // namespace

std::string EncodeBase64(ByteSpan bytes) {
    // Each group of 3 bytes, whole or begun, takes 4 characters: 4 bytes give 6 / 3 * 4 = 8. The
    // zero that EVP_EncodeBlock adds falls on the string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(),
                    static_cast<int>(bytes.size()));
    return text;
}

Bytes DecodeBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](unsigned char character) { return std::isspace(character); });
    // Without any '=', find gives npos and min turns it into the full size, so the padding is 0.
    const std::size_t length = std::min(digits.find('='), digits.size());
    const std::size_t padding = digits.size() - length;
    const bool wellFormed =
        digits.size() % 4 == 0 && padding <= 2 && digits.find_first_not_of('=', length) == std::string::npos;

    Bytes bytes(digits.size() / 4 * 3);
    // EVP_DecodeBlock gives 3 bytes for every 4 characters, padding included, so any other count
    // means bad characters.
    if (!wellFormed || EVP_DecodeBlock(bytes.data(), AsBytes(digits).data(),
                                       static_cast<int>(digits.size())) != static_cast<int>(bytes.size())) {
        throw FormatError("The text is not valid Base64");
    }
    // Removes the zero bytes that stand for the padding: "TQ==" decodes to 3 bytes, of which 1 is
    // kept.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string EncodeHex(ByteSpan bytes) {
    // The format applies to each joined byte, so 10 becomes "0a" and keeps its leading zero.
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

Bytes DecodeHex(std::string_view text) {
    if (text.size() % 2 != 0) throw ArgumentError("Hex string cannot have an odd number of digits");
    Bytes bytes;
    for (std::size_t at = 0; at < text.size(); at += 2) {
        // Reading the high digit in its own statement fixes the order, so an error names the first
        // bad character. "1f" gives 1 * 16 + 15 = 31.
        const int high = HexDigit(text[at]);
        bytes.push_back(static_cast<std::uint8_t>(high * 16 + HexDigit(text[at + 1])));
    }
    return bytes;
}

std::uint32_t Crc32(ByteSpan bytes) {
    // crc32_z takes its length as a size_t, where plain crc32 takes a narrower uInt.
    return static_cast<std::uint32_t>(crc32_z(0, bytes.data(), bytes.size()));
}

Bytes Gzip(ByteSpan bytes) {
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GzipWindowBits, GzipMemoryLevel,
                 Z_DEFAULT_STRATEGY);
    // Frees zlib's state on every way out, including a throw from Pump.
    const std::unique_ptr<z_stream, int (*)(z_streamp)> end(&stream, deflateEnd);
    // Z_FINISH tells deflate that this is all the input, which lets it end the stream and so the
    // loop. SIZE_MAX lifts the size limit.
    return Pump(stream, deflate, Z_FINISH, bytes, SIZE_MAX);
}

Bytes Gunzip(ByteSpan bytes, std::size_t mostBytes) {
    z_stream stream{};
    // With these window bits inflate accepts only a gzip wrapper, not a plain zlib one.
    inflateInit2(&stream, GzipWindowBits);
    const std::unique_ptr<z_stream, int (*)(z_streamp)> end(&stream, inflateEnd);
    return Pump(stream, inflate, Z_NO_FLUSH, bytes, mostBytes);
}

}  // namespace Engine
