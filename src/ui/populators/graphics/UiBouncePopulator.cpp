/*
 * Starts, stops and times bounce clips at a node's request. Setup adds a clip player and loads the
 * clips; Refresh then compares the node's animation with the current one, reports a clip that has
 * ended, and matches the playback speed to UI time.
 */
#include "ui/populators/graphics/UiBouncePopulator.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/content/Resources.h"
#include "engine/format/Strings.h"
#include "engine/object/Time.h"
#include "ui/binding/UiNodeHost.h"

namespace Halvix {

void UiBouncePopulator::Describe(Engine::Type<UiBouncePopulator>& type) {
    type.Base<UiNodePopulator>();
}

bool UiBouncePopulator::Setup() {
    if (!node) return false;
    animationBehaviour = GetSceneObject()->AddComponent<Engine::ClipPlayer>();
    animationBehaviour->SetAutoPlay(false);
    using enum UiDataStorageNodeBounce::Animation;
    for (const Animation animation : {None, Default, Alert, Highlight, Attract, Wiggle, SassyWiggle}) {
        // Resource names ignore case.
        const std::string name = "Animation/animation_bounce_" + std::string(EnumName(animation));
        // A missing clip is not an error: Play takes an empty reference as a request to stop.
        animationMap[animation] = Service<Engine::Resources>().Load<Engine::AnimationClip>(name);
    }
    return true;
}

void UiBouncePopulator::Refresh() {
    if (!node->animation.Assigned()) {
        // Forgetting the animation lets the same one play again when it is next assigned.
        currentAnimation.reset();
        Stop();
    } else if (currentAnimation != node->animation.Value() || node->Restart()) {
        currentAnimation = node->animation.Value();
        Play(animationMap[*currentAnimation]);
    }

    if (startedPlaying && !animationBehaviour->IsPlaying()) {
        // Lowered before the report, so each start is reported once. Stop leaves the flag up, so a
        // clip that it cuts short is reported too.
        startedPlaying = false;
        node->OnFinished();
    }

    const float frameTime = Service<Engine::Time>().DeltaTime();
    if (animationBehaviour->IsPlaying() && frameTime > Engine::Maths::Epsilon && node->GetManager()) {
        // With 0.02 seconds of UI time in a game frame of 0.01, the clip runs at speed 2. The
        // check above avoids dividing by zero while game time stands still.
        animationBehaviour->Playback()->speed = UiDeltaTime() / frameTime;
    }
}

void UiBouncePopulator::Play(const Ref<Engine::AnimationClip>& clip) {
    if (!clip) return Stop();
    animationBehaviour->SetClip(clip);
    animationBehaviour->Play();
    startedPlaying = true;
}

void UiBouncePopulator::Stop() {
    if (!animationBehaviour->IsPlaying()) return;
    // Sampling the rewound clip puts the object back in its starting pose; stopping alone would
    // leave it in mid-bounce.
    animationBehaviour->Rewind();
    animationBehaviour->Sample();
    animationBehaviour->Stop();
}

void UiBouncePopulator::HandleEnabled() {
    if (wasPlaying) animationBehaviour->Play();
    UiNodePopulator::HandleEnabled();
}

void UiBouncePopulator::HandleDisabled() {
    UiNodePopulator::HandleDisabled();
    // Before Setup has added the player this gives false, which keeps HandleEnabled from using it.
    wasPlaying = animationBehaviour && animationBehaviour->IsPlaying();
}

}  // namespace Halvix
