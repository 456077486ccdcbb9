/*
 * Turns a sprite and its display settings into a mesh. ActiveSprite chooses between the override
 * and the plain sprite, and the type, texture, units and preferred size follow from that choice.
 * When the mesh is refilled, FillMesh gathers the current state into an ImageMesh and calls the
 * builder for the type. Setters mark the mesh only on a real change, and those that can alter the
 * preferred size also ask for a layout.
 */
#include "engine/ui/graphics/Image.h"

#include "engine/object/Log.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Sprite.h"

namespace Engine {

void Image::Describe(Type<Image>& type) {
    // Writes to these properties go through Change, so they mark the mesh dirty as the setters do.
    const auto fillPart = [&]<class T>(std::string_view name, T ImageFill::*part) {
        type.Property(
            name, [=](const Image& image) { return image.fill.*part; },
            [=](Image& image, T value) { image.Change(image.fill.*part, value); });
    };
    type.Base<Graphic>()
        .Property("sprite", &Image::GetSprite, &Image::SetSprite)
        .Field("type", &Image::imageType)
        .Property("preserveAspect", &Image::PreserveAspect, &Image::SetPreserveAspect)
        .Property("fillCentre", &Image::FillCentre, &Image::SetFillCentre)
        .Property("pixelsPerUnitMultiplier", &Image::PixelsPerUnitMultiplier,
                  &Image::SetPixelsPerUnitMultiplier)
        .Property("fillAmount", &Image::FillAmount, &Image::SetFillAmount);
    fillPart("fillMethod", &ImageFill::method);
    fillPart("fillOrigin", &ImageFill::origin);
    fillPart("fillClockwise", &ImageFill::clockwise);
}

void Image::ChangeSprite(Ref<Sprite>& member, const Ref<Sprite>& value) {
    if (member == value) return;
    // Measured before and after the swap, so a sprite of equal preferred size, or one hidden
    // behind the override, asks for no layout. An inactive image measures zero both times.
    const auto measure = [&] {
        return ActiveAndEnabled() ? Vector2(PreferredSize(AxisX), PreferredSize(AxisY)) : Vector2();
    };
    const Vector2 before = measure();
    member = value;
    SetVerticesDirty();
    if (measure() != before) SetLayoutDirty();
}

ImageType Image::GetImageType() const {
    if (imageType) return *imageType;
    return ActiveSprite() && ActiveSprite()->Border() != Edges{} ? ImageType::Sliced : ImageType::Simple;
}

void Image::SetImageType(ImageType value) {
    if (Replace(imageType, value)) SetAllDirty();
}

float Image::PixelsPerUnit() const {
    const Ref<Canvas> canvas = GetCanvas();
    // A sprite of 200 on a canvas of 100 gives 2, so 64 sprite pixels take 32 units.
    return (ActiveSprite() ? ActiveSprite()->PixelsPerUnit() : 100) /
           (canvas ? canvas->ReferencePixelsPerUnit() : 100);
}

Ref<Texture> Image::MainTexture() const {
    return ActiveSprite() ? ActiveSprite()->GetTexture() : nullptr;
}

void Image::SetNativeSize() {
    if (!ActiveSprite()) return;
    RectTransform& rect = GetRectTransform();
    // With both anchors at one point, the size delta alone sets the size.
    rect.SetAnchorMax(rect.AnchorMin());
    rect.SetSizeDelta(ActiveSprite()->Rectangle().Size() / PixelsPerUnit());
}

float Image::PreferredSize(Axis axis) const {
    const Ref<Sprite> shown = ActiveSprite();
    if (!shown) return 0;
    // These types can stretch or repeat their middle, so they ask only for the room of their
    // border.
    const bool stretches = GetImageType() == ImageType::Sliced || GetImageType() == ImageType::Tiled;
    return (stretches ? shown->Border().Along(axis) : shown->Rectangle().Size()[axis]) / PixelsPerUnit();
}

ImageMesh Image::MeshRecipe() const {
    const Ref<Sprite> shown = ActiveSprite();
    const RectTransform& rect = GetRectTransform();
    return {.sprite = shown ? shown->Shape() : SpriteShape{.outerUv = Area::Unit()},
            .rectangle = PixelAdjustedRectangle(),
            .unsnappedSize = rect.Size(),
            .pivot = rect.Pivot(),
            .colour = GetColour(),
            .pixelsPerUnit = PixelsPerUnit() * std::max(0.01f, pixelsPerUnitMultiplier),
            .preserveAspect = preserveAspect,
            .fillCentre = fillCentre};
}

Area Image::GetUv() const {
    return ActiveSprite() ? ActiveSprite()->Shape().outerUv : Area();
}

void Image::FillMesh(UiMesh& mesh) {
    // An unset type also differs from Filled, so it takes the flat path when there is no sprite.
    if (!ActiveSprite() && imageType != ImageType::Filled) return Graphic::FillMesh(mesh);

    const ImageMesh image = MeshRecipe();
    switch (GetImageType()) {
        case ImageType::Simple: return image.BuildSimple(mesh, GetUv());
        case ImageType::Sliced: return image.BuildSliced(mesh, GetUv());
        case ImageType::Filled: return image.BuildFilled(mesh, fill);
        case ImageType::Tiled:
            // The mesh is complete even when this returns false; its tiles are just larger than
            // asked for.
            if (!image.BuildTiled(mesh)) Service<Log>().Error(ImageMesh::TooManyTilesMessage(Name()));
    }
}

}  // namespace Engine
