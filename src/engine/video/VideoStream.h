#pragma once

#include <array>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/video/VideoDecoder.h"

namespace Engine {

/// Decodes a video on a thread of its own, a few frames ahead of the player. After the last frame it reports
/// the end and carries on from the first, so that a loop has no gap.
class VideoStream {
public:
    struct Item {
        VideoDecoder::Result kind = VideoDecoder::Result::Failed;
        VideoFrame frame;     ///< For an end, only `start` is set: the length of the video.
        std::string failure;  ///< Nothing follows a failure.
    };

    explicit VideoStream(VideoSource source);
    ~VideoStream();

    /// The oldest item, or null while the decoder is behind. It stays valid until Pop.
    const Item* Peek() const;
    void Pop();

private:
    void Run(const VideoSource& source);
    void DecodeUntilCancelled(const VideoSource& source);
    std::unique_ptr<VideoDecoder> OpenDecoder(const VideoSource& source) const;

    /// Waits for a free place in the queue. Null once cancelled.
    Item* Reserve();
    void Publish();

    std::array<Item, 4> queue;
    std::size_t first = 0;
    std::size_t count = 0;
    std::atomic<bool> cancelled = false;
    mutable std::mutex mutex;
    std::condition_variable roomWasMade;
    std::thread worker;
};

}  // namespace Engine
