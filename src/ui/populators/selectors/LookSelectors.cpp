/*
 * Applies the state's look to a widget: a sprite and colour, a colour alone, or an alpha that
 * fades over time. Each Setup records what the widget showed at first, and RefreshState falls back
 * to that when no state matches or the matched one gives no value. None of them skips an unchanged
 * state, so new values under the same state are picked up too, and the fade can advance one step
 * per call.
 */
#include "ui/populators/selectors/LookSelectors.h"

#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Sprite.h"

namespace Halvix {

void UiSelectorPopulatorImage::State::Describe(Engine::Type<State>& type) {
    type.Field("state", &State::state).Field("imageData", &State::imageData);
}

void UiSelectorPopulatorImage::Describe(Engine::Type<UiSelectorPopulatorImage>& type) {
    type.Base<UiSelectorPopulator>()
        .Field("image", &UiSelectorPopulatorImage::image)
        .Field("stateList", &UiSelectorPopulatorImage::stateList);
}

bool UiSelectorPopulatorImage::Setup() {
    if (!node || !FindWidget(image)) return false;
    defaultSprite = image->GetSprite();
    defaultColour = image->GetColour();
    return true;
}

// A missing match and a match without image data both end as a null data, which selects the two
// defaults.
void UiSelectorPopulatorImage::RefreshState(const std::string& state) {
    const State* match = Match(stateList, state);
    const UiDataStorageNodeImage* data = match ? match->imageData.Get() : nullptr;
    image->SetSprite(data ? data->sprite.ValueOr(defaultSprite) : defaultSprite);
    image->SetColour(data ? data->colour.ValueOr(defaultColour) : defaultColour);
}

void UiSelectorPopulatorImageColour::State::Describe(Engine::Type<State>& type) {
    type.Field("state", &State::state).Field("colourData", &State::colourData);
}

void UiSelectorPopulatorImageColour::Describe(Engine::Type<UiSelectorPopulatorImageColour>& type) {
    type.Base<UiSelectorPopulator>()
        .Field("image", &UiSelectorPopulatorImageColour::image)
        .Field("stateList", &UiSelectorPopulatorImageColour::stateList);
}

bool UiSelectorPopulatorImageColour::Setup() {
    if (!node || !FindWidget(image)) return false;
    defaultColour = image->GetColour();
    return true;
}

void UiSelectorPopulatorImageColour::RefreshState(const std::string& state) {
    const State* match = Match(stateList, state);
    image->SetColour(match ? match->colourData.ValueOr(defaultColour) : defaultColour);
}

void UiSelectorPopulatorAlpha::State::Describe(Engine::Type<State>& type) {
    type.Field("state", &State::state).Field("alphaData", &State::alphaData);
}

void UiSelectorPopulatorAlpha::Describe(Engine::Type<UiSelectorPopulatorAlpha>& type) {
    type.Base<UiSelectorPopulator>()
        .Field("canvasGroup", &UiSelectorPopulatorAlpha::canvasGroup)
        .Field("stateList", &UiSelectorPopulatorAlpha::stateList)
        .Field("duration", &UiSelectorPopulatorAlpha::duration)
        .Field("disableRaycastAtZero", &UiSelectorPopulatorAlpha::disableRaycastAtZero);
}

bool UiSelectorPopulatorAlpha::Setup() {
    if (!node || !FindWidget(canvasGroup)) return false;
    // Starting with the target at the current alpha means that a first state asking for that same
    // alpha reports no fade.
    defaultAlpha = targetAlpha = canvasGroup->Alpha();
    return true;
}

void UiSelectorPopulatorAlpha::RefreshState(const std::string& state) {
    const State* match = Match(stateList, state);
    // The clamp keeps the target within 0 to 1, whatever the data holds.
    const float target = Maths::Clamp01(match ? match->alphaData.ValueOr(defaultAlpha) : defaultAlpha);
    const bool retargeted = std::exchange(targetAlpha, target) != target;
    if (retargeted) node->OnStateChangeStarted(state);

    float alpha = canvasGroup->Alpha();
    // The distance is fixed when a fade begins, so that the speed stays constant. The test for
    // zero covers an alpha that has moved without a new target, where the step would otherwise be
    // 0.
    if (retargeted || distance == 0) distance = std::abs(target - alpha);
    if (alpha != target) {
        // With distance 1, duration 0.5 and a frame of 0.1, the step is 0.2, so the fade takes
        // five frames. A duration of 0 jumps to the target and avoids the division.
        alpha =
            duration > 0 ? Maths::MoveTowards(alpha, target, distance / duration * UiDeltaTime()) : target;
        canvasGroup->SetAlpha(alpha);
        // Raycasts stay blocked during a fade out, until alpha is exactly 0.
        if (disableRaycastAtZero) canvasGroup->SetBlocksRaycasts(alpha > 0);
    } else if (!retargeted) {
        // At rest on an old target, so the end is not reported again on each call. A new target
        // that equals the current alpha goes on, and starts and ends in one call.
        return;
    }
    if (alpha == target) node->OnStateChangeEnded(state);
}

}  // namespace Halvix
