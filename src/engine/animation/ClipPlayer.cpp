/*
 * Keeps one playback for each clip name and poses the object from the enabled ones, mixed by
 * weight. Play picks one playback and stops the others; Advance then moves its time, samples the
 * pose and fires the events passed on the way. Code run by an event may call back into the player,
 * so Play, Stop and Rewind raise a shared counter of interruptions, which Advance compares with
 * its value from before the step.
 */
#include "engine/animation/ClipPlayer.h"

#include <algorithm>

#include "engine/animation/Stepper.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

using ClipPlayers = Stepper<ClipPlayer, FrameStage::Clips>;

// Weight and speed are kept. The starting flag makes the next Advance tell FireEvents that the
// clip begins here.
void ClipPlayback::Stop() {
    playing = enabled = false;
    starting = true;
    time = 0;
}

void ClipPlayer::Describe(Type<ClipPlayer>& type) {
    type.Base<Component>()
        .Field("clip", &ClipPlayer::clip)
        .Field("clips", &ClipPlayer::clips)
        .Field("autoPlay", &ClipPlayer::autoPlay);
}

// The current clip comes last, so it replaces a listed clip of the same name.
void ClipPlayer::HandleLoaded() {
    for (const Ref<AnimationClip>& each : clips) {
        if (each) AddClip(each, each->Name());
    }
    SetClip(clip);
}

// Play does not rewind a clip that is already playing, so Stop has to come first. Without
// autoPlay, a playback goes on from where it waited.
void ClipPlayer::HandleEnabled() {
    Service<ClipPlayers>().Add(this);
    if (!autoPlay || !clip) return;
    Stop();
    Play();
}

void ClipPlayer::HandleDisabled() {
    Service<ClipPlayers>().Remove(this);
}

void ClipPlayer::SetClip(const Ref<AnimationClip>& value) {
    clip = value;
    if (clip) AddClip(clip, clip->Name());
    // A clip that was only being sampled must not linger in the new clip's pose.
    for (const auto& playback : playbacks) {
        if (!playback->playing && playback->clip != clip) playback->enabled = false;
    }
}

void ClipPlayer::AddClip(const Ref<AnimationClip>& added, std::string_view name) {
    if (!added) return;
    ClipPlayback* playback = Playback(name);
    // Adding the same clip again changes nothing, so SetClip can name the playing clip without
    // rewinding it.
    if (playback && playback->clip == added) return;
    // Each playback has its own allocation, so pointers given out by Playback stay valid as the
    // list grows.
    if (!playback) playback = playbacks.emplace_back(std::make_unique<ClipPlayback>()).get();
    playback->Stop();
    playback->name = name;
    playback->clip = added;
    // The binding belongs to the clip that was replaced. Sample makes a new one when it needs it.
    playback->binding.reset();
}

ClipPlayback* ClipPlayer::Playback(std::string_view name) const {
    for (const auto& playback : playbacks) {
        if (playback->name == name) return playback.get();
    }
    return nullptr;
}

ClipPlayback* ClipPlayer::Playback() const {
    return clip ? Playback(clip->Name()) : nullptr;
}

bool ClipPlayer::Play() {
    return clip && Play(clip->Name());
}

bool ClipPlayer::Play(std::string_view name) {
    ClipPlayback* chosen = Playback(name);
    if (!chosen) return false;
    // Stopping the others leaves at most one playback playing, and Advance relies on that when it
    // takes the first it finds.
    for (const auto& playback : playbacks) {
        if (playback.get() != chosen) playback->Stop();
    }
    // Playing the clip that already runs is no interruption, so an event that does so does not cut
    // off the events after it.
    if (!chosen->playing) ++interruptions;
    chosen->playing = chosen->enabled = true;
    chosen->weight = 1;
    return true;
}

void ClipPlayer::Stop() {
    ++interruptions;
    for (const auto& playback : playbacks) playback->Stop();
}

void ClipPlayer::Rewind() {
    ++interruptions;
    for (const auto& playback : playbacks) {
        playback->time = 0;
        playback->starting = true;
    }
}

bool ClipPlayer::IsPlaying() const {
    return std::ranges::any_of(playbacks, [](const auto& each) { return each->playing && each->enabled; });
}

void ClipPlayer::Sample() {
    for (const auto& playback : playbacks) {
        if (!playback->enabled || playback->weight <= 0 || !playback->clip) continue;
        const AnimationClip& each = *playback->clip;
        if (!playback->binding) playback->binding = pose.Bind(*GetSceneObject(), each);
        // The end of a lap is the clip's end, so that a looping clip too can be sampled at 1.
        const float time = playback->time == each.Length() ? each.Length() : each.TimeWithin(playback->time);
        pose.Mix(each, *playback->binding, time, playback->weight);
    }
    // The pose is applied once, after every enabled clip has been mixed in.
    pose.Apply();
}

void ClipPlayer::Advance(float seconds) {
    const auto found = std::ranges::find_if(playbacks, [](const auto& each) { return each->playing; });
    // A clip that is playing but disabled keeps its time.
    if (found == playbacks.end() || !(*found)->enabled) return;
    ClipPlayback& playback = **found;
    if (!playback.clip) return playback.Stop();
    const AnimationClip& playing = *playback.clip;

    // The step is held in locals because stopping the playback sets its time to 0 before the
    // events fire.
    const double from = playback.time;
    const double to = from + seconds * playback.speed;
    const bool starting = std::exchange(playback.starting, false);
    // Played backwards, a clip ends at 0: from 0.1 with a step of -0.2 it has ended.
    const bool ended = !playing.Looping() && (playback.speed < 0 ? to <= 0 : to >= playing.Length());
    const int before = interruptions;
    playback.time = to;
    Sample();
    // It stops first, so that its last event can play it again.
    if (ended && interruptions == before) playback.Stop();
    // The playback's own Stop leaves the counter alone, so the last events of a clip that has just
    // ended still fire.
    playing.FireEvents(*GetSceneObject(), from, to, starting, [&] { return interruptions == before; });
}

}  // namespace Engine
