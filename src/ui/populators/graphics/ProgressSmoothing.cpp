/*
 * Works out the progress to show in a frame, either jumping to the target or easing towards it.
 */
#include "ui/populators/graphics/ProgressSmoothing.h"

#include <algorithm>
#include <cmath>

#include "engine/object/Time.h"
#include "ui/populators/UiPopulator.h"

namespace Halvix {

void ProgressSmoothing::Describe(Engine::Type<ProgressSmoothing>& type) {
    type.Field("inverted", &ProgressSmoothing::inverted)
        .Field("smoothing", &ProgressSmoothing::smoothing)
        .Field("smoothingDirection", &ProgressSmoothing::smoothingDirection);
}

float ProgressSmoothing::Evaluate(float currentProgress, float targetProgress) const {
    using enum SmoothingDirection;
    // The current progress is an earlier result and so already inverted; only the target is
    // flipped, 0.3 becoming 0.7.
    const float target = inverted ? 1 - targetProgress : targetProgress;
    const SmoothingDirection direction = target >= currentProgress ? Positive : Negative;
    if (smoothingDirection == Both ? smoothing <= 0 : smoothingDirection != direction) return target;
    // Raising to the frame time makes the easing independent of frame rate: with smoothing 0.25, a
    // half-second frame leaves 0.5 of the way, and two leave 0.25.
    const float left = std::pow(std::max(0.0f, smoothing), Service<Engine::Time>().DeltaTime());
    return Maths::Lerp(currentProgress, target, 1 - left);
}

}  // namespace Halvix
