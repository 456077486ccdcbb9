#pragma once

#include <optional>

#include "core/managers/Manager.h"
#include "services/audio/AudioSourceHandle.h"
#include "services/audio/MixerParameterControl.h"

namespace Halvix {

struct NotificationPlayAudioClip;

/// A music track, with the mixer parameter that fades it.
struct MusicAudioClipProperties : AudioClipProperties {
    static void Describe(Engine::Type<MusicAudioClipProperties>& type);

    MusicAudioClipProperties() = default;
    explicit MusicAudioClipProperties(std::string clipName)
        : AudioClipProperties(std::move(clipName), 1, false) {}

    std::string exposedVolumeParameter;
    float regularVolumeValue = 0;
};

/// Plays sounds and music through the mixers, and mutes them by category. Volumes are decibels.
class AudioManager : public Manager {
public:
    enum class AudioCategory { Sfx, Music, All };
    using Action = std::function<void()>;
    using Names = std::vector<std::string>;

    static constexpr const char* MasterMixer = "MasterMixer";
    static constexpr const char* PlayerPreferencesReason = "PlayerPreferences";
    static constexpr float MixerMutedVolume = -80;
    static constexpr float MixerRegularVolume = 0;

    Event<const Ref<Engine::AudioMixer>&> OnMixerLoaded;

    /// A category is muted while it has any reason. The reasons outlive managers, and need none. False when
    /// nothing changed.
    static bool SetCategoryMuted(AudioCategory category, const std::string& reason, bool muted);
    static bool IsCategoryMuted(AudioCategory category);
    static bool IsCategoryMuted(AudioCategory category, const std::string& reason);

    /// The player's own choices, which are kept in the preferences.
    bool AllMuted() const { return IsCategoryMuted(AudioCategory::All, PlayerPreferencesReason); }
    bool SfxMuted() const { return IsCategoryMuted(AudioCategory::Sfx, PlayerPreferencesReason); }
    bool MusicMuted() const { return IsCategoryMuted(AudioCategory::Music, PlayerPreferencesReason); }
    void SetAllMuted(bool muted) { StorePlayerChoice(AudioCategory::All, muted); }
    void SetSfxMuted(bool muted) { StorePlayerChoice(AudioCategory::Sfx, muted); }
    void SetMusicMuted(bool muted) { StorePlayerChoice(AudioCategory::Music, muted); }

    /// A mixer that has not loaded is a KeyNotFoundError.
    Ref<Engine::AudioMixer> GetMixer(const std::string& mixerName) const;
    Ref<Engine::AudioMixerGroup> GetMixerGroup(const Engine::AudioMixer& mixer,
                                               const std::string& mixerGroupName) const;
    Ref<Engine::AudioMixerGroup> GetMixerGroup(const std::string& mixerName,
                                               const std::string& mixerGroupName) const;
    void SetMixerParameterFloat(const std::string& mixerKey, const std::string& parameter, float value);
    void SetMixerParameterFloat(const std::string& mixerKey, const std::string& parameter, float value,
                                float transitionDeltaPerSecond, Action onComplete = {});
    /// `onComplete` runs once for each mixer.
    void SetAllMixersParameterFloat(const std::string& parameter, float value, float transitionDeltaPerSecond,
                                    const Action& onComplete = {});

    /// Properties without a group are given the sound effects'. Without a parent, the clip gets a new object
    /// that lasts as long as the scene.
    Ref<IAudioHandle> PlayAudioClip(AudioClipProperties& properties, float delay = 0);
    Ref<IAudioHandle> PlayAudioClip(AudioClipProperties& properties, const AudioParent& parent,
                                    float delay = 0);
    Ref<IAudioHandle> PlayAudioClip(const IAssetCacheQuerying& assetCacheQuerying,
                                    AudioClipProperties& properties, float delay = 0);
    Ref<IAudioHandle> PlayAudioClip(const IAssetCacheQuerying& assetCacheQuerying,
                                    AudioClipProperties& properties, const AudioParent& parent,
                                    float delay = 0);

    void WipeCache();
    void CacheClip(const AudioClipProperties& properties, int numberOfInstances);
    /// Empty when the whole pool is playing.
    Ref<IAudioHandle> PlayCachedClip(const std::string& clipName, float delay = 0);

    /// A track is named after its clip.
    void InitialiseMusic(const std::vector<MusicAudioClipProperties>& allMusicAudioClipProperties);
    bool IsMusicPlaying(const std::string& musicName) const;
    void PlayMusic(const std::string& musicName, bool loop);
    void PlayMusic(const std::string& musicName, float fadeDeltaPerSecond, bool loop);
    void PlayMusic(const std::string& musicName, float fromVolume, float fadeDeltaPerSecond, bool loop);
    void StopMusic(const std::string& musicName);
    virtual void StopAllMusic(const Names& excludeList = {});
    void StopAllMusic(float fadeDeltaPerSecond, const Names& excludeList = {});

    void OnLoadSceneAssets(const Ref<IAssetHandle>& parentHandle) override;
    UpdateState OnUpdate() override;

protected:
    void OnInitialise() override;
    void OnShutdown() override;

    virtual Names AudioMixerAssetNames() const { return {MasterMixer}; }
    virtual void OnNotificationPlayAudioClip(const NotificationPlayAudioClip& notification);
    const Ref<SceneObject>& MusicParentObject() const { return musicParentObject; }

private:
    struct MusicSourceInfo {
        Ref<SceneObject> sceneObject;
        MusicAudioClipProperties clipProperties;
        Ref<IAudioHandle> audioHandle;
    };

    static void StorePlayerChoice(AudioCategory category, bool muted);
    void ApplyMute(AudioCategory category);
    void AddMixer(const std::string& name, const Ref<Engine::AudioMixer>& mixer);
    void ResolveMixerGroup(AudioClipProperties& properties) const;
    Ref<IAudioHandle> Track(const Ref<IAudioHandle>& handle);
    void Forget(const Ref<IAudioHandle>& handle) { handles.erase(handle); }
    void RequireMusic(const std::string& attempt) const;
    Names MusicNamesExcept(const Names& excludeList) const;

    OrderedMap<std::string, std::vector<Ref<AudioSourceHandle>>> cachedAudioHandles;
    Ref<Transform> cachedAudioParent;
    OrderedMap<std::string, std::unique_ptr<MixerParameterControl>> mixerParameterControls;
    bool mixersRequested = false;
    Ref<SceneObject> musicParentObject;
    OrderedMap<std::string, MusicSourceInfo> musicSourceInfos;
    OrderedSet<Ref<IAudioHandle>> handles;
    Ref<AssetManager> assetManager;
};

/// A reason for muting a category has come or gone. `mute` says whether any remains.
struct NotificationUpdateAudioMuteStatus : BaseNotification {
    NotificationUpdateAudioMuteStatus(AudioManager::AudioCategory audioCategory, bool mute)
        : audioCategory(audioCategory), mute(mute) {}

    AudioManager::AudioCategory audioCategory;
    bool mute;
};

}  // namespace Halvix
