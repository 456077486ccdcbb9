/*
 * Draws a sprite with optional overrides, adapts its pixel density to its rectangle and tests
 * touches against the sprite's transparency. The getters resolve overrides first, and the density,
 * mesh and hit-test code reads the sprite through ActiveSprite, so an emptied sprite affects all
 * of them alike. The hit test reverses the mesh layout to find the texture pixel under a point.
 * The sheet variant advances a frame counter over time and turns it into the texture area to show.
 */
#include "ui/manager/images/HalvixImage.h"

#include "engine/object/Log.h"
#include "engine/object/Time.h"
#include "engine/render/Material.h"
#include "engine/ui/RectTransform.h"

namespace Halvix {

using Engine::Area;
using Engine::Axis;
using Engine::AxisX;
using Engine::AxisY;
using Engine::Edges;

namespace {

/// The left and right sides, or the bottom and top.
std::pair<float, float> SidesOf(const Edges& edges, Axis axis) {
    return axis == AxisX ? std::pair(edges.left, edges.right) : std::pair(edges.bottom, edges.top);
}

}  // namespace

void HalvixImage::Describe(Engine::Type<HalvixImage>& type) {
    type.Base<Image>()
        .Property("alpha", &HalvixImage::Alpha, &HalvixImage::SetAlpha)
        .Field("autoPixelsPerUnit", &HalvixImage::autoPixelsPerUnit)
        .Field("useSpriteMesh", &HalvixImage::useSpriteMesh)
        .Field("spritePixelScale", &HalvixImage::spritePixelScale);
}

void HalvixImage::HandleLoaded() {
    Image::HandleLoaded();
    // Carries the older setting over to the multiplier, so a scale of 0.5 becomes a multiplier of
    // 2. A multiplier that was already changed takes precedence. The exchange puts the old field
    // back to 1, so loading again does not convert it twice.
    if (!Maths::Approximately(spritePixelScale, 1) && Maths::Approximately(PixelsPerUnitMultiplier(), 1)) {
        SetPixelsPerUnitMultiplier(1 / std::exchange(spritePixelScale, 1));
    }
}

Colour HalvixImage::GetColour() const {
    Colour shown = overrideColour.value_or(Image::GetColour());
    shown.a *= alpha;
    return shown;
}

Ref<Engine::Material> HalvixImage::GetMaterial() const {
    return overrideMaterial ? overrideMaterial : Image::GetMaterial();
}

void HalvixImage::SetOverrideEmptySprite(bool value) {
    // The sprite also decides the texture, so rebuilding the vertices alone, as for colour and
    // alpha, would not be enough.
    if (Replace(useEmptySprite, value)) SetAllDirty();
}

int HalvixImage::BorderSides(Axis axis) const {
    const auto [lower, upper] = SidesOf(Border(), axis);
    // Adds two truth values, giving 0, 1 or 2 sides with a border.
    return !Maths::Approximately(lower, 0) + !Maths::Approximately(upper, 0);
}

std::optional<float> HalvixImage::AutomaticPixelsPerUnit() const {
    if (!autoPixelsPerUnit || !ActiveSprite()) return std::nullopt;
    const Vector2 pixels = ActiveSprite()->Rectangle().Size();
    const Vector2 size = PixelAdjustedRectangle().Size();
    const Vector2 ratio{pixels.x / size.x, pixels.y / size.y};
    // With borders only at left and right, the height decides: a sprite 40 pixels high in a
    // rectangle 80 high gives 0.5, so its height fills the rectangle and the end caps keep their
    // proportions.
    if (HorizontalSliced()) return ratio.y;
    if (VerticalSliced()) return ratio.x;
    // A full border is only ever shrunk: 60 by 60 pixels in a rectangle of 30 by 40 give ratios of
    // 2 and 1.5, and the larger, 2, makes the border fit both ways. A rectangle larger than the
    // sprite keeps the usual density.
    if (NineSliced() && (ratio.x > 1 || ratio.y > 1)) return std::max(ratio.x, ratio.y);
    return std::nullopt;
}

float HalvixImage::PixelsPerUnit() const {
    const std::optional<float> automatic = AutomaticPixelsPerUnit();
    return automatic ? *automatic : Image::PixelsPerUnit();
}

Area HalvixImage::GetInnerUv() const {
    return ActiveSprite() ? ActiveSprite()->Shape().innerUv : Area();
}

void HalvixImage::FillMesh(Engine::UiMesh& mesh) {
    if (!ActiveSprite()) {
        Graphic::FillMesh(mesh);  // NOLINT(bugprone-parent-virtual-call): a plain quad.
    } else if (useSpriteMesh && GetImageType() == Type::Simple) {
        MeshRecipe().BuildSimple(mesh, Image::GetUv());  // A sprite's mesh is its trimmed quad.
    } else {
        Image::FillMesh(mesh);
    }
}

bool HalvixImage::IsRaycastLocationValid(Vector2 screenPoint, const Ref<Engine::Camera>& camera) const {
    // At 0 or below every pixel passes, so the texture is not looked at; above 1 none can, since
    // alpha ends at 1.
    if (alphaHitTestMinimumThreshold <= 0) return true;
    if (alphaHitTestMinimumThreshold > 1) return false;
    const Ref<Engine::Sprite> shown = ActiveSprite();
    if (!shown) return true;
    const Engine::RectTransform& rect = GetRectTransform();
    const std::optional<Vector2> local = rect.ScreenToLocal(screenPoint, camera);
    if (!local) return false;

    const Engine::Texture& texture = *shown->Source();
    if (texture.Pixels().Area().Empty()) {
        Service<Engine::Log>().Error(
            "Using alphaHitTestMinimumThreshold greater than 0 on Image whose sprite texture cannot be read. "
            "Its pixels are not in memory. Also make sure to disable sprite packing for this sprite.");
        // Without pixels to test, the whole rectangle takes touches.
        return true;
    }
    // The local point is measured from the pivot. Adding the pivot's share of the size measures it
    // from the lower left corner: -60 in a width of 200 with a pivot of 0.5 becomes 40.
    const Vector2 fromCorner = *local + Vector2::Scale(rect.Pivot(), PixelAdjustedRectangle().Size());
    // The sprite may be one part of a larger texture, so its own corner is added before dividing
    // by the texture's size.
    const Vector2 pixel = ToSpritePixels(fromCorner) + shown->Rectangle().Min();
    const Vector2 uv{pixel.x / static_cast<float>(texture.Width()),
                     pixel.y / static_cast<float>(texture.Height())};
    return texture.Sample(uv).a >= alphaHitTestMinimumThreshold;
}

// Maps a point in the rectangle to the sprite pixel drawn there. Simple and filled images stretch
// evenly, so 40 of 200 on a sprite 50 pixels wide is pixel 10. Other types are handled one axis at
// a time, as lower border, upper border or middle.
Vector2 HalvixImage::ToSpritePixels(Vector2 point) const {
    Engine::ImageMesh recipe = MeshRecipe();
    const Vector2 size = recipe.rectangle.Size();
    const Vector2 pixels = recipe.sprite.size;
    if (GetImageType() == Type::Simple || GetImageType() == Type::Filled) {
        return {point.x * pixels.x / size.x, point.y * pixels.y / size.y};
    }

    // The fitted border depends on the density, so the density in effect has to be set first. The
    // recipe is a local copy.
    recipe.pixelsPerUnit = PixelsPerUnit();
    const Edges fitted = recipe.FittedBorder();
    for (const Axis axis : {AxisX, AxisY}) {
        const auto [lower, upper] = SidesOf(fitted, axis);
        const auto [lowerPixels, upperPixels] = SidesOf(recipe.sprite.border, axis);
        float& at = point[axis];
        if (at <= lower) continue;
        if (size[axis] - at <= upper) {
            // The upper border is measured from the far end: with a width of 200, a sprite of 50
            // pixels and borders of 10, a point at 195 becomes pixel 45.
            at -= size[axis] - pixels[axis];
        } else if (GetImageType() == Type::Sliced) {
            // The middle is stretched: with the same numbers, 100 is halfway between 10 and 190,
            // so it becomes 25, halfway between 10 and 40.
            at = Maths::Lerp(lowerPixels, pixels[axis] - upperPixels,
                             Maths::InverseLerp(lower, size[axis] - upper, at));
        } else {
            // The middle repeats every 30 pixels in that example: 75 is 65 past the border, which
            // leaves 5, so the pixel is 15.
            at = lowerPixels + Maths::Repeat(at - lower, pixels[axis] - lowerPixels - upperPixels);
        }
    }
    return point;
}

void HalvixImageSheet::Describe(Engine::Type<HalvixImageSheet>& type) {
    type.Base<HalvixImage>()
        .Field("gridWidth", &HalvixImageSheet::gridWidth)
        .Field("gridHeight", &HalvixImageSheet::gridHeight)
        .Field("frameRate", &HalvixImageSheet::frameRate)
        .Field("unscaledTime", &HalvixImageSheet::unscaledTime);
}

void HalvixImageSheet::HandleEnabled() {
    HalvixImage::HandleEnabled();
    // Replaces any other type each time the component is enabled, since a frame is shown as one
    // plain rectangle.
    SetImageType(Type::Simple);
}

void HalvixImageSheet::HandleFrame() {
    if (!Plays()) {
        currentFrame = 0;
        return;
    }
    const Engine::Time& time = Service<Engine::Time>();
    const int frames = gridWidth * gridHeight;
    // Wraps at the length of one loop: 4 by 2 frames at 10 a second last 0.8 seconds.
    timer = Maths::Repeat(timer + (unscaledTime ? time.UnscaledDeltaTime() : time.DeltaTime()),
                          static_cast<float>(frames) / frameRate);
    // Rounding can bring the product up to the frame count itself, and the remainder turns that
    // into frame 0. The mesh is rebuilt only when the frame changes, not on every tick.
    if (Replace(currentFrame, Maths::Saturate<int>(timer * frameRate) % frames)) SetVerticesDirty();
}

Area HalvixImageSheet::GetUv() const {
    if (!Plays()) return HalvixImage::GetUv();
    const Area inner = GetInnerUv();
    const auto corner = [&](int column, int row) {
        return Vector2(
            Maths::Lerp(inner.min.x, inner.max.x, static_cast<float>(column) / static_cast<float>(gridWidth)),
            Maths::Lerp(inner.min.y, inner.max.y, static_cast<float>(row) / static_cast<float>(gridHeight)));
    };
    const int column = currentFrame % gridWidth;
    // Texture rows count from the bottom but frames from the top. In a grid of 4 by 2, frame 5 has
    // column 1 and row 2 - 1 = 1, so it spans rows 0 to 1, the lower half; frame 0 spans rows 1 to
    // 2.
    const int row = gridHeight - currentFrame / gridWidth;
    return {corner(column, row - 1), corner(column + 1, row)};
}

}  // namespace Halvix
