/*
 * Turns readings of the Clock into frame times: BeginFrame measures the gap since the last
 * reading, and BeginFixedStep then pays out scaled time in fixed steps.
 */
#include "engine/object/Time.h"

#include <algorithm>

#include "engine/object/Clock.h"

namespace Engine {

Time::Time(Runtime& runtime) : clock(runtime.Get<Clock>()) {
    Restart();
}

double Time::RealTimeSinceStart() const {
    return clock.SinceBoot() - start;
}

void Time::Restart() {
    start = lastFrame = clock.SinceBoot();
}

void Time::SkipGap() {
    lastFrame = clock.SinceBoot();
}

void Time::BeginFrame() {
    const double now = clock.SinceBoot();
    unscaledDeltaTime = static_cast<float>(std::max(0.0, now - std::exchange(lastFrame, now)));
    deltaTime = std::min(unscaledDeltaTime, MaximumDeltaTime) * timeScale;
    unscaledTime += unscaledDeltaTime;
    gameTime += deltaTime;
    ++frameCount;
}

bool Time::BeginFixedStep() {
    // The due time comes from the count, so no rounding piles up: at a gameTime of 0.05, two steps
    // pass.
    if (static_cast<double>(fixedSteps + 1) * FixedDeltaTime > gameTime) return false;
    ++fixedSteps;
    return true;
}

}  // namespace Engine
