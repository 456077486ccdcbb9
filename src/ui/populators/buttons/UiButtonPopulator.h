#pragma once

#include "ui/populators/buttons/UiInteractablePopulator.h"

namespace Engine {
class ClipPlayer;
}

namespace Halvix {

/// Reports a button's presses, holds and the back key to its node, and plays its click animation.
class UiButtonPopulator : public UiNodePopulator<UiDataStorageNodeButton, UiInteractablePopulator>,
                          public Engine::IPressHandler {
public:
    static void Describe(Engine::Type<UiButtonPopulator>& type);

    const Ref<Engine::Button>& ButtonComponent() const { return button; }
    void SetButtonComponent(Ref<Engine::Button> value) { button = std::move(value); }
    bool HasButtonData() const { return static_cast<bool>(node); }

    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;
    void OnPointerClick(const Engine::PointerEvent& event) override;
    void HandleDisabled() override;

protected:
    void Initialise() override;
    void Feedback() override;

private:
    enum class ClickState { PressedUp, PressedDown, Clicked };

    void Queue(ClickState state, const Engine::PointerEvent& event);
    /// True when the key was reported.
    bool ReportBackKey();
    /// Whether nothing covers the button's centre.
    bool Accessible() const;
    void Report(ClickState state, const Engine::PointerEvent* event);
    void ReportHold();
    void WatchTouches();
    void PlayClickAnimation();

    float holdDownDuration = 0;
    bool multiTouchCancelsButtonInteraction = false;
    bool preventAccidentalSwipeTouch = false;
    float accidentalSwipeMaxTime = 0.25f;
    float accidentalSwipeMinDistance = 10;       ///< In screen pixels.
    Ref<Engine::ClipPlayer> animationBehaviour;  ///< Added when it is needed, unless content names one.

    FloatValue holdDuration;
    std::vector<ClickState> clickStates;
    double timeOnTouchDown = 0;
    std::optional<double> pressedTime;  ///< While a hold is being timed.
    bool hasBeenTouchedDown = false;
    bool cancelButtonInteractionsAfterTouchedDown = false;
    bool wasHeld = false;
};

/// A button that also reports being dragged, at most once in a frame.
class UiButtonDraggablePopulator : public UiButtonPopulator, public Engine::IDragHandler {
public:
    void Register(const Ref<UiDataStorageNode>& value) override;
    void OnDrag(const Engine::PointerEvent& event) override { dragData = event; }
    void HandleDisabled() override;

protected:
    bool Setup() override;
    void Refresh() override;

private:
    std::optional<Engine::PointerEvent> dragData;
};

}  // namespace Halvix
