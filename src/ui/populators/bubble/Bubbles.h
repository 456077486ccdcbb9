#pragma once

#include "ui/binding/presentation/EffectNodes.h"
#include "ui/populators/bubble/RoamingMotion.h"
#include "ui/populators/selectors/UiSelectorPopulator.h"

namespace Engine {
class Button;
}

namespace Halvix {

/// The bubble that offers a reward for watching an advert. It roams by the UI clock.
class UiIdleRandomRewardAdvertPopulator : public UiNodePopulator<UiDataStorageNodeIdleRandomRewardAdvert>,
                                          public RoamingMotion {
public:
    static void Describe(Engine::Type<UiIdleRandomRewardAdvertPopulator>& type);

    void Show() { Enter(*this); }
    void Hide() { Leave(*this); }

    void HandleEnabled() override;

protected:
    bool Setup() override { return static_cast<bool>(node); }
    void Refresh() override { Step(*this, UiDeltaTime()); }
};

/// Shows the advert's bubble in one state, and hides it in all others.
class UiSelectorPopulatorRandomAdvert : public UiSelectorPopulator {
public:
    static void Describe(Engine::Type<UiSelectorPopulatorRandomAdvert>& type);

    void Dereference(const OrderedSet<Ref<SceneObject>>&,
                     const OrderedSet<Ref<Engine::Component>>&) override {}

protected:
    void RefreshState(const std::string& state) override;

private:
    Ref<UiIdleRandomRewardAdvertPopulator>
        randomAdvert;  ///< Unless content names it, the one under this object.
    std::string onState;
};

/// A bubble that needs no node, and roams in game time. It starts hidden, and cannot be pressed as it leaves.
class Bounce : public Engine::Component, public RoamingMotion {
public:
    static void Describe(Engine::Type<Bounce>& type);

    void Show();
    void Hide();

    void HandleCreated() override;
    void HandleEnabled() override { Trigger(*this); }
    void HandleFrame() override;

private:
    Ref<Engine::Button> bounceButton;
};

}  // namespace Halvix
