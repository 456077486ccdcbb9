/*
 * Turns pointer, selection and canvas group callbacks into a single state and shows it as a tint
 * or a sprite. The callbacks set flags and end in RefreshState, which derives the state afresh
 * with State and calls ShowState only if it differs from the one last shown. Tints go through
 * FadeTint to the TintFades service, which controls share and which moves them on once a frame.
 */
#include "engine/ui/widgets/Selectable.h"

#include "engine/object/Time.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Sprite.h"

namespace Engine {
namespace {

/// The tints that are on their way to a new colour, in unscaled time.
class TintFades {
public:
    explicit TintFades(Runtime& runtime) {
        // The step holds `this`, so the object must stay at its address for as long as the runtime
        // calls it.
        runtime.AddStep(FrameStage::Tweens, [this] { Step(Service<Time>().UnscaledDeltaTime()); });
    }

    void Start(const Ref<Graphic>& graphic, Colour to, float seconds) {
        // A running fade goes even when the new tint is set at once, or its next step would
        // overwrite that tint.
        std::erase_if(fades, [&](const Fade& fade) { return fade.graphic == graphic; });
        if (seconds <= 0) return graphic->SetTint(to);
        // Starting from the tint now shown lets an interrupted fade turn round without a jump.
        if (graphic->Tint() != to) fades.push_back({graphic, graphic->Tint(), to, seconds});
    }

private:
    struct Fade {
        Ref<Graphic> graphic;
        Colour from, to;
        float seconds;
        float progress = 0;
    };

    void Step(float deltaTime) {
        for (Fade& fade : fades) {
            // Progress also counts for a graphic that is gone, so that its fade is still removed
            // at the end.
            fade.progress += deltaTime / fade.seconds;
            if (!fade.graphic) continue;
            fade.graphic->SetTint(fade.progress < 1 ? Colour::Lerp(fade.from, fade.to, fade.progress)
                                                    : fade.to);
        }
        std::erase_if(fades, [](const Fade& fade) { return fade.progress >= 1; });
    }

    std::vector<Fade> fades;
};

}  // namespace

void Selectable::Describe(Type<Selectable>& type) {
    type.Base<UiBehaviour>()
        .Property("interactable", &Selectable::Interactable, &Selectable::SetInteractable)
        .Field("targetGraphic", &Selectable::targetGraphic)
        .Field("transition", &Selectable::transition)
        .Field("colours", &Selectable::colours)
        .Field("sprites", &Selectable::sprites)
        .Field("fadeSeconds", &Selectable::fadeSeconds);
}

void Selectable::SetInteractable(bool value) {
    // While the control is not active only the switch changes; HandleEnabled shows the result
    // later.
    if (!Replace(interactable, value) || !ActiveAndEnabled()) return;
    const Ref<EventSystem> events = EventSystem::Current();
    if (!interactable && events && events->Selected() == GetSceneObject()) events->SetSelected(nullptr);
    RefreshState();
}

SelectionState Selectable::State() const {
    // The order decides between flags that hold together. A press also selects, so the control
    // shows Pressed while held and Selected after release, even with the pointer still inside.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown) return SelectionState::Pressed;
    if (hasSelection) return SelectionState::Selected;
    return pointerInside ? SelectionState::Highlighted : SelectionState::Normal;
}

Ref<Graphic> Selectable::TargetGraphic() const {
    return targetGraphic ? targetGraphic : GetComponent<Graphic>();
}

Ref<Image> Selectable::TargetImage() const {
    return TargetGraphic().As<Image>();
}

void Selectable::Select() {
    if (const Ref<EventSystem> events = EventSystem::Current()) events->SetSelected(GetSceneObject());
}

bool Selectable::Accepts(const PointerEvent& event) const {
    return ActiveAndEnabled() && IsInteractable() && event.button == PointerButton::Left;
}

void Selectable::OnPointerDown(const PointerEvent& event) {
    if (event.button != PointerButton::Left) return;
    // Noted even when the control is not interactable, so it shows Pressed if it becomes so during
    // the press.
    pointerDown = true;
    if (IsInteractable()) Select();
    RefreshState();
}

void Selectable::OnPointerUp(const PointerEvent& event) {
    if (event.button == PointerButton::Left) Change(pointerDown, false);
}

void Selectable::OnPointerEnter(const PointerEvent&) {
    Change(pointerInside, true);
}

void Selectable::OnPointerExit(const PointerEvent&) {
    Change(pointerInside, false);
}

void Selectable::OnSelect() {
    Change(hasSelection, true);
}

void Selectable::OnDeselect() {
    Change(hasSelection, false);
}

void Selectable::HandleCanvasGroupChanged() {
    Change(groupsAllowInteraction, CanvasGroup::AllowInteraction(GetTransform()));
}

void Selectable::HandleEnabled() {
    groupsAllowInteraction = CanvasGroup::AllowInteraction(GetTransform());
    shownState = State();
    // Shown directly, as RefreshState would skip a state equal to the last one shown.
    ShowState(shownState, true);
}

void Selectable::HandleDisabled() {
    // Cleared so that the control does not come back with an old press or hover.
    pointerDown = pointerInside = hasSelection = false;
    const Ref<EventSystem> events = EventSystem::Current();
    if (events && events->Selected() == GetSceneObject()) events->SetSelected(nullptr);
    // The qualified call keeps a subclass's ShowState from running on disabling.
    Selectable::ShowState(SelectionState::Normal, true);
}

void Selectable::Change(bool& flag, bool value) {
    flag = value;
    RefreshState();
}

void Selectable::RefreshState() {
    // Flags still change while the control is disabled, but nothing is shown.
    if (ActiveAndEnabled() && Replace(shownState, State())) ShowState(shownState, false);
}

void Selectable::ShowState(SelectionState state, bool instant) {
    if (transition == SelectableTransition::ColourTint) {
        FadeTint(TargetGraphic(), colours[state], instant);
    } else if (const Ref<Image> image = TargetImage();
               image && transition == SelectableTransition::SpriteSwap) {
        image->SetOverrideSprite(sprites[state]);
    }
}

void Selectable::FadeTint(const Ref<Graphic>& graphic, Colour tint, bool instant) const {
    // Zero seconds makes Start set the tint at once and drop a running fade.
    if (graphic) Service<TintFades>().Start(graphic, tint, instant ? 0 : fadeSeconds);
}

}  // namespace Engine
