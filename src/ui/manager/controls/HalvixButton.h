#pragma once

#include "core/Vocabulary.h"
#include "core/logging/IDebugLogType.h"
#include "engine/ui/widgets/Button.h"

namespace Halvix {

/// A button that repeats, ever faster, while it is held. It shows the objects under it whose names end with
/// "_on" while it is interactable, with "_off" while it is not, and with "_down" while it is pressed.
class HalvixButton : public Engine::Button, public IDebugLogType {
public:
    static void Describe(Engine::Type<HalvixButton>& type);

    /// Each with whether it counts: the button has been interactable since the press began, and for the last,
    /// the press ended over it.
    Event<bool> PressHasStarted;
    Event<bool> PressHasRepeated;
    Event<bool> PressHasEnded;

    /// Ends the current press, if there is one.
    void StopRepeat();

    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;
    void OnPointerEnter(const Engine::PointerEvent& event) override;
    void OnPointerExit(const Engine::PointerEvent& event) override;

    void HandleCreated() override;
    void HandleFirstFrame() override;
    void HandleDisabled() override;

protected:
    void ShowState(Engine::SelectionState state, bool instant) override;

private:
    void ShowEnabled(bool on) { ShowLists(on, !on, false); }
    void ShowLists(bool on, bool off, bool down);
    Routine Repeat();

    std::vector<Ref<SceneObject>> onList;
    std::vector<Ref<SceneObject>> offList;
    std::vector<Ref<SceneObject>> downList;
    RoutineHandle repeatCoroutine;
    bool valid = false;
    bool hasFocus = false;
    float repeatDelay = 0.5f;
    float repeatDelayMininum = 0.25f;  ///< The interval at the lowest rate.
    float repeatDelayMaximum = 0.05f;  ///< The interval at the highest rate.
    float repeatRateDuration = 2;
};

/// Reports presses that land anywhere but on its object or under it, so that a pop-up can close.
class AntiButton : public Engine::Component {
public:
    Event<> onPressedDown;
    Event<> onPressedUp;

    void HandleFrame() override;

private:
    bool IsHit(Vector2 position) const;
};

}  // namespace Halvix
