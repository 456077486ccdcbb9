/*
 * Two views on top of the interactable base: a switch that eases its knob and fill between an off
 * and an on look, and a link that keeps its text current. Initialise records the starting look or
 * finds the text, Refresh redraws, and Feedback passes on the click that the base class
 * remembered.
 */
#include "ui/populators/buttons/ClickPopulators.h"

#include "engine/text/widgets/RichText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/Fitters.h"

namespace Halvix {

void UiSwitchPopulator::Describe(Engine::Type<UiSwitchPopulator>& type) {
    type.Base<UiNodePopulator>()
        .Field("slider", &UiSwitchPopulator::slider)
        .Field("fillFitter", &UiSwitchPopulator::fillFitter)
        .Field("sliderOffset", &UiSwitchPopulator::sliderOffset)
        .Field("fillRatio", &UiSwitchPopulator::fillRatio)
        .Field("slideDuration", &UiSwitchPopulator::slideDuration);
}

void UiSwitchPopulator::Initialise() {
    UiInteractablePopulator::Initialise();
    stateValue = Wrap(node->state, node->DefaultState());
    // The knob position and fill ratio found here are the off look. Refresh works from these
    // copies, since adding the offset to the live position would move the knob further every
    // frame.
    if (slider) sliderPosition = slider->AnchoredPosition();
    if (fillFitter) fillAspectRatio = fillFitter->AspectRatio();
}

void UiSwitchPopulator::Refresh() {
    UiInteractablePopulator::Refresh();
    // At 0.25 seconds a frame of 0.05 moves the alpha by 0.2, so a full slide takes five frames. A
    // duration of zero or less gives a step of 1, which jumps straight to the end and avoids the
    // division.
    const float step = slideDuration > 0 ? UiDeltaTime() / slideDuration : 1;
    sliderAlpha = Maths::Clamp01(sliderAlpha + (stateValue.Value() ? step : -step));
    if (slider)
        slider->SetAnchoredPosition(sliderPosition +
                                    Vector2::Scale(slider->SizeDelta(), sliderOffset) * sliderAlpha);
    if (fillFitter) fillFitter->SetAspectRatio(Maths::Lerp(fillAspectRatio, fillRatio, sliderAlpha));
}

void UiSwitchPopulator::Feedback() {
    if (const auto click = TakeClick()) node->OnPressed(&*click);
}

void UiUrlButtonPopulator::Describe(Engine::Type<UiUrlButtonPopulator>& type) {
    type.Base<UiNodePopulator>().Field("text", &UiUrlButtonPopulator::text);
}

void UiUrlButtonPopulator::Initialise() {
    UiInteractablePopulator::Initialise();
    FindWidget(text);
}

void UiUrlButtonPopulator::Refresh() {
    UiInteractablePopulator::Refresh();
    if (text && node) text->SetText(node->FormattedText());
}

void UiUrlButtonPopulator::Feedback() {
    if (const auto click = TakeClick()) node->OnPressed(&*click);
}

}  // namespace Halvix
