/*
 * Plays sounds, owns the audio mixers and decides which categories are silent. Mute reasons live
 * in the MuteState service rather than in the manager, so they can be changed while no manager is
 * there to apply them. Mixers are requested with the first scene's assets, and mutes that are
 * already in force reach the master mixer once the last one has arrived. A played clip gets a
 * mixer group, then a source handle, and is tracked until it completes or is cancelled. Cached
 * clips take a separate path: their handles are made in advance and reused.
 */
#include "services/audio/AudioManager.h"

#include <unordered_set>

#include "core/notifications/Notifications.h"
#include "core/scenes/HierarchyHelper.h"
#include "data/assets/AssetManager.h"
#include "engine/audio/AudioMixer.h"
#include "engine/storage/Preferences.h"

namespace Halvix {

using Engine::AudioMixer;
using Engine::AudioMixerGroup;

namespace {

using AudioCategory = AudioManager::AudioCategory;

// The group for a clip that does not name one of its own; see ResolveMixerGroup.
constexpr const char* SfxGroup = "MasterSfx";

struct CategoryNames {
    const char* preferenceKey;
    const char* volumeParameter;
};

// The preference keys name values stored on the player's device, so renaming one loses that saved
// choice. The volume names have to match parameters of the master mixer.
CategoryNames NamesOf(AudioCategory category) {
    switch (category) {
        case AudioCategory::Sfx: return {"muteSfxKey", "MasterSfxVolume"};
        case AudioCategory::Music: return {"muteMusicKey", "MasterMusicVolume"};
        case AudioCategory::All: return {"muteAllKey", "MasterVolume"};
    }
    throw ArgumentError("Invalid category=" + EnumName(category));
}

/// The service that keeps the mute reasons, and knows which manager applies them.
class MuteState {
public:
    using MuteReasons = std::unordered_set<std::string>;

    /// A category starts from the player's stored choice.
    MuteReasons& ReasonsOf(AudioCategory category) {
        const char* key = NamesOf(category).preferenceKey;
        // The stored choice is read just once, when the category is first asked for. Later changes
        // to the preference have to go through SetCategoryMuted as well, or this set would not
        // show them.
        const auto [entry, isNew] = reasonsByCategory.try_emplace(category);
        if (isNew && Service<Engine::Preferences>().GetInt(key) != 0) {
            entry->second.insert(AudioManager::PlayerPreferencesReason);
        }
        return entry->second;
    }

    // Weak, so that the service does not keep a manager alive; Lock gives nothing once it is gone.
    Engine::WeakRef<AudioManager> instance;

private:
    OrderedMap<AudioCategory, MuteReasons> reasonsByCategory;
};

}  // namespace

void AudioManager::OnInitialise() {
    Manager::OnInitialise();
    Service<MuteState>().instance = Ref<AudioManager>(this);
    assetManager = GetInitialiser()->AcquireManager<AssetManager>();
    // Also creates the parent object that CacheClip places its instances under.
    WipeCache();
    Listen<NotificationPlayAudioClip>(this, &AudioManager::OnNotificationPlayAudioClip);
    RegisterForUpdate(UpdateType::Frame);
}

void AudioManager::OnShutdown() {
    // A manager of another class may have taken its place already.
    if (auto& instance = Service<MuteState>().instance; instance.Lock() == this) instance = {};
    Manager::OnShutdown();
}

UpdateState AudioManager::OnUpdate() {
    for (const auto& [name, control] : mixerParameterControls) control->Update();
    return UpdateState::Updating;
}

// A category is muted while at least one reason remains. If an advert and the player both mute the
// music, withdrawing the advert's reason returns true, yet the music stays silent. The result
// therefore tells whether the set of reasons changed, not whether the sound did. Adding a reason
// twice changes nothing, and one withdrawal removes it.
bool AudioManager::SetCategoryMuted(AudioCategory category, const std::string& reason, bool muted) {
    MuteState& state = Service<MuteState>();
    MuteState::MuteReasons& reasons = state.ReasonsOf(category);
    const bool changed = muted ? reasons.insert(reason).second : reasons.erase(reason) > 0;
    if (const Ref<AudioManager> manager = state.instance.Lock(); manager && changed)
        manager->ApplyMute(category);
    return changed;
}

bool AudioManager::IsCategoryMuted(AudioCategory category) {
    return !Service<MuteState>().ReasonsOf(category).empty();
}

bool AudioManager::IsCategoryMuted(AudioCategory category, const std::string& reason) {
    return Service<MuteState>().ReasonsOf(category).contains(reason);
}

// Saves the choice and applies it as one reason among others, so unmuting here leaves the category
// silent while another reason still holds.
void AudioManager::StorePlayerChoice(AudioCategory category, bool muted) {
    // The old choice must be read before it is overwritten, or the change would go unnoticed.
    Service<MuteState>().ReasonsOf(category);
    Service<Engine::Preferences>().SetInt(NamesOf(category).preferenceKey, muted ? 1 : 0);
    SetCategoryMuted(category, PlayerPreferencesReason, muted);
}

void AudioManager::ApplyMute(AudioCategory category) {
    const bool muted = IsCategoryMuted(category);
    // Before the master mixer is loaded there is no volume to set, and AddMixer catches up later.
    // The notification goes out either way, so listeners can follow the mute status from the
    // start.
    if (mixerParameterControls.contains(MasterMixer)) {
        SetMixerParameterFloat(MasterMixer, NamesOf(category).volumeParameter,
                               muted ? MixerMutedVolume : MixerRegularVolume);
    }
    Trigger(NotificationUpdateAudioMuteStatus(category, muted));
}

void AudioManager::OnLoadSceneAssets(const Ref<IAssetHandle>& parentHandle) {
    Manager::OnLoadSceneAssets(parentHandle);
    // Later scenes must not request the mixers again, as AddMixer would then add names that are
    // already present and its count would no longer mark the end of loading.
    if (std::exchange(mixersRequested, true)) return;
    for (const std::string& name : AudioMixerAssetNames()) {
        assetManager->LoadAsset<AudioMixer>(
            name, {this, [this, name](const Ref<AudioMixer>& mixer) { AddMixer(name, mixer); }},
            parentHandle);
    }
}

void AudioManager::AddMixer(const std::string& name, const Ref<AudioMixer>& mixer) {
    mixerParameterControls.Add(name, std::make_unique<MixerParameterControl>(mixer));
    // Waits for the full count because the master mixer need not be the first to arrive: with two
    // mixers, the first callback sees 1 of 2 and sets nothing. Just the muted categories are
    // written, which leaves the others at the mixer's own volume.
    if (mixerParameterControls.size() == AudioMixerAssetNames().size()) {
        for (const AudioCategory category : Engine::EnumValues<AudioCategory>()) {
            if (!IsCategoryMuted(category)) continue;
            SetMixerParameterFloat(MasterMixer, NamesOf(category).volumeParameter, MixerMutedVolume);
        }
    }
    OnMixerLoaded(mixer);
}

// The mixer must have been added by AddMixer already, since there is no fallback for an unknown
// name.
Ref<AudioMixer> AudioManager::GetMixer(const std::string& mixerName) const {
    return mixerParameterControls.at(mixerName)->GetAudioMixer();
}

Ref<AudioMixerGroup> AudioManager::GetMixerGroup(const AudioMixer& mixer,
                                                 const std::string& mixerGroupName) const {
    for (const Ref<AudioMixerGroup>& group : mixer.FindMatchingGroups(mixerGroupName)) {
        // The search may also return groups that merely resemble the name, so the exact one is
        // picked here. If none is exact, the function throws rather than settle for a near match.
        if (group->Name() == mixerGroupName) return group;
    }
    throw OutOfRangeError("Cannot find mixer-group " + mixerGroupName);
}

Ref<AudioMixerGroup> AudioManager::GetMixerGroup(const std::string& mixerName,
                                                 const std::string& mixerGroupName) const {
    return GetMixerGroup(*GetMixer(mixerName), mixerGroupName);
}

void AudioManager::SetMixerParameterFloat(const std::string& mixerKey, const std::string& parameter,
                                          float value) {
    mixerParameterControls.at(mixerKey)->SetParameterValue(parameter, value);
}

void AudioManager::SetMixerParameterFloat(const std::string& mixerKey, const std::string& parameter,
                                          float value, float transitionDeltaPerSecond, Action onComplete) {
    // Checked before the mixer is looked up, so a rejected call leaves the parameter untouched. A
    // speed of exactly 0 is let through.
    if (transitionDeltaPerSecond < 0) {
        throw InvalidOperationError(
            "Cannot transition audio mixer parameter with a delta speed of less than '0'. The value will not "
            "change. Mixer: " +
            mixerKey + ". Parameter: " + parameter);
    }
    mixerParameterControls.at(mixerKey)->TransitionParameterFloat(parameter, value, transitionDeltaPerSecond,
                                                                  std::move(onComplete));
}

// The action is handed to each mixer's transition separately, so with two mixers it is passed on
// twice. A caller that wants one signal has to count.
void AudioManager::SetAllMixersParameterFloat(const std::string& parameter, float value,
                                              float transitionDeltaPerSecond, const Action& onComplete) {
    for (const auto& [name, control] : mixerParameterControls) {
        SetMixerParameterFloat(name, parameter, value, transitionDeltaPerSecond, onComplete);
    }
}

Ref<IAudioHandle> AudioManager::PlayAudioClip(AudioClipProperties& properties, float delay) {
    return PlayAudioClip(properties, HierarchyHelper::CreateSceneObject(properties.clipName), delay);
}

// The properties are not const because the resolved group is written back into them. Playing again
// with the same object then skips the lookup.
Ref<IAudioHandle> AudioManager::PlayAudioClip(AudioClipProperties& properties, const AudioParent& parent,
                                              float delay) {
    ResolveMixerGroup(properties);
    return Track(AudioSourceHandle::Create(*assetManager, properties, parent, delay, true));
}

Ref<IAudioHandle> AudioManager::PlayAudioClip(const IAssetCacheQuerying& assetCacheQuerying,
                                              AudioClipProperties& properties, float delay) {
    return PlayAudioClip(assetCacheQuerying, properties,
                         HierarchyHelper::CreateSceneObject(properties.clipName), delay);
}

// Differs from the overload above in the source given to the handle: the caller's cache takes the
// place of the asset manager.
Ref<IAudioHandle> AudioManager::PlayAudioClip(const IAssetCacheQuerying& assetCacheQuerying,
                                              AudioClipProperties& properties, const AudioParent& parent,
                                              float delay) {
    ResolveMixerGroup(properties);
    return Track(AudioSourceHandle::Create(assetCacheQuerying, properties, parent, delay, true));
}

void AudioManager::OnNotificationPlayAudioClip(const NotificationPlayAudioClip& notification) {
    // A copy, because the notification is const and resolving the mixer group writes to the
    // properties.
    AudioClipProperties properties = notification.properties;
    if (!notification.parent.Empty()) {
        PlayAudioClip(properties, notification.parent, notification.delay);
        return;
    }
    // Every tap of a button comes this way, so the object must not outlast the sound.
    const Ref<SceneObject> speaker = HierarchyHelper::CreateSceneObject(properties.clipName);
    const Ref<IAudioHandle> handle = PlayAudioClip(properties, speaker, notification.delay);
    // A sound ends in one of two ways, so both events get the clean-up; with just onComplete, a
    // cancelled sound would leave its object behind. The lambda holds its own reference to the
    // speaker until then.
    for (auto* ending : {&handle->onComplete, &handle->onCancel})
        ending->Add([speaker] { Destroy(speaker); });
}

// An explicit group wins. Otherwise the sound effects group is taken from the clip's own mixer, or
// from the master mixer if it has none. That last case needs the master mixer to be loaded, or the
// lookup fails.
void AudioManager::ResolveMixerGroup(AudioClipProperties& properties) const {
    if (properties.audioMixerGroup) return;
    const Ref<AudioMixer> mixer = properties.audioMixer ? properties.audioMixer : GetMixer(MasterMixer);
    properties.audioMixerGroup = GetMixerGroup(*mixer, SfxGroup);
}

// The set holds a reference to the handle, so a caller may ignore the returned one, as
// OnNotificationPlayAudioClip does. Forget is attached to both endings before the handle is
// stored.
Ref<IAudioHandle> AudioManager::Track(const Ref<IAudioHandle>& handle) {
    handle->onCancel.Add(this, &AudioManager::Forget);
    handle->onComplete.Add(this, &AudioManager::Forget);
    handles.insert(handle);
    return handle;
}

// The handles are released before the object that their sources sit under is destroyed, and a
// fresh, empty parent follows so that caching can go on. On the first call there is no parent to
// destroy. Clips have to be cached again afterwards.
void AudioManager::WipeCache() {
    cachedAudioHandles.clear();
    if (cachedAudioParent) Destroy(cachedAudioParent->GetSceneObject());
    cachedAudioParent = SceneObject::Create("CachedAudio", GetTransform())->GetTransform();
}

// Adds to the pool rather than replacing it: calls for 3 and then 2 instances leave 5. The final
// argument is false where PlayAudioClip passes true, because PlayCachedClip starts these handles
// later.
void AudioManager::CacheClip(const AudioClipProperties& properties, int numberOfInstances) {
    auto& pool = cachedAudioHandles[properties.clipName];
    for (int i = 0; i < numberOfInstances; ++i) {
        const std::string name = "CachedAudio_" + properties.clipName + "_" + std::to_string(i);
        pool.push_back(AudioSourceHandle::Create(*assetManager, properties,
                                                 SceneObject::Create(name, cachedAudioParent), 0, false));
    }
}

// Takes the first instance that is not playing, so the pool's size limits how often a clip can
// overlap itself: with 2 cached, a third request during playback returns null. Callers must check
// for that. The clip must have been passed to CacheClip since the last wipe, or the lookup fails.
Ref<IAudioHandle> AudioManager::PlayCachedClip(const std::string& clipName, float delay) {
    for (const Ref<AudioSourceHandle>& handle : cachedAudioHandles.at(clipName)) {
        if (handle->IsPlaying()) continue;
        handle->Play(delay);
        return handle;
    }
    return nullptr;
}

}  // namespace Halvix
