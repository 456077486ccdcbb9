#pragma once

#include "ui/binding/presentation/EffectNodes.h"
#include "ui/populators/UiPopulator.h"

namespace Engine {
class AnimationClip;
class ClipPlayer;
}  // namespace Engine

namespace Halvix {

/// Plays the attention clip that its node asks for on its own object, in UI time, and reports the clip's end.
/// An animation that has no clip, such as None, stops the bounce.
class UiBouncePopulator : public UiNodePopulator<UiDataStorageNodeBounce> {
public:
    static void Describe(Engine::Type<UiBouncePopulator>& type);

    void HandleEnabled() override;
    void HandleDisabled() override;

protected:
    bool Setup() override;
    void Refresh() override;

private:
    using Animation = UiDataStorageNodeBounce::Animation;

    void Play(const Ref<Engine::AnimationClip>& clip);
    void Stop();

    Ref<Engine::ClipPlayer> animationBehaviour;
    OrderedMap<Animation, Ref<Engine::AnimationClip>> animationMap;
    std::optional<Animation> currentAnimation;
    bool startedPlaying = false;  ///< The end of a clip is still to be reported.
    bool wasPlaying = false;
};

}  // namespace Halvix
