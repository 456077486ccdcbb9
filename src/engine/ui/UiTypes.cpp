/*
 * Registers the UI components and assets, and extends the import of PNG pictures so that each also
 * carries a sprite.
 */
#include "engine/ui/UiTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/canvas/Masks.h"
#include "engine/ui/events/CanvasRaycaster.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/InputModule.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Outline.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/layout/Fitters.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ScrollView.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Toggle.h"

namespace Engine {

void RegisterUiTypes(TypeRegistry& registry) {
    registry.Add<RectTransform, Canvas, CanvasScaler, CanvasGroup, Mask, RectMask>();
    registry.Add<Graphic, Image, RawImage, Outline, Sprite>();
    registry.Add<LayoutElement, HorizontalLayoutGroup, VerticalLayoutGroup, GridLayoutGroup>();
    registry.Add<ContentFitter, AspectFitter>();
    registry.Add<EventSystem, InputModule, CanvasRaycaster>();
    registry.Add<Button, Toggle, ToggleGroup, Slider, ScrollView>();

    // Every picture can be loaded as a sprite too.
    const Importer importTexture = *registry.FindImporter(".png");
    // The existing importer is copied and captured because this one is registered under the same
    // extension; it does the decoding, and the sprite is added to its result. It must therefore be
    // registered before this function runs, as the lookup above is dereferenced without a check.
    registry.AddImporter(".png", [importTexture](const std::string& path, const std::string& bytes) {
        const Ref<Asset> texture = importTexture(path, bytes);
        // The sprite is embedded in the texture's asset, so one load yields both, and the texture
        // remains the main result.
        texture->Embed(New<Sprite>(texture.Cast<Texture>()));
        return texture;
    });
}

}  // namespace Engine
