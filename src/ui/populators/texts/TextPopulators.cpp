/*
 * Feeds a text node's values to plain, rich and world text widgets on each refresh. Setup finds
 * the widget and passes its present text and look as the defaults for the node's values, so it has
 * to succeed before Refresh can use them. For plain and rich text a common base formats, cases and
 * scales, and SetText passes the result on, which may start a gradual reveal. The world text skips
 * casing, styles and sizes.
 */
#include "ui/populators/texts/TextPopulators.h"

#include "engine/format/Utf8.h"
#include "engine/object/Time.h"
#include "engine/text/Font.h"
#include "engine/text/widgets/PlainText.h"
#include "engine/text/widgets/RichText.h"
#include "engine/text/widgets/WorldText.h"
#include "ui/manager/text/ScaledTexts.h"

namespace Halvix {

namespace {

// Once displayCount reaches this, RefreshDisplay leaves the widget alone, and the dots of an
// ellipsis stop moving too.
constexpr float LastDisplayCount = 99999;

/// As the rich text counts what is visible.
int Utf16Length(std::string_view text) {
    // A code point above 0xffff takes two UTF-16 units, so a letter followed by an emoji from that
    // range counts as 1 + 2 = 3.
    int length = 0;
    for (std::size_t offset = 0; offset < text.size();)
        length += Engine::Utf8::Next(text, offset) > 0xffff ? 2 : 1;
    return length;
}

}  // namespace

template <class TextNode>
void UiTextPopulatorCommon<TextNode>::Describe(Engine::Type<UiTextPopulatorCommon>& type) {
    type.template Base<UiNodePopulator<TextNode>>().Field("mode", &UiTextPopulatorCommon::mode);
}

template <class TextNode>
void UiTextPopulatorCommon<TextNode>::Initialise(const std::string& defaultText, Colour defaultColour,
                                                 float defaultSize) {
    textValue = this->Wrap(this->node->text, defaultText);
    colourValue = this->Wrap(this->node->colour, defaultColour);
    fontSize = this->Wrap(this->node->fontSize, defaultSize);
    fontScale = this->Wrap(this->node->fontScale, 1);
}

template <class TextNode>
const std::string& UiTextPopulatorCommon<TextNode>::FormattedText() {
    // Casing comes last, so whatever Format puts into the text changes case as well.
    return casing.Apply(mode, this->node->Format(TextOf(textValue)));
}

template <class TextNode>
int UiTextPopulatorCommon<TextNode>::ScaledFontSize() const {
    // A size of 24 at a scale of 1.5 gives 36. Plain and rich texts both take their size from
    // here.
    return Maths::Saturate<int>(fontSize.Value() * fontScale.Value());
}

template <class TextNode>
void UiEngineTextPopulatorCommon<TextNode>::Describe(Engine::Type<UiEngineTextPopulatorCommon>& type) {
    type.template Base<UiTextPopulatorCommon<TextNode>>().Field("text", &UiEngineTextPopulatorCommon::text);
}

template <class TextNode>
bool UiEngineTextPopulatorCommon<TextNode>::Setup() {
    if (!this->node || !this->FindWidget(text)) return false;
    // The default has to be the target of a scaled text, because Refresh writes the value back as
    // a target.
    const Ref<ScaledText> scaled = text.template As<ScaledText>();
    this->Initialise(text->Text(), text->GetColour(),
                     static_cast<float>(scaled ? scaled->TargetFontSize() : text->FontSize()));
    this->fontValue = this->Wrap(this->node->font, text->GetFont());
    fontStyle = this->Wrap(this->node->fontStyle, text->GetFontStyle());
    return true;
}

template <class TextNode>
void UiEngineTextPopulatorCommon<TextNode>::Refresh() {
    if (!this->node) return;
    text->SetFont(this->fontValue.Value());
    text->SetFontStyle(fontStyle.Value());
    text->SetColour(this->colourValue.Value());

    const int size = this->ScaledFontSize();
    // A scaled text works its size out from the target, and would be rebuilt every frame if given another.
    if (const Ref<ScaledText> scaled = text.template As<ScaledText>()) {
        scaled->SetTargetFontSize(size);
    } else {
        text->SetFontSize(size);
    }
    // This call is virtual, which lets UiTypewriteTextPopulator reveal the text instead of setting
    // it whole.
    SetText(this->FormattedText());
}

template <class TextNode>
void UiEngineTextPopulatorCommon<TextNode>::SetText(const std::string& newText) {
    text->SetText(newText);
}

template <class TextNode>
void UiRichTextPopulatorCommon<TextNode>::Describe(Engine::Type<UiRichTextPopulatorCommon>& type) {
    type.template Base<UiTextPopulatorCommon<TextNode>>()
        .Field("text", &UiRichTextPopulatorCommon::text)
        .Field("displayMode", &UiRichTextPopulatorCommon::displayMode)
        .Field("displayRate", &UiRichTextPopulatorCommon::displayRate)
        .Field("displayDelay", &UiRichTextPopulatorCommon::displayDelay);
}

template <class TextNode>
bool UiRichTextPopulatorCommon<TextNode>::Setup() {
    if (!this->node || !this->FindWidget(text)) return false;
    const Ref<ScaledRichText> scaled = text.template As<ScaledRichText>();
    this->Initialise(text->Text(), text->GetColour(), scaled ? scaled->TargetFontSize() : text->FontSize());
    this->fontValue = this->Wrap(this->node->richTextFont, text->GetFont());
    fontStyle = this->Wrap(this->node->richTextFontStyle, text->GetFontStyle());
    return true;
}

template <class TextNode>
void UiRichTextPopulatorCommon<TextNode>::Refresh() {
    if (!this->node) return;
    text->SetColour(this->colourValue.Value());
    text->SetFont(this->fontValue.Value());
    text->SetFontStyle(fontStyle.Value());
    // Runs before SetText, so that this frame's time counts towards the text already shown and not
    // towards a new one.
    RefreshDisplay();

    // A text that sizes itself is left to do so, unless it is a scaled one, which takes the size
    // as its target.
    const auto size = static_cast<float>(this->ScaledFontSize());
    if (const Ref<ScaledRichText> scaled = text.template As<ScaledRichText>()) {
        scaled->SetTargetFontSize(size);
    } else if (!text->AutoSize()) {
        text->SetFontSize(size);
    }
    SetText(this->FormattedText());
}

template <class TextNode>
void UiRichTextPopulatorCommon<TextNode>::SetText(const std::string& newText) {
    if (displayMode == TextRevealMode::None) return text->SetText(newText);

    // Both choices are existing strings, and withEllipsis keeps its storage between frames, so no
    // temporary string is needed here.
    const std::string& shown =
        displayMode == TextRevealMode::Ellipses ? withEllipsis.assign(newText).append("...") : newText;
    // Compared with what the widget holds, dots included. Refresh passes the text on every frame,
    // and an unchanged one must not restart the reveal.
    if (shown == text->Text()) return;
    displayTimer = displayDelay;
    displayCount = 0;
    text->SetText(shown);
    // Applied together with the text, which would otherwise keep the previous limit until the next
    // refresh.
    RefreshDisplayCount();
}

template <class TextNode>
void UiRichTextPopulatorCommon<TextNode>::RefreshDisplay() {
    if (displayMode == TextRevealMode::None) return;
    // The frame that uses up the delay adds nothing to the count, which starts to grow on the one
    // after.
    if (displayTimer > 0) {
        displayTimer -= this->UiDeltaTime();
    } else {
        displayCount += this->UiDeltaTime() * displayRate;
    }
    if (displayCount < LastDisplayCount) RefreshDisplayCount();
}

template <class TextNode>
void UiRichTextPopulatorCommon<TextNode>::RefreshDisplayCount() {
    // Rounding up shows the first unit as soon as counting starts. At a rate of 20, frames of
    // 0.016 seconds add 0.32 each: three give 0.96 and show one character, and a fourth gives 1.28
    // and shows two.
    const int count = Maths::CeilToInt(displayCount);
    // No text has more characters or words than bytes. Counting on would repaint a finished text for ever.
    const int limited = std::min(count, static_cast<int>(text->Text().size()));
    switch (displayMode) {
        case TextRevealMode::Characters: return text->SetMaxVisibleCharacters(limited);
        case TextRevealMode::Words: return text->SetMaxVisibleWords(limited);
        case TextRevealMode::Ellipses:
            // Hides two, one or none of the dots in turn, using the count without its limit so
            // that they keep cycling. "Load..." has 7 units, so counts of 0, 1, 2 and 3 show 5, 6,
            // 7 and 5.
            return text->SetMaxVisibleCharacters(Utf16Length(text->Text()) + count % 3 - 2);
        case TextRevealMode::None: return;
    }
}

// The member definitions are in this source alone, so each node type has to be instantiated here
// before other sources can link to them.
template class UiTextPopulatorCommon<UiDataStorageNodeText>;
template class UiTextPopulatorCommon<UiDataStorageNodeRawText>;
template class UiEngineTextPopulatorCommon<UiDataStorageNodeText>;
template class UiEngineTextPopulatorCommon<UiDataStorageNodeRawText>;
template class UiRichTextPopulatorCommon<UiDataStorageNodeText>;
template class UiRichTextPopulatorCommon<UiDataStorageNodeRawText>;

void UiTypewriteTextPopulator::Describe(Engine::Type<UiTypewriteTextPopulator>& type) {
    type.Base<UiTextPopulator>().Field("letterPause", &UiTypewriteTextPopulator::letterPause);
}

void UiTypewriteTextPopulator::SetText(const std::string& newText) {
    if (typewrite && typewrite->FullText() == newText) {
        // Deactivation ends the routine, so an unfinished reveal carries on from where it was.
        if (!revealing && text->Text() != newText) revealing = BeginRoutine(Reveal());
        return;
    }

    // Stopped before its typewrite is destroyed, since Reveal uses that object each time it
    // resumes.
    revealing.Stop();
    typewrite.reset();
    // An empty text leaves typewrite empty, so further empty texts come this way again and only
    // clear the widget.
    if (!newText.empty()) typewrite.emplace(newText, letterPause);
    text->SetText("");
    if (typewrite) revealing = BeginRoutine(Reveal());
}

Routine UiTypewriteTextPopulator::Reveal() {
    typewrite->Play();
    while (!typewrite->Complete()) {
        typewrite->Update(Service<Engine::Time>().DeltaTime());
        text->SetText(typewrite->Text());
        co_await NextFrame();
    }
    // Covers a typewrite that is complete before the loop begins. SetText takes a widget without
    // the full text for an unfinished reveal.
    text->SetText(typewrite->Text());
}

void Ui3dTextPopulator::Describe(Engine::Type<Ui3dTextPopulator>& type) {
    type.Base<UiNodePopulator>().Field("textMesh", &Ui3dTextPopulator::textMesh);
}

bool Ui3dTextPopulator::Setup() {
    if (!node || !FindWidget(textMesh)) return false;
    textValue = Wrap(node->text, textMesh->Text());
    return true;
}

void Ui3dTextPopulator::Refresh() {
    // Relies on Setup having found textMesh, as only the node is checked.
    if (node) textMesh->SetText(node->Format(textValue.Text()));
}

}  // namespace Halvix
