/*
 * Turns authored tracks and events into sorted, ready data once a clip is loaded, and plays them
 * on an object. TimeWithin maps elapsed time into the clip for posing, while FireEvents works on
 * the unwrapped times, so that it can tell how many laps were passed. Both divide by the length
 * when looping, which HandleLoaded keeps above zero.
 */
#include "engine/animation/AnimationClip.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimatedPose.h"
#include "engine/animation/ClipNotation.h"
#include "engine/object/Log.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

void AnimationClip::Describe(Type<AnimationClip>& type) {
    type.Field("length", &AnimationClip::authoredLength)
        .Field("loop", &AnimationClip::loop)
        .Field("ease", &AnimationClip::ease)
        .Field("tracks", &AnimationClip::authoredTracks)
        .Field("events", &AnimationClip::authoredEvents);
}

void AnimationClip::HandleLoaded() {
    constexpr float shortest = 0.001f;
    length = shortest;
    tracks.clear();
    events.clear();
    for (const ContentNode& node : authoredTracks.Items()) {
        length = std::max(length, tracks.emplace_back(ReadTrack(node, ease, loop)).value.EndTime());
    }
    for (const ContentNode& node : authoredEvents.Items()) {
        const ClipEvent& event = events.emplace_back(ReadEvent(node));
        if (authoredLength && event.time > *authoredLength)
            node.Complain("The event is after the clip's end");
        length = std::max(length, event.time);
    }
    // Events at the same time stay in their authored order.
    std::ranges::stable_sort(events, {}, &ClipEvent::time);
    if (authoredLength) length = std::max(*authoredLength, shortest);
}

float AnimationClip::TimeWithin(double elapsed) const {
    if (!loop) return Maths::Clamp(static_cast<float>(elapsed), 0, length);
    // With a length of 2, an elapsed 2.5 gives 0.5 and -0.5 gives 1.5. Wrapping is done in double,
    // so a long-running loop keeps its precision.
    return static_cast<float>(elapsed - std::floor(elapsed / length) * length);
}

void AnimationClip::Sample(SceneObject& root, float time) const {
    AnimatedPose pose;
    // The pose is new, so relative tracks build on whatever values the object holds at this call.
    pose.Mix(*this, pose.Bind(root, *this), time);
    pose.Apply();
}

void AnimationClip::FireEvents(SceneObject& root, double from, double to, bool starting,
                               FunctionRef<bool()> wanted) const {
    if (events.empty()) return;
    const int direction = to >= from ? 1 : -1;
    const auto lapOf = [&](double time) { return loop ? Maths::FloorToInt(time / length) : 0; };
    // Going backwards needs one more lap, because an event at the very end of a lap falls on the
    // start of the next. With a length of 2, arriving at 4 passes the event at 2 of lap 1.
    const int lastLap = lapOf(to) + (loop && direction < 0 ? -1 : 0);
    for (int lap = lapOf(from); (lastLap - lap) * direction >= 0; lap += direction) {
        for (std::size_t i = 0; i < events.size(); ++i) {
            const ClipEvent& event = events[direction > 0 ? i : events.size() - 1 - i];
            const double time = static_cast<double>(lap) * length + event.time;
            // The start is left out and the end included, so calls that continue from one another
            // fire an event once. With a length of 2 and an event at 0.5, going from 1.5 to 4.6
            // fires it at 2.5 and 4.5.
            const bool ahead = (time - from) * direction > 0 || (starting && time == from);
            if (!ahead || (to - time) * direction < 0) continue;
            if (!wanted()) return;
            Fire(root, event);
        }
    }
}

void AnimationClip::Fire(SceneObject& root, const ClipEvent& event) const {
    bool received = false;
    for (std::size_t i = 0; i < root.Components().size(); ++i) {
        Component& component = *root.Components()[i];
        const MethodInfo* method = component.GetType().FindMethod(event.name);
        if (!method) continue;
        received = true;
        Runtime::Current().Guard([&] { method->call(component, event.text); });
    }
    if (received || root.IsDoomed()) return;
    Service<Log>().Warning(
        fmt::format("Nothing on {} receives the event {} of the clip {}", root.Path(), event.name, Name()));
}

}  // namespace Engine
