#pragma once

#include "ui/binding/values/DataValues.h"

// The nodes that give a view something to react to, or only mark an element.
namespace Halvix {

/// Makes an element play a short clip when game code asks.
class UiDataStorageNodeBounce : public UiDataStorageNode {
public:
    enum class Animation { None, Default, Alert, Highlight, Attract, Wiggle, SassyWiggle };
    using AnimationValue = EnumerationValue<Animation>;

    static void Describe(Engine::Type<UiDataStorageNodeBounce>& type);

    AnimationValue animation;
    Event<> finishedAction;

    /// The view starts its bounce anew when it sees this.
    bool Restart() const { return restart; }
    void SetRestart(bool value) { restart = value; }
    /// Sets Restart for one frame. Further calls in that time do nothing.
    void Trigger();
    void OnFinished() { finishedAction(); }

private:
    Routine EndRestart();

    bool restart = false;
    RoutineHandle restartCoroutine;
};

class UiDataStorageNodeBounceAnimationValue
    : public UiDataStorageNodeEnumerationValue<UiDataStorageNodeBounce::Animation> {};

/// The number on a notification badge.
class UiDataStorageNodeBadge : public UiDataStorageNode {
public:
    static void Describe(Engine::Type<UiDataStorageNodeBadge>& type);

    IntegerValue count;
};

/// Names an element for the onboarding view.
class UiDataStorageNodeOnboarding : public UiDataStorageNode {
public:
    static void Describe(Engine::Type<UiDataStorageNodeOnboarding>& type);

    StringValue onboardingElementId;
};

/// Marks the reward-advert element that roams over the HUD.
class UiDataStorageNodeIdleRandomRewardAdvert : public UiDataStorageNode {};

}  // namespace Halvix
