#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace Engine {

/// Sampled sound: 16-bit samples, with the channels of each instant side by side.
struct Waveform {
    int channels = 1;
    int sampleRate = 44100;
    std::vector<std::int16_t> samples;

    float Seconds() const;

    /// The loudest sample, from 0 to 1.
    float Peak() const;

    /// Reads a mono or stereo 16-bit PCM file. Throws FormatError for anything else.
    static Waveform FromWav(std::string_view bytes);
};

}  // namespace Engine
