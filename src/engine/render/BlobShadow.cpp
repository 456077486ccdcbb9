/*
 * Draws a round, soft spot as a level square at groundHeight, straight below or above its object.
 * One small picture is made for all shadows and held by a service, so their quads have a texture
 * in common. Each frame, Render works out size and strength from the object's pose and adds
 * nothing when the shadow has faded or is out of sight.
 */
#include "engine/render/BlobShadow.h"

#include "engine/object/Runtime.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

constexpr int BeforeOtherTransparentThings = -1000;
constexpr float Lift = 0.015f;
/// An object that sinks this far into the ground has lost its shadow.
constexpr float SinkDepth = 0.3f;

/// The picture that all shadows share.
struct ShadowSpot {
    ShadowSpot() {
        constexpr int side = 32;
        Bitmap pixels(side, side, 1);
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                // Pixels 0 to 31 map to -1 to 1, so the distance is 0 in the middle and 1 at the
                // rim.
                const float distance = (Vector2(x, y) * 2 / (side - 1) - Vector2::One()).Magnitude();
                // Cover is full up to 0.3 and gone at 1; a distance of 0.65 gives one half.
                const float cover = Maths::SmoothStep(0, 1, Maths::InverseLerp(1, 0.3f, distance));
                pixels.SetPixel(x, y, Colour::White().WithAlpha(cover));
            }
        }
        texture = CreateAsset<Texture>(std::move(pixels), TextureKind::Coverage);
    }

    Ref<Texture> texture;
};

}  // namespace

void BlobShadow::Describe(Type<BlobShadow>& type) {
    type.Base<Renderer>()
        .Field("size", &BlobShadow::size)
        .Field("colour", &BlobShadow::colour)
        .Field("groundHeight", &BlobShadow::groundHeight)
        .Field("fadeHeight", &BlobShadow::fadeHeight);
}

BlobShadow::BlobShadow() {
    sortingOrder = BeforeOtherTransparentThings;
}

void BlobShadow::Render(DrawList& list) {
    const Matrix4& pose = GetTransform()->LocalToWorld();
    const Vector3 position = pose.Position();
    // The object's x axis alone sets the scale, for the patch and the fade height alike.
    const float scale = pose.Column(0).Magnitude();
    const float height = position.y - groundHeight;
    // At scale 2 and fadeHeight 3, an object 3 above the ground has strength 1 - 3 / 6 = 0.5.
    // Below the ground, -0.15 gives 0.5 too.
    const float strength = 1 - Maths::InverseLerp(0, height < 0 ? -SinkDepth : fadeHeight * scale, height);
    const Bounds patch({position.x, groundHeight + Lift, position.z}, Vector3(size.x, 0, size.y) * scale);
    if (strength <= 0 || !list.Sees(patch)) return;

    const Vector3 min = patch.Min();
    const Vector3 max = patch.Max();
    const std::array<BatchVertex, 4> corners{
        {{min, {0, 0}}, {{min.x, min.y, max.z}, {0, 1}}, {max, {1, 1}}, {{max.x, min.y, min.z}, {1, 0}}}};
    list.BeginGroup(sortingOrder, patch.centre);
    list.Add({.vertices = corners,
              .indices = quadIndices,
              .tint = colour.WithAlpha(colour.a * strength),
              .texture = Service<ShadowSpot>().texture.Get()});
}

}  // namespace Engine
