/*
 * Draws one quad over the pixel-adjusted rectangle, showing the part of the texture that the UV
 * rectangle selects.
 */
#include "engine/ui/graphics/RawImage.h"

#include "engine/render/Texture.h"

namespace Engine {

void RawImage::Describe(Type<RawImage>& type) {
    type.Base<Graphic>()
        .Field("texture", &RawImage::texture)
        .Property("uvRectangle", &RawImage::UvRectangle, &RawImage::SetUvRectangle);
}

void RawImage::SetUvRectangle(const Rect& value) {
    if (Replace(uvRectangle, value)) SetVerticesDirty();
}

void RawImage::SetNativeSize() {
    if (!texture) return;
    RectTransform& rect = GetRectTransform();
    // With the anchors together, the size delta is the size itself. Half the width of a 200 pixel
    // texture gives 100.
    rect.SetAnchorMax(rect.AnchorMin());
    rect.SetSizeDelta(Vector2::Scale(texture->Size(), uvRectangle.Size()));
}

void RawImage::FillMesh(UiMesh& mesh) {
    mesh.AddQuad(Area::Of(PixelAdjustedRectangle()), Area::Of(uvRectangle), GetColour());
}

}  // namespace Engine
