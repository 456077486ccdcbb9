/*
 * Decodes on a worker thread and hands the results to the player through a ring of four items. The
 * worker reserves a free place, fills it without holding the lock and then publishes it; the
 * player peeks at the oldest item and pops it. This relies on one thread at each end: the mutex
 * guards the positions, not the contents of the items.
 */
#include "engine/video/VideoStream.h"

#include <dlfcn.h>

#include <filesystem>

#include "engine/object/Errors.h"

namespace Engine {
namespace {

/// The module lies beside the program. It is never unloaded, so only the first call is slow.
std::unique_ptr<VideoDecoder> LoadDecoder() {
    const auto path = std::filesystem::read_symlink("/proc/self/exe").replace_filename("video_decoder.so");
    void* module = dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL);
    void* create = module ? dlsym(module, "CreateVideoDecoder") : nullptr;
    if (!create) throw IoError(std::string("The video decoder cannot be loaded: ") + dlerror());
    return std::unique_ptr<VideoDecoder>(reinterpret_cast<decltype(&CreateVideoDecoder)>(create)());
}

}  // namespace

// The thread starts at once and uses the other members, so `worker` has to stay the last one
// declared.
VideoStream::VideoStream(VideoSource source) : worker(&VideoStream::Run, this, std::move(source)) {}

VideoStream::~VideoStream() {
    {
        const std::lock_guard lock(mutex);
        // Set under the lock, or the worker could test it just before, then fall asleep after the
        // notification and never wake.
        cancelled = true;
    }
    roomWasMade.notify_one();
    worker.join();
}

const VideoStream::Item* VideoStream::Peek() const {
    const std::lock_guard lock(mutex);
    return count > 0 ? &queue[first] : nullptr;
}

void VideoStream::Pop() {
    {
        const std::lock_guard lock(mutex);
        first = (first + 1) % queue.size();
        --count;
    }
    roomWasMade.notify_one();
}

void VideoStream::Run(const VideoSource& source) {
    try {
        DecodeUntilCancelled(source);
    } catch (const std::exception& error) {
        // An exception that left the thread would end the program, so it becomes an item. After a
        // failed Decode this is the same place again, as nothing was published.
        if (Item* item = Reserve()) {
            item->kind = VideoDecoder::Result::Failed;
            item->failure = error.what();
            Publish();
        }
    }
}

void VideoStream::DecodeUntilCancelled(const VideoSource& source) {
    std::unique_ptr<VideoDecoder> decoder = OpenDecoder(source);
    std::optional<double> length;
    while (Item* item = Reserve()) {
        const VideoDecoder::Result result = item->kind = decoder->Decode(item->frame);
        if (result == VideoDecoder::Result::Failed) throw IoError(decoder->Failure());
        if (result == VideoDecoder::Result::Frame) {
            length = item->frame.start + item->frame.duration;
            Publish();
            continue;
        }
        // The length is cleared at each end, so a later round without pictures fails too instead
        // of producing ends forever.
        if (!length) throw IoError("The video has no pictures");
        item->frame.start = *length;
        length.reset();
        Publish();
        if (!decoder->Rewind()) decoder = OpenDecoder(source);
    }
}

std::unique_ptr<VideoDecoder> VideoStream::OpenDecoder(const VideoSource& source) const {
    std::unique_ptr<VideoDecoder> decoder = LoadDecoder();
    if (!decoder->Open(source, cancelled)) throw IoError(decoder->Failure());
    return decoder;
}

VideoStream::Item* VideoStream::Reserve() {
    std::unique_lock lock(mutex);
    roomWasMade.wait(lock, [this] { return cancelled || count < queue.size(); });
    // With `first` at 3 and two items waiting, the next free place is (3 + 2) % 4 = 1.
    return cancelled ? nullptr : &queue[(first + count) % queue.size()];
}

void VideoStream::Publish() {
    const std::lock_guard lock(mutex);
    ++count;
}

}  // namespace Engine
