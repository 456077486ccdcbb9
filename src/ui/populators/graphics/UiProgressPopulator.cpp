#include "ui/populators/graphics/UiProgressPopulator.h"

#include <cmath>

#include "engine/object/Time.h"
#include "engine/ui/graphics/Image.h"
#include "ui/manager/controls/Indicators.h"

namespace Halvix {

void UiProgressPopulator::Describe(Engine::Type<UiProgressPopulator>& type) {
    type.Base<UiNodePopulator>()
        .Field("progressBar", &UiProgressPopulator::progressBar)
        .Field("filledImage", &UiProgressPopulator::filledImage)
        .Field("inverted", &UiProgressPopulator::inverted)
        .Field("smoothing", &UiProgressPopulator::smoothing)
        .Field("smoothingDirection", &UiProgressPopulator::smoothingDirection);
}

bool UiProgressPopulator::Setup() {
    if (!node || !(filledImage || FindWidget(progressBar) || FindWidget(filledImage))) return false;
    currentProgress = progressBar ? progressBar->progress : filledImage->FillAmount();
    return true;
}

bool UiProgressPopulator::Smooths(float change) const {
    if (smoothingDirection == SmoothingDirection::Both) return smoothing > 0;
    return (change >= 0) == (smoothingDirection == SmoothingDirection::Positive);
}

void UiProgressPopulator::Refresh() {
    float target = inverted ? 1 - node->Progress() : node->Progress();
    if (Smooths(target - currentProgress)) {
        const float left = std::pow(std::max(0.0f, smoothing), Service<Engine::Time>().DeltaTime());
        target = Engine::Maths::Lerp(currentProgress, target, 1 - left);
    }
    currentProgress = target;
    if (progressBar) progressBar->progress = target;
    if (filledImage) filledImage->SetFillAmount(target);
}

}  // namespace Halvix
