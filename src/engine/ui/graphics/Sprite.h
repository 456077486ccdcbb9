#pragma once

#include <optional>

#include "engine/render/Texture.h"
#include "engine/ui/graphics/SpriteShape.h"

namespace Engine {

/// A picture for an image to show. Every PNG of the content loads as one, and a YAML file of the same name
/// refines it. It moves into the shared atlas when it is first drawn, so that a screen is few draw calls.
class Sprite final : public Asset {
public:
    static void Describe(Type<Sprite>& type);

    Sprite() = default;
    explicit Sprite(Ref<Texture> source) : source(std::move(source)) {}

    /// A sprite that draws straight from a texture made at run time; from all of it, unless a part is given.
    static Ref<Sprite> Create(const Ref<Texture>& texture, std::optional<Rect> part = {},
                              Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100, Edges border = {});

    /// The picture that it was made from, and its pixels there.
    const Ref<Texture>& Source() const { return source; }
    Rect Rectangle() const;
    /// As shares of the size.
    Vector2 Pivot() const { return pivot; }
    const Edges& Border() const { return border; }
    float PixelsPerUnit() const { return pixelsPerUnit; }

    /// What it is drawn from, which is an atlas page or else the source, and where it is on that.
    const Ref<Texture>& GetTexture();
    const SpriteShape& Shape();
    bool Packed() { return GetTexture() != source; }

private:
    void HandleLoaded() override;
    void Place();

    Ref<Texture> source;
    std::optional<Rect> part;
    Vector2 pivot{0.5f, 0.5f};
    Edges border;
    float pixelsPerUnit = 100;
    TextureWrap wrap = TextureWrap::Clamp;  ///< One that repeats stays out of the atlas.
    bool pack = true;
    bool trim = false;  ///< Leaves its transparent margin out of the atlas and of the mesh.

    Ref<Texture> page;
    std::optional<SpriteShape> shape;
};

}  // namespace Engine
