#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

namespace Engine {

constexpr int TestVideoWidth = 34;
constexpr int TestVideoHeight = 16;
constexpr int TestVideoFramesPerSecond = 10;

/// The bytes of a small video file with one picture for each grey level. The upper half of a picture is that
/// grey and the lower half is black.
std::string MakeTestVideo(std::initializer_list<std::uint8_t> greys = {255, 128, 64});

}  // namespace Engine
