/*
 * Feeds a node's progress through the smoothing and writes the result to a bar, an image or both.
 */
#include "ui/populators/graphics/UiProgressPopulator.h"

#include "engine/ui/graphics/Image.h"
#include "ui/manager/controls/Indicators.h"

namespace Halvix {

void UiProgressPopulator::Describe(Engine::Type<UiProgressPopulator>& type) {
    type.Base<UiNodePopulator>()
        .Base<ProgressSmoothing>()
        .Field("progressBar", &UiProgressPopulator::progressBar)
        .Field("filledImage", &UiProgressPopulator::filledImage);
}

bool UiProgressPopulator::Setup() {
    // An authored image ends the search at once. Otherwise a bar is looked for first, and an image
    // only if there is none.
    if (!node || !(filledImage || FindWidget(progressBar) || FindWidget(filledImage))) return false;
    // Smoothing starts from what is already shown, and the bar decides when both are present.
    currentProgress = progressBar ? progressBar->progress : filledImage->FillAmount();
    return true;
}

void UiProgressPopulator::Refresh() {
    currentProgress = Evaluate(currentProgress, node->Progress());
    if (progressBar) progressBar->progress = currentProgress;
    if (filledImage) filledImage->SetFillAmount(currentProgress);
}

}  // namespace Halvix
