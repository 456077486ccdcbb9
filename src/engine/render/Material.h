#pragma once

#include <string_view>

#include "engine/maths/Colour.h"
#include "engine/maths/Vector4.h"
#include "engine/scene/Asset.h"

namespace Engine {

class Texture;

enum class Shading { Lit, Glossy, Unlit };
enum class Blend { Opaque, Transparent, Additive };

/// How a mesh or a triangle batch looks. Copy one with Clone. Data nodes and clips reach the fields by the
/// property names given beside them; setting an unknown name is ignored, and reading one gives zeros.
class Material final : public Asset {
public:
    static void Describe(Type<Material>& type);

    Colour colour = Colour::White();  ///< "_Color"
    float opacity = 1;                ///< "_Alpha"
    Ref<Texture> texture;             ///< "_MainTex"
    Blend blend = Blend::Opaque;      ///< A batch is never opaque.

    // For meshes.
    Shading shading = Shading::Lit;
    Colour emission;             ///< "_EmissionColor": added after the light.
    float gloss = 0.7f;          ///< "_Gloss": the strength of the highlight.
    float shininess = 30;        ///< "_Shininess": higher is a smaller highlight.
    Vector4 tiling{1, 1, 0, 0};  ///< "_Tiling": the texture's scale, then its offset.
    bool twoSided = false;

    // For batches.
    float saturation = 1;                      ///< "_Saturation"
    bool gradient = false;                     ///< From `colour` at the bottom or the left.
    Colour secondaryColour = Colour::White();  ///< "_SecondaryColor"
    float orientation = 0;                     ///< "_Orientation": 0 is vertical, 1 horizontal.
    Vector4 rectangle;                         ///< "_Rectangle": x, y, width and height of the gradient.
    Colour outlineColour = Colour::Black();    ///< "_OutlineColor"
    float outlineWidth = 0;  ///< "_OutlineWidth": if not 0, replaces a GlyphStyle's outline.

    float GetFloat(std::string_view property) const;
    void SetFloat(std::string_view property, float value);
    Vector4 GetVector(std::string_view property) const;
    void SetVector(std::string_view property, Vector4 value);
    Colour GetColour(std::string_view property) const;
    void SetColour(std::string_view property, Colour value);
    Ref<Texture> GetTexture(std::string_view property) const;
    void SetTexture(std::string_view property, Ref<Texture> value);

    /// Whether meshes with the two can share a draw call: for them, the two differ in colour at most.
    bool InstancesWith(const Material& other) const;
};

}  // namespace Engine
