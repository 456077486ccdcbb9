#pragma once

namespace Halvix::TextureFormatHelper {

/// By a texture format's number; 0 for one that is not listed.
constexpr int GetBitsPerPixel(int format) {
    // clang-format off
    constexpr int Bits[] = {
         0,  8, 16, 24, 32, 32,  0, 16,  0, 16,
         4,  0,  8, 16, 32, 16, 16, 16, 32, 32,
        32,  8,  9,  0,  8,  8,  4,  8,  4,  4,
         2,  2,  4,  4,  4,  0,  0,  0,  0,  0,
         0,  4,  4,  8,  8,  4,  4,  8,  4,  4,
         4,  4,  4,  4,  0,  0,  0,  0,  0,  0,
         0,  0,  4,  4,  4,  4,  4,  4,  4,  4,
         4,  4,
    };
    // clang-format on
    return format >= 0 && format < static_cast<int>(sizeof Bits / sizeof *Bits) ? Bits[format] : 0;
}

}  // namespace Halvix::TextureFormatHelper
