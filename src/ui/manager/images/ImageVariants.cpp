/*
 * Four kinds of image and one graphic that is never drawn, each changing one step of the engine's
 * own drawing or hit testing. The skewed image lets the base build its mesh and then shifts the
 * vertices, while the auto-adjusting one sets its pixel multiplier before the base builds. The
 * gradient and greyscale images supply a default material that they fetch at the first request and
 * keep. The non-drawing graphic asks its holes before it lets the base accept a touch.
 */
#include "ui/manager/images/ImageVariants.h"

#include "engine/content/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Sprite.h"

namespace Halvix {

using Engine::Material;

void SkewImage::Describe(Engine::Type<SkewImage>& type) {
    type.Base<Image>()
        .Field("skewingMode", &SkewImage::skewingMode)
        .Field("uniformSide", &SkewImage::uniformSide)
        .Property(
            "skewAngle", [](const SkewImage& image) { return image.skewAngle; },
            [](SkewImage& image, float value) {
                if (Replace(image.skewAngle, value)) image.SetVerticesDirty();
            });
}

void SkewImage::HandleCreated() {
    Image::HandleCreated();
    // The lean is measured against this size, so resizing the image later does not change how far
    // it leans.
    maxDimensions = GetRectTransform().Size();
}

// For a mesh from -50 to 50, Center gives -50 and 50 at the two ends, SideOne 100 and 0, and
// SideTwo 0 and 100. The ends differ by 100 each time, so the mode moves the fixed point and not
// the lean.
float SkewImage::Reach(float at, float min, float max) const {
    switch (uniformSide) {
        case UniformSide::Center: return ((at > 0 ? max : min) + at) / 2;
        case UniformSide::SideOne: return max - at;
        case UniformSide::SideTwo: return max + at;
    }
    throw NotImplementedError("No such state was found: " + EnumName(uniformSide));
}

void SkewImage::FillMesh(Engine::UiMesh& mesh) {
    Image::FillMesh(mesh);
    if (mesh.indices.empty()) return;
    const int moved = skewingMode == SkewMode::Horizontal ? Engine::AxisX : Engine::AxisY;
    const int across = 1 - moved;
    const Engine::Area extent = mesh.Extent();
    // The slope divides by this size, so a flat mesh is left as it is.
    if (extent.Size()[across] <= 0) return;

    // At 45 degrees, with a width of 200 at creation and a mesh 100 high, the slope is 2, and the
    // top ends up 200 further along than the bottom.
    const float slope = skewAngle / MaxSkewAngle * maxDimensions[moved] / extent.Size()[across];
    for (Engine::BatchVertex& vertex : mesh.vertices) {
        vertex.position[moved] +=
            slope * Reach(vertex.position[across], extent.min[across], extent.max[across]);
    }
}

void GradientImage::Describe(Engine::Type<GradientImage>& type) {
    type.Base<Image>()
        .Field("primaryTint", &GradientImage::primaryTint)
        .Field("secondaryTint", &GradientImage::secondaryTint)
        .Field("orientation", &GradientImage::orientation);
}

Ref<Material> GradientImage::DefaultMaterial() const {
    // The tints and rectangle are written into the material, so each image needs its own copy;
    // writing to the loaded one would recolour other users of it.
    if (!clonedMaterial)
        clonedMaterial = Clone(Service<Engine::Resources>().Load<Material>("material_ui_defaultgradient"));
    return clonedMaterial;
}

void GradientImage::UpdateProperties() const {
    Material& gradient = *DefaultMaterial();
    const Rect area = PixelAdjustedRectangle();
    const Vector2 corner = area.Min() + GetRectTransform().AnchoredPosition();
    gradient.rectangle = {corner.x, corner.y, area.width, area.height};
    gradient.orientation = orientation == Orientation::Horizontal ? 1 : 0;
    gradient.colour = primaryTint;
    gradient.secondaryColour = secondaryTint;
}

Ref<Material> GradientImage::MaterialForRendering() const {
    // Written at each request, so the material follows a rectangle that has moved or changed size.
    UpdateProperties();
    return Image::MaterialForRendering();
}

Ref<Material> GreyscaleImage::DefaultMaterial() const {
    if (!cachedDefaultMaterial)
        cachedDefaultMaterial = Service<Engine::Resources>().Load<Material>("material_ui_defaultgreyscale");
    return cachedDefaultMaterial;
}

void AutoAdjustImage::Describe(Engine::Type<AutoAdjustImage>& type) {
    type.Base<Image>().Field("autoPixelsPerUnit", &AutoAdjustImage::autoPixelsPerUnit);
}

void AutoAdjustImage::UpdatePixelsPerUnit() {
    if (!autoPixelsPerUnit || !ActiveSprite()) return;
    const Vector2 pixels = ActiveSprite()->Rectangle().Size();
    const Vector2 size = PixelAdjustedRectangle().Size();
    // A sprite of 100 by 60 in a rectangle of 50 by 60 gives 2. The floor of 1 leaves larger
    // rectangles unadjusted.
    if (size.x > 0 && size.y > 0)
        SetPixelsPerUnitMultiplier(std::max({1.0f, pixels.x / size.x, pixels.y / size.y}));
}

void AutoAdjustImage::FillMesh(Engine::UiMesh& mesh) {
    UpdatePixelsPerUnit();
    Image::FillMesh(mesh);
}

void NonDrawingGraphic::Describe(Engine::Type<NonDrawingGraphic>& type) {
    type.Base<Graphic>().Field("holeList", &NonDrawingGraphic::holeList);
}

bool NonDrawingGraphic::Raycast(Vector2 screenPoint, const Ref<Engine::Camera>& camera) const {
    // A null hole catches nothing, and with a camera neither does one beyond the far clip
    // distance.
    const auto catches = [&](const Ref<Engine::RectTransform>& hole) {
        return hole && hole->ContainsScreenPoint(screenPoint, camera) &&
               (!camera || camera->WorldToScreenPoint(hole->Position()).z <= camera->farClip);
    };
    return std::ranges::none_of(holeList, catches) && Graphic::Raycast(screenPoint, camera);
}

}  // namespace Halvix
