/*
 * Caps the unscaled frame time and turns durations into ratios.
 */
#include "core/time/TimeHelper.h"

#include "engine/object/Time.h"

namespace Halvix {

float TimeHelper::CappedUnscaledDeltaTime() {
    return std::min(Engine::Service<Engine::Time>().UnscaledDeltaTime(), MaximumDeltaTime);
}

// Three seconds of a two-second maximum give 1.5.
float TimeSpanExtensions::CalculateParametric(Engine::TimeSpan duration, Engine::TimeSpan maxDuration) {
    const auto maxSeconds = static_cast<float>(maxDuration.TotalSeconds());
    // Without this check a zero maximum would divide to infinity or NaN.
    if (maxSeconds == 0) throw Engine::ArgumentError("maxDurationInSeconds is zero");
    return static_cast<float>(duration.TotalSeconds()) / maxSeconds;
}

}  // namespace Halvix
