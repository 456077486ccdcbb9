/*
 * Moves a clip player to a chosen moment and applies the pose at once. The normalised form scales
 * its time by the clip's length and hands over to the form that takes clip time. The conversion to
 * a spline steps through a whole clip and records where the object stands and faces at each step.
 */
#include "core/maths/AnimationHelper.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/scene/SceneObject.h"

namespace Halvix::AnimationHelper {

using Engine::ClipPlayback;
using Engine::ClipPlayer;

void SampleAnimationNormalizedTime(ClipPlayer& animation, ClipPlayback& state, float normalizedSampleTime,
                                   bool stopAnimationAfterSample) {
    SampleAnimationTime(animation, state, normalizedSampleTime * state.Clip()->Length(),
                        stopAnimationAfterSample);
}

void SampleAnimationTime(ClipPlayer& animation, ClipPlayback& state, float sampleTime,
                         bool stopAnimationAfterSample) {
    // The time is set after Play, so that it holds whatever starting does to it, and before
    // Sample, so that the pose is of the new time.
    animation.Play();
    state.time = sampleTime;
    animation.Sample();
    if (stopAnimationAfterSample) animation.Stop();
}

HermiteSpline3 ConvertAnimationToHermiteSpline(ClipPlayer& animation, const std::string& clipName,
                                               int numSamples) {
    ClipPlayback* state = animation.Playback(clipName);
    if (!state) throw Engine::KeyNotFoundError("There is no clip named " + clipName);
    const auto clip = state->Clip();
    animation.SetClip(clip);
    // Without a speed the playback does not advance by itself between the times set below.
    state->speed = 0;
    animation.Play(clipName);

    std::vector<HermiteSpline3::Node> nodes;
    // Both ends are sampled, so 4 steps give 5 nodes, at 0, 0.25, 0.5, 0.75 and 1.
    for (int i = 0; i <= numSamples; ++i) {
        // The case for the first node avoids 0 / 0, which would be NaN, when `numSamples` is 0.
        const float t = i == 0 ? 0 : static_cast<float>(i) / static_cast<float>(numSamples);
        state->SetNormalisedTime(t);
        clip->Sample(*animation.GetSceneObject(), t * clip->Length());
        nodes.push_back({animation.GetTransform()->Position(), animation.GetTransform()->Forward(), t});
    }
    return HermiteSpline3(std::move(nodes));
}

}  // namespace Halvix::AnimationHelper
