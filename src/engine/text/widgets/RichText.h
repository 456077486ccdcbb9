#pragma once

#include "engine/text/widgets/TextGraphic.h"

namespace Engine {

/// A text with tags, sprites and margins, which can size itself and be revealed bit by bit.
class RichText : public TextGraphic {
public:
    static void Describe(Type<RichText>& type);

    RichText() { settings.tags = true; }

    RichTextStyle GetFontStyle() const { return settings.style; }
    void SetFontStyle(RichTextStyle value) { Change(settings.style, value); }
    float FontSize() const { return settings.fontSize; }
    void SetFontSize(float value) { Change(settings.fontSize, value); }

    /// Whether the largest size in the range that fits is used instead of the font size.
    bool AutoSize() const { return settings.bestFit; }
    void SetAutoSize(bool value) { Change(settings.bestFit, value); }
    float AutoSizeMinimum() const { return settings.minimumSize; }
    void SetAutoSizeMinimum(float value) { Change(settings.minimumSize, value); }
    float AutoSizeMaximum() const { return settings.maximumSize; }
    void SetAutoSizeMaximum(float value) { Change(settings.maximumSize, value); }

    const Edges& Margins() const { return margins; }
    void SetMargins(const Edges& value) { Change(margins, value); }

    /// In UTF-16 units, not counting tags. What is hidden keeps its place.
    int MaxVisibleCharacters() const { return reveal.characters; }
    void SetMaxVisibleCharacters(int value) { Repaint(reveal.characters, value); }
    int MaxVisibleWords() const { return reveal.words; }
    void SetMaxVisibleWords(int value) { Repaint(reveal.words, value); }

    /// What <sprite index=n> shows. An index beyond them leaves a gap.
    const std::vector<Ref<Sprite>>& Sprites() const { return sprites; }
    void SetSprites(const std::vector<Ref<Sprite>>& value) { Repaint(sprites, value); }
};

}  // namespace Engine
