#pragma once

#include "engine/maths/Colour.h"
#include "engine/ui/UiBehaviour.h"
#include "engine/ui/events/Handlers.h"

namespace Engine {

class Image;
class Sprite;

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };
enum class SelectableTransition { None, ColourTint, SpriteSwap };

/// One value for each state of a control.
template <class T>
struct PerState {
    static void Describe(Type<PerState>& type) {
        type.Field("normal", &PerState::normal)
            .Field("highlighted", &PerState::highlighted)
            .Field("pressed", &PerState::pressed)
            .Field("selected", &PerState::selected)
            .Field("disabled", &PerState::disabled);
    }

    const T& operator[](SelectionState state) const {
        const T* values[] = {&normal, &highlighted, &pressed, &selected, &disabled};
        return *values[static_cast<int>(state)];
    }

    T normal, highlighted, pressed, selected, disabled;
};

/// The base of the controls. It follows the finger through five states and shows each on a graphic.
class Selectable : public UiBehaviour, public IPressHandler, public IHoverHandler, public ISelectHandler {
public:
    static void Describe(Type<Selectable>& type);

    /// The control's own switch.
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    /// Its own switch, and those of the canvas groups above.
    bool IsInteractable() const { return interactable && groupsAllowInteraction; }
    SelectionState State() const;

    /// Unless it is set, the graphic on the same object.
    Ref<Graphic> TargetGraphic() const;
    /// The target graphic, when that is an image.
    Ref<Image> TargetImage() const;

    /// Makes this the event system's selected object.
    virtual void Select();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnSelect() override;
    void OnDeselect() override;

    void HandleEnabled() override;
    void HandleDisabled() override;
    void HandleCanvasGroupChanged() override;

protected:
    /// Called on enabling and whenever the state changes.
    virtual void ShowState(SelectionState state, bool instant);
    /// Whether the control should act on an event: it is enabled and interactable, and the button is the
    /// left.
    bool Accepts(const PointerEvent& event) const;
    /// Takes a graphic's tint to a colour over the control's fade time, replacing a fade that it has.
    void FadeTint(const Ref<Graphic>& graphic, Colour tint, bool instant) const;

private:
    void Change(bool& flag, bool value);
    void RefreshState();

    Ref<Graphic> targetGraphic;
    SelectableTransition transition = SelectableTransition::ColourTint;
    PerState<Colour> colours{
        Colour::White(), Colour::White(), {0.8f, 0.8f, 0.8f}, Colour::White(), {0.75f, 0.75f, 0.75f, 0.6f}};
    PerState<Ref<Sprite>> sprites;
    float fadeSeconds = 0.1f;
    SelectionState shownState = SelectionState::Normal;
    bool interactable = true;
    bool groupsAllowInteraction = true;
    bool pointerDown = false;
    bool pointerInside = false;
    bool hasSelection = false;
};

}  // namespace Engine
