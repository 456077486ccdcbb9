#pragma once

#include "core/Vocabulary.h"
#include "engine/ui/graphics/Image.h"

namespace Halvix {

/// An image that leans, by up to its own width or height as they were when it was created.
class SkewImage : public Engine::Image {
public:
    enum class SkewMode { Horizontal, Vertical };
    /// What stays in place: the middle, the top or right side, or the other side.
    enum class UniformSide { Center, SideOne, SideTwo };

    static constexpr float MaxSkewAngle = 45;

    static void Describe(Engine::Type<SkewImage>& type);

    void HandleCreated() override;

protected:
    void FillMesh(Engine::UiMesh& mesh) override;

private:
    float Reach(float at, float min, float max) const;

    SkewMode skewingMode = SkewMode::Horizontal;
    UniformSide uniformSide = UniformSide::Center;
    float skewAngle = 0;
    Vector2 maxDimensions;
};

/// An image that is tinted from one colour at its bottom or left to another at its top or right.
class GradientImage : public Engine::Image {
public:
    enum class Orientation { Vertical, Horizontal };

    static void Describe(Engine::Type<GradientImage>& type);

    /// Writes the rectangle and the tints to the image's own copy of the gradient material. Drawing does too.
    void UpdateProperties() const;
    Ref<Engine::Material> MaterialForRendering() const override;

protected:
    Ref<Engine::Material> DefaultMaterial() const override;

private:
    Colour primaryTint = Colour::White();
    Colour secondaryTint = Colour::White();
    Orientation orientation = Orientation::Vertical;
    mutable Ref<Engine::Material> clonedMaterial;
};

/// An image without its colours.
class GreyscaleImage : public Engine::Image {
protected:
    Ref<Engine::Material> DefaultMaterial() const override;

private:
    mutable Ref<Engine::Material> cachedDefaultMaterial;
};

/// An image whose borders can shrink with it once it is smaller than its sprite.
class AutoAdjustImage : public Engine::Image {
public:
    static void Describe(Engine::Type<AutoAdjustImage>& type);

    void Measure(Engine::Axis) override { UpdatePixelsPerUnit(); }

protected:
    virtual void UpdatePixelsPerUnit();
    void FillMesh(Engine::UiMesh& mesh) override;

private:
    bool autoPixelsPerUnit = false;
};

/// Catches touches and draws nothing. Touches in its holes pass through.
class NonDrawingGraphic : public Engine::Graphic {
public:
    static void Describe(Engine::Type<NonDrawingGraphic>& type);

    void AddHole(const Ref<Engine::RectTransform>& hole) { holeList.push_back(hole); }
    void RemoveHole(Ref<Engine::RectTransform> hole) { std::erase(holeList, hole); }

    bool Raycast(Vector2 screenPoint, const Ref<Engine::Camera>& camera) const override;
    void SetVerticesDirty() override {}

protected:
    void FillMesh(Engine::UiMesh&) override {}

private:
    std::vector<Ref<Engine::RectTransform>> holeList;
};

}  // namespace Halvix
