#pragma once

#include <optional>
#include "core/utilities/AnimationTypewrite.h"
#include "ui/binding/texts/TextNodes.h"
#include "ui/populators/UiPopulator.h"
#include "ui/populators/texts/TextCasing.h"

namespace Engine {
class PlainText;
class RichText;
class WorldText;
}  // namespace Engine

namespace Halvix {

/// What the views of a text node share, whatever their widget: the formatted and cased text, the colour, the
/// font and the size.
template <class TextNode>
class UiTextPopulatorCommon : public UiNodePopulator<TextNode> {
public:
    using DisplayMode = TextCasing::Mode;

    static void Describe(Engine::Type<UiTextPopulatorCommon>& type);

protected:
    void Initialise(const std::string& defaultText, Colour defaultColour, float defaultSize);
    const std::string& FormattedText();
    int ScaledFontSize() const;

    UiPopulator::ColourValue colourValue;
    UiPopulator::FontValue fontValue;

private:
    DisplayMode mode = DisplayMode::AsIs;
    TextCasing casing;
    TextElementValue<TextNode> textValue;
    UiPopulator::FloatValue fontSize;
    UiPopulator::FloatValue fontScale;
};

/// Shows a text node on a plain text.
template <class TextNode>
class UiEngineTextPopulatorCommon : public UiTextPopulatorCommon<TextNode> {
public:
    static void Describe(Engine::Type<UiEngineTextPopulatorCommon>& type);

protected:
    bool Setup() override;
    void Refresh() override;
    virtual void SetText(const std::string& newText);

    Ref<Engine::PlainText> text;

private:
    ElementValue<Engine::FontStyle> fontStyle;
};

/// How a rich text appears each time it changes.
enum class TextRevealMode { None, Characters, Words, Ellipses };

/// Shows a text node on a rich text, at once or bit by bit.
template <class TextNode>
class UiRichTextPopulatorCommon : public UiTextPopulatorCommon<TextNode> {
public:
    static void Describe(Engine::Type<UiRichTextPopulatorCommon>& type);

protected:
    bool Setup() override;
    void Refresh() override;

private:
    void SetText(const std::string& newText);
    void RefreshDisplay();
    void RefreshDisplayCount();

    Ref<Engine::RichText> text;
    TextRevealMode displayMode = TextRevealMode::None;
    float displayRate = 20;  ///< Characters, words or dots in a second.
    float displayDelay = 0;

    ElementValue<Engine::RichTextStyle> fontStyle;
    float displayTimer = 0;
    float displayCount = 0;
    std::string withEllipsis;
};

extern template class UiEngineTextPopulatorCommon<UiDataStorageNodeText>;
extern template class UiEngineTextPopulatorCommon<UiDataStorageNodeRawText>;
extern template class UiRichTextPopulatorCommon<UiDataStorageNodeText>;
extern template class UiRichTextPopulatorCommon<UiDataStorageNodeRawText>;

class UiTextPopulator : public UiEngineTextPopulatorCommon<UiDataStorageNodeText> {};
class UiRawTextPopulator : public UiEngineTextPopulatorCommon<UiDataStorageNodeRawText> {};
class UiRichTextPopulator : public UiRichTextPopulatorCommon<UiDataStorageNodeText> {};
class UiRawRichTextPopulator : public UiRichTextPopulatorCommon<UiDataStorageNodeRawText> {};

/// Types a localised text letter by letter, in game time.
class UiTypewriteTextPopulator : public UiTextPopulator {
public:
    static void Describe(Engine::Type<UiTypewriteTextPopulator>& type);

protected:
    void SetText(const std::string& newText) override;

private:
    Routine Reveal();

    float letterPause = 0;
    std::optional<AnimationTypewrite> typewrite;
    RoutineHandle revealing;
};

/// Shows a localised text in the world, unstyled.
class Ui3dTextPopulator : public UiNodePopulator<UiDataStorageNodeText> {
public:
    static void Describe(Engine::Type<Ui3dTextPopulator>& type);

protected:
    bool Setup() override;
    void Refresh() override;

private:
    Ref<Engine::WorldText> textMesh;
    LocalisationValue textValue;
};

}  // namespace Halvix
