#pragma once

#include <optional>

#include "core/audio/AudioClipProperties.h"
#include "core/execution/IHandle.h"
#include "core/objects/EngineAsset.h"
#include "core/objects/IComponentLocator.h"

namespace Engine {
class AudioClip;
class AudioSource;
}  // namespace Engine

namespace Halvix {

class AssetManager;
class IAssetCacheQuerying;

/// One playback of one clip.
class IAudioHandle : public IHandle {
public:
    /// Raised by every Cancel, and when the source is destroyed while it plays.
    Event<const Ref<IAudioHandle>&> onCancel;
    Event<const Ref<IAudioHandle>&> onComplete;

    /// Before the clip has loaded, this takes effect when it has.
    virtual void Play(float delay = 0) = 0;
    virtual bool IsPlaying() const = 0;
};

/// Where a sound is played: on a scene object, or on the object of a locator.
class AudioParent {
public:
    AudioParent(Ref<SceneObject> sceneObject) : sceneObject(std::move(sceneObject)) {}
    template <std::derived_from<IComponentLocator> TLocator>
    AudioParent(const Ref<TLocator>& locator) : locator(locator) {}

    /// Adds one if need be. Empty when the parent is missing.
    Ref<Engine::AudioSource> AcquireAudioSource() const;

private:
    Ref<SceneObject> sceneObject;
    Ref<IComponentLocator> locator;
};

/// Plays a clip on its parent's audio source, and watches it until it ends. If the clip fails to load or the
/// parent is missing, it never plays and never reports.
class AudioSourceHandle final : public EngineAsset, public IAudioHandle {
public:
    static Ref<AudioSourceHandle> Create(AssetManager& assetManager, const AudioClipProperties& properties,
                                         const AudioParent& parent, float delay, bool playOnLoad);
    static Ref<AudioSourceHandle> Create(const IAssetCacheQuerying& assetCacheQuerying,
                                         const AudioClipProperties& properties, const AudioParent& parent,
                                         float delay, bool playOnLoad);

    AudioSourceHandle(AudioClipProperties properties, AudioParent parent, std::optional<float> pendingDelay);

    void Play(float delay = 0) override;
    bool IsPlaying() const override;
    bool Cancel() override;
    void Dispose() override;
    UpdateState OnUpdate() override;

private:
    void OnClipLoaded(const Ref<Engine::AudioClip>& clip);
    void ConfigureSource();

    AudioClipProperties properties;
    AudioParent parent;
    Ref<Engine::AudioClip> loadedClip;  ///< Only until it is given to the source.
    Ref<Engine::AudioSource> audioSource;
    std::optional<float> pendingDelay;  ///< Of a Play that waits for the clip.
    bool cancelled = false;
};

}  // namespace Halvix
