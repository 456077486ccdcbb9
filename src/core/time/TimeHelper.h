#pragma once

#include "engine/format/TimeSpan.h"

namespace Halvix {

namespace TimeHelper {

inline constexpr float MaximumDeltaTime = 1.0f / 15;

/// The unscaled frame time, at most MaximumDeltaTime, so that a hitch does not skip an animation.
float CappedUnscaledDeltaTime();

}  // namespace TimeHelper

namespace TimeSpanExtensions {

/// `duration` as a share of `maxDuration`, not clamped. A zero maximum is an ArgumentError.
float CalculateParametric(Engine::TimeSpan duration, Engine::TimeSpan maxDuration);

}  // namespace TimeSpanExtensions
}  // namespace Halvix
