/*
 * Plays a timeline by moving a clock and telling each clip's playable when to start, update and
 * stop. Advance and Seek create the playables when there are none, set the time and call Evaluate;
 * Stop destroys them. A playable may pause, stop or seek its own player from a callback, so those
 * calls raise a counter that makes a running Evaluate give up.
 */
#include "engine/timeline/TimelinePlayer.h"

#include <algorithm>

#include "engine/animation/Stepper.h"

namespace Engine {

using TimelinePlayers = Stepper<TimelinePlayer, FrameStage::Clips>;
using StopReason = Playable::StopReason;

void TimelinePlayer::Describe(Type<TimelinePlayer>& type) {
    type.Base<Component>()
        .Field("timeline", &TimelinePlayer::timeline)
        .Field("references", &TimelinePlayer::references)
        .Field("autoPlay", &TimelinePlayer::autoPlay);
}

void TimelinePlayer::HandleEnabled() {
    Service<TimelinePlayers>().Add(this);
    if (autoPlay) Play();
}

void TimelinePlayer::HandleDisabled() {
    Service<TimelinePlayers>().Remove(this);
    Stop();
}

void TimelinePlayer::Play() {
    playing = true;
}

void TimelinePlayer::Pause() {
    playing = false;
    ++interruptions;
    for (std::size_t i = 0; i < instances.size(); ++i) StopClip(i, StopReason::Playback);
}

void TimelinePlayer::Stop() {
    Pause();
    time = 0;
    // The list is emptied first, so a callback that calls Stop again finds nothing to destroy
    // twice.
    for (const Instance& instance : std::exchange(instances, {})) {
        if (instance.playable) instance.playable->HandleDestroyed();
    }
}

void TimelinePlayer::Seek(float seconds) {
    ++interruptions;
    Instantiate();
    time = std::max(0.0f, seconds);
    // Clips that end by the new time are skipped without a start or a frame, while moving back
    // makes them due again. Advance instead plays even a clip that it steps right over.
    for (Instance& instance : instances) instance.passed = instance.End() <= time;
    Evaluate(playing ? StopReason::Playback : StopReason::Seek);
}

void TimelinePlayer::Advance(float seconds) {
    if (!playing) return;
    Instantiate();
    time += seconds;
    if (Evaluate(StopReason::Playback) && std::ranges::all_of(instances, &Instance::passed)) Stop();
}

void TimelinePlayer::Instantiate() {
    if (!instances.empty() || !timeline) return;
    for (const Timeline::Track& track : timeline->tracks) {
        for (const Timeline::Clip& clip : track) {
            if (clip.asset)
                instances.push_back({clip.start, clip.duration, clip.asset->CreatePlayable(*this)});
        }
    }
    // A clip must stop before the one that follows it starts, as they may share an object.
    std::ranges::stable_sort(instances, {}, &Instance::start);
}

bool TimelinePlayer::Evaluate(StopReason reason) {
    const int before = interruptions;
    const auto inControl = [&] { return interruptions == before; };
    const auto isDue = [&](std::size_t i) { return !instances[i].passed && instances[i].start <= time; };

    for (std::size_t i = 0; inControl() && i < instances.size(); ++i) {
        if (!isDue(i)) StopClip(i, reason);
    }
    for (std::size_t i = 0; inControl() && i < instances.size(); ++i) {
        if (!isDue(i)) continue;
        // A copy, because a callback may empty the list. It also keeps the old active flag, which
        // tells whether a start is due.
        const Instance clip = instances[i];
        const bool ending = clip.End() <= time;
        instances[i].active = true;
        instances[i].passed = ending;
        if (!clip.active) clip.playable->HandleStart();
        // A clip of 3 seconds from 2 gets 2 at time 4, but 3 at time 5.2, and then stops.
        if (inControl())
            clip.playable->HandleFrame(ending ? clip.duration : time - clip.start, clip.duration);
        if (inControl() && ending) StopClip(i, reason);
    }
    return inControl();
}

void TimelinePlayer::StopClip(std::size_t index, StopReason reason) {
    Instance& instance = instances[index];
    if (std::exchange(instance.active, false) && instance.playable) instance.playable->HandleStop(reason);
}

}  // namespace Engine
