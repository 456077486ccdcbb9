/*
 * Tells the reflection system what the text types consist of and registers them along with an
 * importer for font files. The strings are given separately from the C++ members, so renaming a
 * member does not change the name it is known by.
 */
#include "engine/text/TextTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "engine/text/Font.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/widgets/InputField.h"
#include "engine/text/widgets/PlainText.h"
#include "engine/text/widgets/RichText.h"
#include "engine/text/widgets/WorldText.h"
#include "engine/ui/graphics/Sprite.h"

namespace Engine {

// These are plain members, so a value written through them runs no setter. The widgets below
// register a getter and a setter for each property instead.
void DescribeValue(Type<TextEffects>& type) {
    type.Field("outlineWidth", &TextEffects::outlineWidth)
        .Field("outlineColour", &TextEffects::outlineColour)
        .Field("shadowOffset", &TextEffects::shadowOffset)
        .Field("shadowSoftness", &TextEffects::shadowSoftness)
        .Field("shadowColour", &TextEffects::shadowColour);
}

void PlainText::Describe(Type<PlainText>& type) {
    type.Base<TextGraphic>()
        .Property("fontStyle", &PlainText::GetFontStyle, &PlainText::SetFontStyle)
        .Property("fontSize", &PlainText::FontSize, &PlainText::SetFontSize)
        .Property("bestFit", &PlainText::BestFit, &PlainText::SetBestFit)
        .Property("bestFitMinimum", &PlainText::BestFitMinimum, &PlainText::SetBestFitMinimum)
        .Property("bestFitMaximum", &PlainText::BestFitMaximum, &PlainText::SetBestFitMaximum);
}

// The properties for fitting the size have other names here than in PlainText, so the two sets are
// not interchangeable.
void RichText::Describe(Type<RichText>& type) {
    type.Base<TextGraphic>()
        .Property("fontStyle", &RichText::GetFontStyle, &RichText::SetFontStyle)
        .Property("fontSize", &RichText::FontSize, &RichText::SetFontSize)
        .Property("autoSize", &RichText::AutoSize, &RichText::SetAutoSize)
        .Property("autoSizeMinimum", &RichText::AutoSizeMinimum, &RichText::SetAutoSizeMinimum)
        .Property("autoSizeMaximum", &RichText::AutoSizeMaximum, &RichText::SetAutoSizeMaximum)
        .Property("margins", &RichText::Margins, &RichText::SetMargins)
        .Property("maxVisibleCharacters", &RichText::MaxVisibleCharacters, &RichText::SetMaxVisibleCharacters)
        .Property("maxVisibleWords", &RichText::MaxVisibleWords, &RichText::SetMaxVisibleWords)
        .Property("sprites", &RichText::Sprites, &RichText::SetSprites);
}

void RegisterTextTypes(TypeRegistry& types) {
    types.Add<Font, PlainText, RichText, WorldText, InputField>();
    // The importer uses only the file's bytes and ignores its first argument. It looks up the
    // FontLibrary when a font is imported, so that service need not exist yet at registration. The
    // return type is spelled out because the lambda would otherwise return what New<Font> gives
    // instead of a Ref<Asset>.
    types.AddImporter(".ttf", [](const std::string&, const std::string& bytes) -> Ref<Asset> {
        return New<Font>(Service<FontLibrary>().Open(bytes));
    });
}

}  // namespace Engine
