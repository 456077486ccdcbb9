/*
 * Names the bindable value template for the types that nodes show, and adds a localisation value
 * that carries a converter. The aliases are not new types: FontValue and RichTextFontValue are one
 * class, so overloads cannot tell them apart. One macro lists the types to compile. It is expanded
 * here into extern declarations and in DataValues.cpp into the matching definitions, so a type
 * added to the list gets both.
 */
#pragma once

#include <memory>

#include "data/localisation/LocalisationString.h"
#include "ui/binding/values/DataValue.h"

namespace Engine {
class Font;
class Material;
class Sprite;
class Texture;
// An enum class declared without its enumerators is already a complete type, with int beneath it,
// so a DataValue can hold one by value. The full definition has to keep that underlying type.
enum class FontStyle;
enum class RichTextStyle;
enum class TextAnchor;
}  // namespace Engine

// The kinds of bindable value that several kinds of node use.
namespace Halvix {

/// Shared, so that assigning another array counts as a change whatever is in it.
using SpriteArray = std::shared_ptr<std::vector<Ref<Engine::Sprite>>>;

using BooleanValue = DataValue<bool>;
using IntegerValue = DataValue<int>;
using FloatValue = DataValue<float>;
using StringValue = DataValue<std::string>;
using ColourValue = DataValue<Colour>;
using ColourShaderValue = ShaderValue<Colour>;
using FloatShaderValue = ShaderValue<float>;
using RectangleValue = DataValue<Rect>;
using Vector3Value = DataValue<Vector3>;
using SpriteValue = DataValue<Ref<Engine::Sprite>>;
using SpriteArrayValue = DataValue<SpriteArray>;
using TextureValue = DataValue<Ref<Engine::Texture>>;
using MaterialValue = DataValue<Ref<Engine::Material>>;
using PrefabValue = DataValue<Ref<SceneObject>>;
using RectTransformValue = DataValue<Ref<Engine::RectTransform>>;
using RectTransformChildValue = DataValue<RectTransformChild>;
using FontValue = DataValue<Ref<Engine::Font>>;
using RichTextFontValue = FontValue;
using FontStyleValue = EnumerationValue<Engine::FontStyle>;
using RichTextFontStyleValue = EnumerationValue<Engine::RichTextStyle>;
using TextAnchorValue = EnumerationValue<Engine::TextAnchor>;
using TransformInsetValue = DataValue<std::shared_ptr<RectTransformInset>>;
using StringBoolPairValue = DataValue<StringBoolPair>;
using StringIntPairValue = DataValue<StringIntPair>;
using StringFloatPairValue = DataValue<StringFloatPair>;

/// A localisation key. Assigning one never counts as a change, so its views read the text every frame.
class LocalisationValue : public DataValue<LocalisationString> {
public:
    const Ref<ILocalisationConverter>& Converter() const { return converter; }
    // Call it before SetValue, which builds each text with the converter stored here, and after
    // content has loaded, since a constant that arrives later gets no converter from this call.
    void Initialise(Ref<ILocalisationConverter> localisationConverter);
    /// Translates again, for a change of language.
    void Refresh();

    /// Takes only the key.
    void SetValue(const LocalisationString& value);
    // Hides the base's version, which is not virtual and would go to the base's SetValue, where
    // the converter is left out and a change can be raised. The value still counts as assigned
    // afterwards, so it reads as the empty key and not as the constant; Unset brings the constant
    // back.
    void SetEmpty() { SetValue({}); }

private:
    Ref<ILocalisationConverter> converter;
};

// Each of these is compiled once, in DataValues.cpp.
#define HALVIX_FOR_EACH_DATA_VALUE(DO)      \
    DO(bool)                                \
    DO(int)                                 \
    DO(float)                               \
    DO(std::string)                         \
    DO(LocalisationString)                  \
    DO(Colour)                              \
    DO(Rect)                                \
    DO(Vector3)                             \
    DO(Ref<Engine::Sprite>)                 \
    DO(SpriteArray)                         \
    DO(Ref<Engine::Texture>)                \
    DO(Ref<Engine::Material>)               \
    DO(Ref<SceneObject>)                    \
    DO(Ref<Engine::RectTransform>)          \
    DO(RectTransformChild)                  \
    DO(Ref<Engine::Font>)                   \
    DO(Engine::FontStyle)                   \
    DO(Engine::RichTextStyle)               \
    DO(Engine::TextAnchor)                  \
    DO(std::shared_ptr<RectTransformInset>) \
    DO(StringBoolPair)                      \
    DO(StringIntPair)                       \
    DO(StringFloatPair)

// The extern form stops each including file from instantiating these templates for itself. A type
// declared so but not defined in DataValues.cpp would fail at link time.
#define HALVIX_DECLARE_DATA_VALUE(T)                 \
    extern template class UiDataStorageNodeValue<T>; \
    extern template class DataValue<T>;
// The list macro stays defined after this, because DataValues.cpp expands it again.
HALVIX_FOR_EACH_DATA_VALUE(HALVIX_DECLARE_DATA_VALUE)
#undef HALVIX_DECLARE_DATA_VALUE

}  // namespace Halvix
