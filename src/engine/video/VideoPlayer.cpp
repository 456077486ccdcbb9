/*
 * Shows the pictures of a video in a texture when the player's clock says they are due. Prepare
 * opens a stream, which decodes on its own thread; each frame HandleFrame moves the clock on and
 * calls TakeNext until nothing more is due. Stop drops the stream and puts the clock back to zero.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/object/Time.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/render/Texture.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/video/VideoStream.h"

namespace Engine {

void VideoPlayer::Describe(Type<VideoPlayer>& type) {
    type.Base<Component>()
        .Field("url", &VideoPlayer::url)
        .Field("clip", &VideoPlayer::clip)
        .Field("targetImage", &VideoPlayer::targetImage)
        .Field("looping", &VideoPlayer::looping)
        .Field("playOnAwake", &VideoPlayer::playOnAwake);
}

VideoPlayer::VideoPlayer() = default;

VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::SetUrl(std::string value) {
    Stop();
    url = std::move(value);
    usesClip = false;
}

void VideoPlayer::SetClip(Ref<VideoClip> value) {
    Stop();
    clip = std::move(value);
    usesClip = true;
}

void VideoPlayer::Prepare() {
    // An open stream is kept, so Play after Prepare goes on with the pictures already decoded.
    if (stream || !ActiveAndEnabled()) return;
    if (usesClip && clip) stream = std::make_unique<VideoStream>(VideoSource{.bytes = clip->Bytes()});
    if (!usesClip && !url.empty()) stream = std::make_unique<VideoStream>(VideoSource{.location = url});
}

void VideoPlayer::Play() {
    Prepare();
    playing = stream != nullptr;
}

void VideoPlayer::Stop() {
    // This waits for the decoding thread to finish, and ends the life of every item that Peek
    // returned.
    stream.reset();
    prepared = playing = false;
    seconds = 0;
}

void VideoPlayer::HandleEnabled() {
    if (playOnAwake) Play();
}

void VideoPlayer::HandleFrame() {
    // The clock waits for a decoder that is behind, so that a stall is not followed by a rush.
    if (IsPlaying() && stream->Peek()) {
        seconds += std::min(Service<Time>().UnscaledDeltaTime(), Time::MaximumDeltaTime);
    }
    // Late pictures are all taken in one go, the last one staying visible. The stream is tested
    // each time because a handler may have stopped the player.
    while (stream && TakeNext()) {
    }
}

// Each event is the last thing done, since a handler may stop the player or give it another video.
bool VideoPlayer::TakeNext() {
    const VideoStream::Item* item = stream->Peek();
    if (!item) return false;
    if (item->kind == VideoDecoder::Result::Failed) {
        // Copied because Stop destroys the item along with its stream.
        const std::string failure = item->failure;
        Stop();
        ErrorWasReceived(failure);
        return false;
    }
    // The first picture is taken whatever the clock says, since it completes the preparation.
    if (prepared && (!playing || item->frame.start > seconds)) return false;

    if (item->kind == VideoDecoder::Result::End) {
        // An end carries the video's length as its start. When looping, the overshoot is kept: a
        // clock at 10.02 in a video of 10 seconds goes on from 0.02.
        seconds = looping ? seconds - item->frame.start : 0;
        playing = looping;
        stream->Pop();
        EndWasReached();
        return false;
    }
    Show(item->frame);
    stream->Pop();
    if (std::exchange(prepared, true)) return true;
    PrepareHasCompleted();
    return false;
}

void VideoPlayer::Show(const VideoFrame& frame) {
    if (!texture) texture = CreateAsset<Texture>();
    const bool resized = picture.Width() != frame.width || picture.Height() != frame.height;
    if (resized) picture = Bitmap(frame.width, frame.height);
    std::ranges::copy(frame.pixels, picture.Bytes().begin());
    // A picture of the same size overwrites the texture in place; a new size replaces its pixels
    // as a whole.
    resized ? texture->SetPixels(picture) : texture->Update(picture, 0, 0);
    if (targetImage) targetImage->SetTexture(texture);
}

void RegisterVideoTypes(TypeRegistry& types) {
    types.Add<VideoPlayer>();
    for (const char* extension : {".mp4", ".webm"}) {
        types.AddImporter(extension, [](const std::string&, const std::string& bytes) -> Ref<Asset> {
            return New<VideoClip>(bytes);
        });
    }
}

}  // namespace Engine
