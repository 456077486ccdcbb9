/*
 * Takes one clip from loading to the end of its playback on an audio source. Create obtains the
 * clip, OnClipLoaded passes it to the source unless the handle was cancelled meanwhile, and Play
 * starts it and registers for frame updates. OnUpdate then polls the source and raises the closing
 * event once it falls silent. A Play that comes too early is remembered as a pending delay, and a
 * clip that arrives after a Cancel is held until the next Play.
 */
#include "services/audio/AudioSourceHandle.h"

#include "data/assets/AssetManager.h"
#include "data/assets/IAssetCacheQuerying.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"

namespace Halvix {

using Engine::AudioClip;
using Engine::AudioSource;

// A scene object takes precedence over a locator. An existing source is reused, so handles with
// the same parent can share one.
Ref<AudioSource> AudioParent::AcquireAudioSource() const {
    if (sceneObject) return sceneObject->GetOrAddComponent<AudioSource>();
    return locator ? locator->AcquireComponent<AudioSource>() : nullptr;
}

AudioSourceHandle::AudioSourceHandle(AudioClipProperties properties, AudioParent parent,
                                     std::optional<float> pendingDelay)
    : properties(std::move(properties)), parent(std::move(parent)), pendingDelay(pendingDelay) {
    // Reads the member, because the parameter of the same name has already been moved from.
    SetName(this->properties.clipName);
}

Ref<AudioSourceHandle> AudioSourceHandle::Create(AssetManager& assetManager,
                                                 const AudioClipProperties& properties,
                                                 const AudioParent& parent, float delay, bool playOnLoad) {
    // An empty delay means the clip is only made ready, and a later Play must start it. A delay of
    // 0 still counts as a request to play.
    auto handle =
        CreateAsset<AudioSourceHandle>(properties, parent, playOnLoad ? std::optional(delay) : std::nullopt);
    DefaultAsynchronousOperation<Ref<AudioClip>> operation(handle.Get(), &AudioSourceHandle::OnClipLoaded);
    // Cancelling the load thus cancels the handle too, and its listeners are told.
    operation.cancelAction.Add(handle, &AudioSourceHandle::Cancel);
    assetManager.LoadAsset<AudioClip>(properties.clipName, operation);
    return handle;
}

Ref<AudioSourceHandle> AudioSourceHandle::Create(const IAssetCacheQuerying& assetCacheQuerying,
                                                 const AudioClipProperties& properties,
                                                 const AudioParent& parent, float delay, bool playOnLoad) {
    const Ref<AudioClip> clip = assetCacheQuerying.GetAsset<AudioClip>(properties.clipName);
    auto handle =
        CreateAsset<AudioSourceHandle>(properties, parent, playOnLoad ? std::optional(delay) : std::nullopt);
    // The clip is already at hand, so the source is configured, and with playOnLoad started,
    // before the caller can subscribe to the handle's events.
    handle->OnClipLoaded(clip);
    return handle;
}

void AudioSourceHandle::OnClipLoaded(const Ref<AudioClip>& clip) {
    loadedClip = clip;
    // By now the source may be playing for another handle.
    if (cancelled) return;
    ConfigureSource();
    // The exchange empties the pending delay, so one request starts one playback.
    if (const auto delay = std::exchange(pendingDelay, {})) Play(*delay);
}

void AudioSourceHandle::ConfigureSource() {
    // Taking the clip out marks it as handed over, so later Plays do not configure the source
    // again.
    const Ref<AudioClip> clip = std::exchange(loadedClip, nullptr);
    audioSource = parent.AcquireAudioSource();
    if (!audioSource) return;
    audioSource->SetClip(clip);
    audioSource->SetPlayOnAwake(properties.playOnAwake);
    audioSource->SetLoop(properties.looped);
    audioSource->SetSpatialBlend(properties.spatialBlend);
    audioSource->SetVolume(properties.volume);
    audioSource->SetOutputGroup(properties.audioMixerGroup);
}

void AudioSourceHandle::Play(float delay) {
    cancelled = false;
    // Holds a clip only if it arrived while the handle was cancelled.
    if (loadedClip) ConfigureSource();
    if (!audioSource) {
        pendingDelay = delay;
        return;
    }
    audioSource->Play(delay);
    // A replay during playback is already registered and must not register twice.
    if (!IsRegisteredForUpdate(UpdateType::Frame)) RegisterForUpdate(UpdateType::Frame);
}

bool AudioSourceHandle::IsPlaying() const {
    return audioSource && audioSource->IsPlaying();
}

bool AudioSourceHandle::Cancel() {
    // Before the clip arrives there is no source to stop, and this flag alone keeps the load from
    // starting playback. A later Play clears it.
    cancelled = true;
    if (audioSource) {
        audioSource->Stop();
        if (properties.releaseClipOnCancel) audioSource->SetClip(nullptr);
    }
    if (IsRegisteredForUpdate(UpdateType::Frame)) UnregisterForUpdate(UpdateType::Frame);
    // Raised last, when the source is stopped and updates are off, so a handler can call Play
    // without having it undone.
    onCancel(this);
    return true;
}

void AudioSourceHandle::Dispose() {
    Cancel();
    EngineAsset::Dispose();
}

// A source that still exists but is silent has finished, which raises onComplete. One that has
// been destroyed raises onCancel instead.
UpdateState AudioSourceHandle::OnUpdate() {
    if (IsPlaying()) return UpdateState::Updating;
    // First, so that a handler can play it again.
    UnregisterForUpdate(UpdateType::Frame);
    (audioSource ? onComplete : onCancel)(this);
    return UpdateState::Finished;
}

}  // namespace Halvix
