/*
 * Gives materials two ways in by name: reflection uses the field names, and the getters and
 * setters use property names that begin with an underscore. The second way goes through one
 * constant table for each value type, which pairs a name with a pointer to a member, so Read and
 * Write need no branch for each property. InstancesWith is apart from both and compares the fields
 * directly.
 */
#include "engine/render/Material.h"

#include "engine/render/Texture.h"

namespace Engine {
namespace {

// A pointer to a member belongs to the class and not to an object, so one constant table serves
// every material.
template <class Value>
using NamedField = std::pair<std::string_view, Value Material::*>;

// The value type picks the table, so a name counts only with its own accessor: GetFloat("_Color")
// finds nothing here and returns 0.
constexpr NamedField<float> floats[] = {
    {"_Alpha", &Material::opacity},           {"_Gloss", &Material::gloss},
    {"_Shininess", &Material::shininess},     {"_Saturation", &Material::saturation},
    {"_Orientation", &Material::orientation}, {"_OutlineWidth", &Material::outlineWidth}};
constexpr NamedField<Vector4> vectors[] = {{"_Tiling", &Material::tiling},
                                           {"_Rectangle", &Material::rectangle}};
constexpr NamedField<Colour> colours[] = {{"_Color", &Material::colour},
                                          {"_EmissionColor", &Material::emission},
                                          {"_SecondaryColor", &Material::secondaryColour},
                                          {"_OutlineColor", &Material::outlineColour}};
constexpr NamedField<Ref<Texture>> textures[] = {{"_MainTex", &Material::texture}};

template <class Value>
Value Read(const Material& material, std::span<const NamedField<Value>> fields, std::string_view property) {
    // The search compares the whole name, case included. "_Gloss" stops at the second entry of
    // `floats`, whose pointer then reads `gloss`, 0.7 in a new material.
    const auto found = std::ranges::find(fields, property, &NamedField<Value>::first);
    return found == fields.end() ? Value() : material.*found->second;
}

template <class Value>
void Write(Material& material, std::span<const NamedField<Value>> fields, std::string_view property,
           Value value) {
    const auto found = std::ranges::find(fields, property, &NamedField<Value>::first);
    if (found != fields.end()) material.*found->second = std::move(value);
}

}  // namespace

// `blend`, `shading`, `twoSided` and `gradient` have a field name but no property name. A new
// field that must answer to both needs a line here and an entry in a table above.
void Material::Describe(Type<Material>& type) {
    type.Base<Asset>()
        .Field("colour", &Material::colour)
        .Field("opacity", &Material::opacity)
        .Field("texture", &Material::texture)
        .Field("blend", &Material::blend)
        .Field("shading", &Material::shading)
        .Field("emission", &Material::emission)
        .Field("gloss", &Material::gloss)
        .Field("shininess", &Material::shininess)
        .Field("tiling", &Material::tiling)
        .Field("twoSided", &Material::twoSided)
        .Field("saturation", &Material::saturation)
        .Field("gradient", &Material::gradient)
        .Field("secondaryColour", &Material::secondaryColour)
        .Field("orientation", &Material::orientation)
        .Field("rectangle", &Material::rectangle)
        .Field("outlineColour", &Material::outlineColour)
        .Field("outlineWidth", &Material::outlineWidth);
}

// The type argument must be spelt out, here and below, because a span's element type cannot be
// deduced from an array.
float Material::GetFloat(std::string_view property) const {
    return Read<float>(*this, floats, property);
}

void Material::SetFloat(std::string_view property, float value) {
    Write<float>(*this, floats, property, value);
}

Vector4 Material::GetVector(std::string_view property) const {
    return Read<Vector4>(*this, vectors, property);
}

void Material::SetVector(std::string_view property, Vector4 value) {
    Write<Vector4>(*this, vectors, property, value);
}

Colour Material::GetColour(std::string_view property) const {
    return Read<Colour>(*this, colours, property);
}

void Material::SetColour(std::string_view property, Colour value) {
    Write<Colour>(*this, colours, property, value);
}

Ref<Texture> Material::GetTexture(std::string_view property) const {
    return Read<Ref<Texture>>(*this, textures, property);
}

void Material::SetTexture(std::string_view property, Ref<Texture> value) {
    Write<Ref<Texture>>(*this, textures, property, std::move(value));
}

// Colour, opacity and the fields for batches are not compared, so a difference there does not keep
// two materials apart. A new field that must be the same for a whole draw call has to be compared
// here.
bool Material::InstancesWith(const Material& other) const {
    return this == &other ||
           (texture == other.texture && blend == other.blend && shading == other.shading &&
            emission == other.emission && gloss == other.gloss && shininess == other.shininess &&
            tiling == other.tiling && twoSided == other.twoSided);
}

}  // namespace Engine
