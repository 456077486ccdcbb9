#pragma once

#include <string>

#include "core/maths/HermiteSpline3.h"

namespace Engine {
class ClipPlayback;
class ClipPlayer;
}  // namespace Engine

/// Poses an object as a clip has it at a chosen moment.
namespace Halvix::AnimationHelper {

void SampleAnimationNormalizedTime(Engine::ClipPlayer& animation, Engine::ClipPlayback& state,
                                   float normalizedSampleTime, bool stopAnimationAfterSample);
void SampleAnimationTime(Engine::ClipPlayer& animation, Engine::ClipPlayback& state, float sampleTime,
                         bool stopAnimationAfterSample);

/// The path of the object through the clip, in `numSamples` equal steps, with its forward direction as the
/// gradient. The clip is left current, at its end, and with a speed of 0.
HermiteSpline3 ConvertAnimationToHermiteSpline(Engine::ClipPlayer& animation, const std::string& clipName,
                                               int numSamples);

}  // namespace Halvix::AnimationHelper
