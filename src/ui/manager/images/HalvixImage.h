#pragma once

#include "core/Vocabulary.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Sprite.h"

namespace Halvix {

/// The framework's image. Data binding lays a sprite, a colour and a material over its authored ones; it can
/// also fit its borders to its rectangle, and let touches through its transparent pixels. Unlike the engine's
/// image it is Simple until it is given a type, and without a sprite it is always a whole flat rectangle.
class HalvixImage : public Engine::Image {
public:
    using Type = Engine::ImageType;
    using FillMethod = Engine::FillMethod;

    /// The values of the fill origin, for each method.
    enum class OriginHorizontal { Left, Right };
    enum class OriginVertical { Bottom, Top };
    enum class Origin90 { BottomLeft, TopLeft, TopRight, BottomRight };
    enum class Origin180 { Bottom, Left, Top, Right };
    enum class Origin360 { Bottom, Right, Top, Left };

    static void Describe(Engine::Type<HalvixImage>& type);

    HalvixImage() { SetImageType(Type::Simple); }

    /// These three give what is in effect, whether it is an override or not.
    Ref<Engine::Sprite> ActiveSprite() const override {
        return useEmptySprite ? nullptr : Image::ActiveSprite();
    }
    Colour GetColour() const override;
    Ref<Engine::Material> GetMaterial() const override;

    /// While it is set, the image behaves as if it had no sprite.
    bool OverrideEmptySprite() const { return useEmptySprite; }
    void SetOverrideEmptySprite(bool value);
    void SetOverrideColour(std::optional<Colour> value) { Repaint(overrideColour, value); }
    void SetOverrideMaterial(const Ref<Engine::Material>& value) { overrideMaterial = value; }

    /// A factor on the alpha of the colour in effect.
    float Alpha() const { return alpha; }
    void SetAlpha(float value) { Repaint(alpha, value); }
    /// Whether a simple image draws the sprite's own mesh, which GetUv does not affect.
    bool UseSpriteMesh() const { return useSpriteMesh; }
    void SetUseSpriteMesh(bool value) { Repaint(useSpriteMesh, value); }
    /// Pixels with less alpha than this cannot be touched.
    float AlphaHitTestMinimumThreshold() const { return alphaHitTestMinimumThreshold; }
    void SetAlphaHitTestMinimumThreshold(float value) { alphaHitTestMinimumThreshold = value; }
    float EventAlphaThreshold() const { return 1 - alphaHitTestMinimumThreshold; }
    void SetEventAlphaThreshold(float value) { alphaHitTestMinimumThreshold = 1 - value; }

    bool HasBorder() const { return Border() != Engine::Edges{}; }
    float PixelsPerUnit() const override;
    bool IsRaycastLocationValid(Vector2 screenPoint, const Ref<Engine::Camera>& camera) const override;

    void HandleLoaded() override;

protected:
    bool HorizontalSliced() const {
        return BorderSides(Engine::AxisX) == 2 && BorderSides(Engine::AxisY) == 0;
    }
    bool VerticalSliced() const { return BorderSides(Engine::AxisX) == 0 && BorderSides(Engine::AxisY) == 2; }
    bool NineSliced() const { return BorderSides(Engine::AxisX) == 2 && BorderSides(Engine::AxisY) == 2; }
    /// The part of the texture inside the sprite's border. Zero without a sprite.
    virtual Engine::Area GetInnerUv() const;
    void FillMesh(Engine::UiMesh& mesh) override;

private:
    template <class T>
    void Repaint(T& member, const T& value) {
        if (Replace(member, value)) SetVerticesDirty();
    }
    Engine::Edges Border() const { return ActiveSprite() ? ActiveSprite()->Border() : Engine::Edges{}; }
    int BorderSides(Engine::Axis axis) const;
    std::optional<float> AutomaticPixelsPerUnit() const;
    Vector2 ToSpritePixels(Vector2 fromCorner) const;

    std::optional<Colour> overrideColour;
    Ref<Engine::Material> overrideMaterial;
    float alpha = 1;
    float alphaHitTestMinimumThreshold = 0;
    float spritePixelScale = 1;  ///< The older way to write the multiplier, as its inverse.
    bool useEmptySprite = false;
    bool autoPixelsPerUnit = false;
    bool useSpriteMesh = false;
};

/// Plays its sprite as a grid of frames, from left to right and from top to bottom.
class HalvixImageSheet : public HalvixImage {
public:
    static void Describe(Engine::Type<HalvixImageSheet>& type);

    void HandleEnabled() override;
    void HandleFrame() override;

protected:
    Engine::Area GetUv() const override;

private:
    bool Plays() const { return gridWidth > 0 && gridHeight > 0 && frameRate > Maths::Epsilon; }

    int gridWidth = 1;
    int gridHeight = 1;
    float frameRate = 10;
    bool unscaledTime = true;
    float timer = 0;
    int currentFrame = 0;
};

}  // namespace Halvix
