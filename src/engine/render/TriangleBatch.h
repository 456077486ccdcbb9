#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "engine/maths/Colour.h"
#include "engine/maths/Matrix4.h"
#include "engine/maths/Rect.h"

namespace Engine {

class Material;
class Texture;

struct BatchVertex {
    Vector3 position;
    Vector2 uv;
    Colour32 colour{255, 255, 255};
};

/// The two triangles of four corners.
inline constexpr std::array<std::uint32_t, 6> quadIndices{0, 1, 2, 2, 3, 0};

/// How a distance-field texture becomes letters. Widths are in the field's own units: it runs from 0 to 1
/// and has the glyph's edge at one half.
struct GlyphStyle {
    float weight = 0;  ///< Moves the edge outwards.
    float outlineWidth = 0;
    Colour outlineColour = Colour::Black();
    float softness = 0;

    bool operator==(const GlyphStyle&) const = default;
};

/// A batch's part in masking. A mask is pushed at the depth outside it, what it holds is drawn one deeper,
/// and the same triangles are popped at the outer depth again. Pushing and popping show nothing.
struct Stencil {
    enum class Action { Draw, Push, Pop };

    Action action = Action::Draw;
    int depth = 0;

    bool operator==(const Stencil&) const = default;
};

/// Unlit, two-sided, blended triangles that are made afresh for a frame: UI, text, particles and trails.
/// Consecutive batches share a draw call as long as their clip and stencil are the same and they need no
/// more than one colour texture and one glyph texture between them, whatever their materials are. A large
/// batch of the overlay shares only with those that need no other texture than its own.
struct TriangleBatch {
    std::span<const BatchVertex> vertices;
    std::span<const std::uint32_t> indices;
    Matrix4 transform;  ///< Into the world; on the overlay, into screen pixels.
    Colour tint = Colour::White();
    const Material* material = nullptr;  ///< Adds its colour, saturation, gradient, outline and blend.
    const Texture* texture = nullptr;    ///< Without one, the material's; without that, plain white.
    GlyphStyle glyphs;
    std::optional<Rect> clip;  ///< In the plane z = 0, before `transform`.
    Stencil stencil;
    bool depthTest = true;  ///< Whether meshes in front hide it. Ignored on the overlay.
};

}  // namespace Engine
