/*
 * Builds a YUV4MPEG2 stream in memory: one text header, then a FRAME line and raw planes for each
 * grey.
 */
#include "support/engine/TestVideo.h"

#include <fmt/format.h>

namespace Engine {

std::string MakeTestVideo(std::initializer_list<std::uint8_t> greys) {
    // 34 * 16 / 2 = 272 bytes. The two quarter-size colour planes, 17 * 8 each, also add up to
    // 272.
    constexpr std::size_t half = TestVideoWidth * TestVideoHeight / 2;
    // Maps 0..255 to video range 16..235, rounded: 128 gives 16 + 28159 / 255 = 126.
    const auto luma = [](int grey) { return static_cast<char>(16 + (grey * 219 + 127) / 255); };

    std::string file = fmt::format("YUV4MPEG2 W{} H{} F{}:1 Ip A1:1 C420jpeg\n", TestVideoWidth,
                                   TestVideoHeight, TestVideoFramesPerSecond);
    for (const std::uint8_t grey : greys) {
        file += "FRAME\n";
        file.append(half, luma(grey)).append(half, luma(0));
        file.append(half, static_cast<char>(128));  // Both colour planes.
    }
    return file;
}

}  // namespace Engine
