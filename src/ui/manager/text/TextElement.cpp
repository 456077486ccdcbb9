/*
 * Picks a font and size so that a text fills its rectangle without losing characters. The authored
 * pair is saved once in `initial`; after that, changes of text, rectangle, parent or canvas lead
 * to FitText(), which chooses a font from the group and searches the size range by trial layouts.
 * These trials and the preferred sizes share one cached generator.
 */
#include "ui/manager/text/TextElement.h"

#include "core/collections/BinarySearch.h"
#include "engine/format/Utf8.h"
#include "engine/text/Font.h"

namespace Halvix {

using Engine::Font;

void FontGroup::Describe(Engine::Type<FontGroup>& type) {
    type.Base<EngineAsset>().Field("fontsBySize", &FontGroup::fontsBySize);
}

int FontGroup::FontSizeComparer(int fontSize, const Ref<Font>& font) {
    return fontSize - font->Size();
}

const Ref<Font>& FontGroup::GetBestFontForSize(int fontSize) const {
    const int found = IEnumerableBinarySearch::BinarySearch(fontsBySize, fontSize, &FontSizeComparer);
    // A missing size gives the complement of its insertion index. With fonts of 12, 20 and 32, a
    // request for 16 gives ~1 and so the 20; 40 gives index 3, past the end, and so the largest.
    const int index = found < 0 ? ~found : found;
    return index < std::ssize(fontsBySize) ? fontsBySize[index] : LargestFont();
}

void TextElement::Describe(Engine::Type<TextElement>& type) {
    type.Base<PlainText>().Base<IDebugLogType>().Field("bestFitFontGroup", &TextElement::bestFitFontGroup);
}

void TextElement::SetText(std::string_view value) {
    if (value == Text()) return;
    if (EnsureInitialised()) FitText(value);
    PlainText::SetText(value);
}

float TextElement::PreferredSize(Engine::Axis axis) const {
    if (!initial || !bestFitFontGroup) return PlainText::PreferredSize(axis);
    // Measuring with the fitted font would let layout and fitting feed back into each other, as
    // the fit depends on the rectangle that layout sets.
    const Engine::TextSettings authored = SettingsFor(*initial, {PixelAdjustedRectangle().width, 0});
    return axis == Engine::AxisX ? cachedTextGeneratorForBestFit.PreferredWidth(Text(), authored)
                                 : cachedTextGeneratorForBestFit.PreferredHeight(Text(), authored);
}

void TextElement::HandleEnabled() {
    PlainText::HandleEnabled();
    EnsureInitialised();
}

void TextElement::HandleDisabled() {
    // Only the generator is reset. `initial` stays, so enabling again does not take a fitted size
    // for the authored one.
    cachedTextGeneratorForBestFit = {};
    PlainText::HandleDisabled();
}

void TextElement::HandleRectangleChanged() {
    PlainText::HandleRectangleChanged();
    Refit();
}

void TextElement::HandleParentChanged() {
    PlainText::HandleParentChanged();
    Refit();
}

void TextElement::HandleCanvasChanged() {
    PlainText::HandleCanvasChanged();
    Refit();
}

bool TextElement::EnsureInitialised() {
    if (initial) return true;
    // Must come before FitText(), which overwrites the widget's font and size.
    initial = {GetFont(), FontSize()};
    FitText(Text());
    return false;
}

void TextElement::Refit() {
    if (ActiveAndEnabled() && EnsureInitialised()) FitText(Text());
}

void TextElement::FitText(std::string_view content) {
    if (!bestFitFontGroup) return;
    const Vector2 extents = PixelAdjustedRectangle().Size();
    // An empty rectangle can show nothing, so no search is made and the current size is kept, with
    // the group's best font for it.
    Choice choice = extents.x > 0 && extents.y > 0 ? ChooseFont(content, extents) : Choice{nullptr, 0};
    if (choice.size <= 0) choice = {bestFitFontGroup->GetBestFontForSize(FontSize()), FontSize()};
    SetFont(choice.font);
    SetFontSize(choice.size);
}

TextElement::Choice TextElement::ChooseFont(std::string_view content, Vector2 extents) const {
    const std::vector<Ref<Font>>& fonts = bestFitFontGroup->Fonts();
    // Fonts run from small to large, so this finds the first whose own size overflows. The search
    // below can then shrink it to fit; if none overflows, the largest font is used.
    const auto tooLarge = std::ranges::find_if(fonts, [&](const Ref<Font>& font) {
        return !Fits(content, {font, font->Size()}, extents);
    });
    const Ref<Font>& font = tooLarge == fonts.end() ? bestFitFontGroup->LargestFont() : *tooLarge;

    int min = BestFitMinimum();
    int max = BestFitMaximum();
    // Sizes below `min` are taken to fit and those above `max` not to. In a range of 10 to 20
    // where 14 is the largest that fits, it tries 15, 12, 13 and 14, leaves `min` at 15 and
    // returns 14.
    while (min <= max) {
        const int middle = min + (max - min) / 2;
        if (Fits(content, {font, middle}, extents)) {
            min = middle + 1;
        } else {
            max = middle - 1;
        }
    }
    return {font, min - 1};
}

bool TextElement::Fits(std::string_view content, const Choice& choice, Vector2 extents) const {
    // The visible count is compared in UTF-16 units, not bytes: a character outside the basic
    // plane takes four bytes in UTF-8 but two units.
    return cachedTextGeneratorForBestFit.Generate(content, SettingsFor(choice, extents)) &&
           cachedTextGeneratorForBestFit.VisibleCharacterCount() == Engine::Utf8::Utf16Length(content);
}

Engine::TextSettings TextElement::SettingsFor(const Choice& choice, Vector2 extents) const {
    // Starts from the widget's own settings, so that a trial differs only in font, size and
    // extents.
    Engine::TextSettings chosen = GenerationSettings(extents);
    chosen.font = choice.font;
    chosen.fontSize = static_cast<float>(choice.size);
    return chosen;
}

}  // namespace Halvix
