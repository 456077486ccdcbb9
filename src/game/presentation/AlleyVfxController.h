#pragma once

#include "core/Vocabulary.h"

namespace Engine {
class Animator;
}  // namespace Engine

namespace Halvix::Bowling {

/// Switches one lane's effects on and off.
class AlleyVfxController : public Engine::Component {
public:
    static void Describe(Engine::Type<AlleyVfxController>& type);

    void HandleCreated() override;

    void PlayLightsVfx(bool enable) { EnableAnim(0, enable); }
    void PlayMoneyVfx(bool enable) { EnableAnim(1, enable); }
    void PlayBarsVfx(bool enable) { EnableAnim(2, enable); }
    void PlayStarsVfx(bool enable) { EnableAnim(3, enable); }
    void PlayStrikeVfx();

private:
    void EnableAnim(int animNum, bool enable);

    std::vector<Ref<Engine::Animator>> animators;
    Ref<Engine::Animator> strikeAnim;
};

/// Buzzes the phone each time that its object is switched on.
class LaneHaptic : public Engine::Component {
public:
    void HandleEnabled() override;
};

}  // namespace Halvix::Bowling
