/*
 * Decodes a WAV file into samples and measures them. FromWav checks the header, finds the "fmt "
 * and "data" chunks wherever they stand, and reads numbers through LittleEndian, which throws when
 * the bytes run out.
 */
#include "engine/audio/Waveform.h"

#include <algorithm>
#include <cstdlib>

#include "engine/object/Errors.h"

namespace Engine {
namespace {

std::uint32_t LittleEndian(std::string_view bytes, std::size_t offset, std::size_t size) {
    if (offset + size > bytes.size()) throw FormatError("The WAV file is cut short");
    std::uint32_t value = 0;
    // Goes from the last byte to the first: 0x44 0xAC becomes 0xAC44, or 44100.
    for (std::size_t i = size; i-- > 0;) value = value << 8 | static_cast<unsigned char>(bytes[offset + i]);
    return value;
}

std::string_view FindChunk(std::string_view file, std::string_view name) {
    // Chunks begin after the 12 bytes of the RIFF header, and each opens with a 4-byte name and a
    // 4-byte size.
    for (std::size_t at = 12; at + 8 <= file.size();) {
        const std::size_t size = LittleEndian(file, at + 4, 4);
        if (size > file.size() - at - 8) throw FormatError("The WAV file is cut short");
        if (file.substr(at, 4) == name) return file.substr(at + 8, size);
        // Chunks are padded to an even length, so one of 5 bytes takes up 8 + 5 + 1.
        at += 8 + size + size % 2;
    }
    throw FormatError("The WAV file has no \"" + std::string(name) + "\" chunk");
}

}  // namespace

float Waveform::Seconds() const {
    // The samples of both channels are counted, so 88200 in stereo at 44100 last one second.
    return static_cast<float>(static_cast<double>(samples.size()) / channels / sampleRate);
}

float Waveform::Peak() const {
    int peak = 0;
    // Widened to int, because the magnitude of -32768 does not fit in 16 bits. That sample gives
    // exactly 1.
    for (const int sample : samples) peak = std::max(peak, std::abs(sample));
    return static_cast<float>(peak) / 32768;
}

Waveform Waveform::FromWav(std::string_view bytes) {
    if (bytes.size() < 12 || !bytes.starts_with("RIFF") || bytes.substr(8, 4) != "WAVE") {
        throw FormatError("Not a WAV file");
    }
    const std::string_view format = FindChunk(bytes, "fmt ");
    Waveform waveform;
    waveform.channels = static_cast<int>(LittleEndian(format, 2, 2));
    waveform.sampleRate = static_cast<int>(LittleEndian(format, 4, 4));
    const bool pcm16 = LittleEndian(format, 0, 2) == 1 && LittleEndian(format, 14, 2) == 16;
    if (!pcm16 || waveform.channels < 1 || waveform.channels > 2 || waveform.sampleRate <= 0) {
        throw FormatError("Only mono and stereo 16-bit PCM WAV files can be played");
    }

    const std::string_view data = FindChunk(bytes, "data");
    const auto channels = static_cast<std::size_t>(waveform.channels);
    // Drops an incomplete last instant: 10 bytes of stereo hold 5 samples, of which 4 are kept.
    waveform.samples.resize(data.size() / 2 / channels * channels);
    for (std::size_t i = 0; i < waveform.samples.size(); ++i) {
        // The cast restores the sign, so 0xFFFF becomes -1.
        waveform.samples[i] = static_cast<std::int16_t>(LittleEndian(data, 2 * i, 2));
    }
    return waveform;
}

}  // namespace Engine
