#pragma once

#include "ui/binding/texts/NumberTextNodes.h"
#include "ui/populators/UiPopulator.h"
#include "ui/populators/graphics/ProgressSmoothing.h"

namespace Engine {
class Image;
}  // namespace Engine

namespace Halvix {

class ProgressBarScaler;

/// Shows a node's progress on a bar, a filled image or both, at once or catching up smoothly. When content
/// names neither, it takes the bar on its own object, or else the image.
class UiProgressPopulator : public UiNodePopulator<UiDataStorageNodeProgress>, public ProgressSmoothing {
public:
    static void Describe(Engine::Type<UiProgressPopulator>& type);

protected:
    bool Setup() override;
    void Refresh() override;

private:
    Ref<ProgressBarScaler> progressBar;
    Ref<Engine::Image> filledImage;
    float currentProgress = 0;
};

}  // namespace Halvix
