/*
 * Shows the matched state's text node on a widget, with one template body for plain and rich
 * texts. Register can exchange a state's node for the matching one in the selector node's
 * references, Setup records the widget's defaults and prepares the text values, and RefreshState
 * writes colour, text and, for rich texts, font.
 */
#include "ui/populators/selectors/TextSelectors.h"

#include "engine/text/Font.h"
#include "engine/text/widgets/PlainText.h"
#include "engine/text/widgets/RichText.h"

namespace Halvix {

template <class TextNode, class Widget>
void UiSelectorPopulatorTextCommon<TextNode, Widget>::Describe(
    Engine::Type<UiSelectorPopulatorTextCommon>& type) {
    type.template Base<UiSelectorPopulator>()
        .Field("text", &UiSelectorPopulatorTextCommon::text)
        .Field("stateList", &UiSelectorPopulatorTextCommon::stateList);
    if (rich) type.Field("mode", &UiSelectorPopulatorTextCommon::mode);
}

template <class TextNode, class Widget>
void UiSelectorPopulatorTextCommon<TextNode, Widget>::Register(const Ref<UiDataStorageNode>& value) {
    UiSelectorPopulator::Register(value);
    if (!node) return;
    for (State& each : stateList) {
        if (!each.textData) continue;
        // The type is tested before Matches, and the first hit wins. Without a hit the state keeps
        // its textData.
        const auto own = std::ranges::find_if(node->referenceList, [&](const Ref<UiDataStorageNode>& other) {
            return other.Is<TextNode>() && other->Matches(*each.textData);
        });
        if (own != node->referenceList.end()) each.textData = own->template As<TextNode>();
    }
}

template <class TextNode, class Widget>
bool UiSelectorPopulatorTextCommon<TextNode, Widget>::Setup() {
    if (!node || !FindWidget(text)) return false;
    defaultText = text->Text();
    defaultColour = text->GetColour();
    defaultFont = text->GetFont();
    for (State& each : stateList) {
        if (each.textData) each.text = {each.textData, each.textData->text, defaultText};
    }
    return true;
}

template <class TextNode, class Widget>
void UiSelectorPopulatorTextCommon<TextNode, Widget>::RefreshState(const std::string& state) {
    State* match = Match(stateList, state);
    // A non-null data implies a match, so match->text is read only where Setup has filled it in.
    TextNode* data = match ? match->textData.Get() : nullptr;
    text->SetColour(data ? data->colour.ValueOr(defaultColour) : defaultColour);
    text->SetText(casing.Apply(mode, data ? data->Format(TextOf(match->text)) : defaultText));
    // An ordinary if, so this line must compile for plain texts as well.
    if (rich) text->SetFont(data ? data->richTextFont.ValueOr(defaultFont) : defaultFont);
}

template class UiSelectorPopulatorTextCommon<UiDataStorageNodeText, Engine::PlainText>;
template class UiSelectorPopulatorTextCommon<UiDataStorageNodeRawText, Engine::PlainText>;
template class UiSelectorPopulatorTextCommon<UiDataStorageNodeText, Engine::RichText>;
template class UiSelectorPopulatorTextCommon<UiDataStorageNodeRawText, Engine::RichText>;

}  // namespace Halvix
