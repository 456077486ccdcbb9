#pragma once

#include <memory>

#include "engine/object/Event.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

namespace Engine {

class RawImage;
class Texture;
class TypeRegistry;
class VideoStream;
struct VideoFrame;

/// A video that ships with the game.
class VideoClip final : public Asset {
public:
    explicit VideoClip(std::string fileBytes)
        : bytes(std::make_shared<const std::string>(std::move(fileBytes))) {}

    const std::shared_ptr<const std::string>& Bytes() const { return bytes; }

private:
    std::shared_ptr<const std::string> bytes;
};

/// Plays the pictures of a clip, a file or an http(s) address into a texture, by the unscaled clock. Decoding
/// happens on another thread; the events are raised in the player's frame hook.
class VideoPlayer final : public Component {
public:
    static void Describe(Type<VideoPlayer>& type);

    VideoPlayer();
    ~VideoPlayer() override;

    /// The first picture is in the texture.
    Event<> PrepareHasCompleted;
    /// Also at the end of each loop.
    Event<> EndWasReached;
    /// The video cannot be opened or decoded, and the player has stopped.
    Event<const std::string&> ErrorWasReceived;

    /// Of the URL and the clip, the one that was set last is played. Setting either stops the player.
    const std::string& Url() const { return url; }
    void SetUrl(std::string value);
    const Ref<VideoClip>& Clip() const { return clip; }
    void SetClip(Ref<VideoClip> value);

    bool Looping() const { return looping; }
    void SetLooping(bool value) { looping = value; }

    /// Opens the video and decodes its first picture. Without a source, or while disabled, nothing happens.
    void Prepare();
    /// Prepares first if need be.
    void Play();
    /// Closes the video. The texture keeps its last picture.
    void Stop();
    bool IsPrepared() const { return prepared; }
    bool IsPlaying() const { return prepared && playing; }

    /// Empty until the first picture has been decoded.
    const Ref<Texture>& GetTexture() const { return texture; }

    void HandleLoaded() override { usesClip = static_cast<bool>(clip); }
    void HandleEnabled() override;
    void HandleDisabled() override { Stop(); }
    void HandleFrame() override;

private:
    /// False when nothing more is due in this frame.
    bool TakeNext();
    void Show(const VideoFrame& frame);

    std::string url;
    Ref<VideoClip> clip;
    Ref<RawImage> targetImage;  ///< Is given the texture.
    bool looping = false;
    bool playOnAwake = false;

    std::unique_ptr<VideoStream> stream;
    Bitmap picture;
    Ref<Texture> texture;
    double seconds = 0;
    bool usesClip = false;
    bool prepared = false;
    bool playing = false;
};

void RegisterVideoTypes(TypeRegistry& types);

}  // namespace Engine
