/*
 * Keeps a table of music tracks by clip name, each with its own scene object and the handle of its
 * latest playback. Volume fades act on the mixer parameter a track names, not on its audio source,
 * so tracks naming the same parameter fade together. InitialiseMusic fills the table, and the
 * stopping methods throw until it has run. Fading out and stopping are joined by the fade's
 * completion, which calls StopMusic.
 */
#include <algorithm>
#include <map>

#include "engine/audio/AudioMixer.h"
#include "services/audio/AudioManager.h"

namespace Halvix {

void MusicAudioClipProperties::Describe(Engine::Type<MusicAudioClipProperties>& type) {
    type.Base<AudioClipProperties>()
        .Field("exposedVolumeParameter", &MusicAudioClipProperties::exposedVolumeParameter)
        .Field("regularVolumeValue", &MusicAudioClipProperties::regularVolumeValue);
}

void AudioManager::InitialiseMusic(const std::vector<MusicAudioClipProperties>& allMusicAudioClipProperties) {
    musicParentObject = SceneObject::Create("Music", GetTransform());
    musicSourceInfos.clear();
    for (const MusicAudioClipProperties& properties : allMusicAudioClipProperties) {
        const Ref<SceneObject> trackObject =
            SceneObject::Create(properties.clipName, musicParentObject->GetTransform());
        musicSourceInfos.Add(properties.clipName, {trackObject, properties, nullptr});
    }
}

// False for a track that was never played, whose handle is still null, and while its clip is still
// loading.
bool AudioManager::IsMusicPlaying(const std::string& musicName) const {
    const Ref<IAudioHandle>& handle = musicSourceInfos.at(musicName).audioHandle;
    return handle && handle->IsPlaying();
}

void AudioManager::PlayMusic(const std::string& musicName, bool loop) {
    MusicSourceInfo& track = musicSourceInfos.at(musicName);
    // An earlier playback, loading or sounding, would otherwise be beyond the reach of StopMusic.
    if (handles.contains(track.audioHandle)) track.audioHandle->Cancel();
    // Set before the call below, because a handle takes its own copy of the properties and reads
    // the loop flag from that.
    track.clipProperties.looped = loop;
    track.audioHandle = PlayAudioClip(track.clipProperties, track.sceneObject);
}

// The fade starts from whatever value the parameter has now and does not wait for the clip to
// load. With a regular volume of 0, a parameter at -80 and a speed of 40 take two seconds.
// Starting it also replaces a fade-out still running on the parameter, whose completion would
// otherwise stop this track.
void AudioManager::PlayMusic(const std::string& musicName, float fadeDeltaPerSecond, bool loop) {
    const MusicAudioClipProperties& track = musicSourceInfos.at(musicName).clipProperties;
    SetMixerParameterFloat(track.AudioMixerKey(), track.exposedVolumeParameter, track.regularVolumeValue,
                           fadeDeltaPerSecond);
    PlayMusic(musicName, loop);
}

void AudioManager::PlayMusic(const std::string& musicName, float fromVolume, float fadeDeltaPerSecond,
                             bool loop) {
    const MusicAudioClipProperties& track = musicSourceInfos.at(musicName).clipProperties;
    // Written at once, so that the fade requested next reads this value as its starting point.
    SetMixerParameterFloat(track.AudioMixerKey(), track.exposedVolumeParameter, fromVolume);
    PlayMusic(musicName, fadeDeltaPerSecond, loop);
}

void AudioManager::StopMusic(const std::string& musicName) {
    RequireMusic("stop music: " + musicName);
    // The local copy keeps the handle alive while its cancel handlers run, even if one of them
    // plays the track again and replaces the stored handle.
    if (const Ref<IAudioHandle> handle = musicSourceInfos.at(musicName).audioHandle) handle->Cancel();
}

void AudioManager::StopAllMusic(const Names& excludeList) {
    RequireMusic("stop all music");
    for (const std::string& name : MusicNamesExcept(excludeList)) StopMusic(name);
}

void AudioManager::StopAllMusic(float fadeDeltaPerSecond, const Names& excludeList) {
    RequireMusic("fade and stop all music");
    // A parameter has one fade at a time, so the tracks that share one must share its completion.
    std::map<std::pair<std::string, std::string>, Names> tracksByParameter;
    for (const std::string& name : MusicNamesExcept(excludeList)) {
        const MusicAudioClipProperties& track = musicSourceInfos.at(name).clipProperties;
        // Tracks A and B on one parameter give {A} on the first pass and {A, B} on the second. The
        // lambda captures a copy of the list each time, and the second fade replaces the first, so
        // only the completion that knows both tracks can run.
        Names& sharing = tracksByParameter[{track.AudioMixerKey(), track.exposedVolumeParameter}];
        sharing.push_back(name);
        SetMixerParameterFloat(track.AudioMixerKey(), track.exposedVolumeParameter, MixerMutedVolume,
                               fadeDeltaPerSecond, Bind(this, [this, sharing] {
                                   for (const std::string& each : sharing) StopMusic(each);
                               }));
    }
}

// Tests the parent object, not the table, so initialising with an empty list of tracks still
// counts.
void AudioManager::RequireMusic(const std::string& attempt) const {
    if (musicParentObject) return;
    throw Engine::NullReferenceError("Trying to " + attempt +
                                     " but AudioManager.InitialiseMusic() has not been called yet");
}

// Returns copies of the names, so callers can stop tracks without walking the table while cancel
// handlers run.
AudioManager::Names AudioManager::MusicNamesExcept(const Names& excludeList) const {
    Names names;
    for (const auto& [name, track] : musicSourceInfos) {
        if (std::ranges::find(excludeList, name) == excludeList.end()) names.push_back(name);
    }
    return names;
}

}  // namespace Halvix
