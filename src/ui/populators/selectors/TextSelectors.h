/*
 * Declares one template for selectors that show text, and four named classes that pair a text node
 * type with a widget type. The member bodies live in the source file, which instantiates the same
 * four pairings. A state's textData is described to the engine, while its text value is built from
 * that node in Setup.
 */
#pragma once

#include "ui/binding/texts/TextNodes.h"
#include "ui/populators/selectors/UiSelectorPopulator.h"
#include "ui/populators/texts/TextCasing.h"

namespace Engine {
class PlainText;
class RichText;
}  // namespace Engine

namespace Halvix {

/// Shows the state's text node on a plain or a rich text; a rich text also takes its font, and can be cased.
/// In a list's row, the selector node's referenceList must name the text nodes.
template <class TextNode, class Widget>
class UiSelectorPopulatorTextCommon : public UiSelectorPopulator {
public:
    using DisplayMode = TextCasing::Mode;

    struct State {
        static void Describe(Engine::Type<State>& type) {
            type.Field("state", &State::state).Field("textData", &State::textData);
        }

        std::string state;
        Ref<TextNode> textData;
        // Filled in Setup, and only for states that have textData.
        TextElementValue<TextNode> text;
    };

    static void Describe(Engine::Type<UiSelectorPopulatorTextCommon>& type);

    void Register(const Ref<UiDataStorageNode>& value) override;

protected:
    bool Setup() override;
    void RefreshState(const std::string& state) override;

private:
    static constexpr bool rich = std::is_same_v<Widget, Engine::RichText>;

    Ref<Widget> text;
    std::vector<State> stateList;
    // Described only for rich texts, so a plain text keeps AsIs unless code changes it.
    DisplayMode mode = DisplayMode::AsIs;

    TextCasing casing;
    // What the widget showed at Setup, used for states without a match or without a value of their
    // own.
    std::string defaultText;
    Colour defaultColour;
    Ref<Engine::Font> defaultFont;
};

// Each pairing needs its line here and its instantiation in the source file, or its members fail
// to link.
extern template class UiSelectorPopulatorTextCommon<UiDataStorageNodeText, Engine::PlainText>;
extern template class UiSelectorPopulatorTextCommon<UiDataStorageNodeRawText, Engine::PlainText>;
extern template class UiSelectorPopulatorTextCommon<UiDataStorageNodeText, Engine::RichText>;
extern template class UiSelectorPopulatorTextCommon<UiDataStorageNodeRawText, Engine::RichText>;

class UiSelectorPopulatorText
    : public UiSelectorPopulatorTextCommon<UiDataStorageNodeText, Engine::PlainText> {};
class UiSelectorPopulatorRawText
    : public UiSelectorPopulatorTextCommon<UiDataStorageNodeRawText, Engine::PlainText> {};
class UiSelectorPopulatorRichText
    : public UiSelectorPopulatorTextCommon<UiDataStorageNodeText, Engine::RichText> {};
class UiSelectorPopulatorRawRichText
    : public UiSelectorPopulatorTextCommon<UiDataStorageNodeRawText, Engine::RichText> {};

}  // namespace Halvix
