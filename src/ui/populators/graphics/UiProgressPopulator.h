#pragma once

#include "ui/binding/texts/NumberTextNodes.h"
#include "ui/populators/UiPopulator.h"

namespace Engine {
class Image;
}  // namespace Engine

namespace Halvix {

class ProgressBarScaler;

/// Shows a node's progress on a bar, a filled image or both, at once or catching up smoothly. When content
/// names neither, it takes the bar on its own object, or else the image.
class UiProgressPopulator : public UiNodePopulator<UiDataStorageNodeProgress> {
public:
    /// Which changes are smoothed.
    enum class SmoothingDirection { Both, Positive, Negative };

    static void Describe(Engine::Type<UiProgressPopulator>& type);

protected:
    bool Setup() override;
    void Refresh() override;

private:
    bool Smooths(float change) const;

    Ref<ProgressBarScaler> progressBar;
    Ref<Engine::Image> filledImage;
    bool inverted = false;
    float smoothing = 0;  ///< The share of the way that is left after a second.
    SmoothingDirection smoothingDirection = SmoothingDirection::Both;
    float currentProgress = 0;
};

}  // namespace Halvix
