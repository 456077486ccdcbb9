#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

/// A file's bytes, or else where to find it: a path, or an http or https address.
struct VideoSource {
    std::shared_ptr<const std::string> bytes;
    std::string location;
};

/// One picture of a video.
struct VideoFrame {
    int width = 0;
    int height = 0;
    double start = 0;  ///< Seconds from the first picture.
    double duration = 0;
    std::vector<std::uint8_t> pixels;  ///< RGBA, bottom row first.
};

/// What the decoding module offers. Every call may block, so none is made on the main thread.
class VideoDecoder {
public:
    enum class Result { Frame, End, Failed };

    virtual ~VideoDecoder() = default;

    /// A blocked call gives up once `cancelled` is set.
    virtual bool Open(const VideoSource& source, const std::atomic<bool>& cancelled) = 0;
    virtual Result Decode(VideoFrame& frame) = 0;

    /// False when the source cannot seek and has to be opened again.
    virtual bool Rewind() = 0;

    /// Why the last call failed.
    virtual std::string Failure() const = 0;
};

}  // namespace Engine

/// The module's one export. The caller owns the result.
extern "C" Engine::VideoDecoder* CreateVideoDecoder();
