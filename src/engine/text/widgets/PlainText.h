#pragma once

#include "engine/text/widgets/TextGraphic.h"

namespace Engine {

/// A text in one style and a whole-number size. Tags are off unless they are asked for.
class PlainText : public TextGraphic {
public:
    static void Describe(Type<PlainText>& type);

    FontStyle GetFontStyle() const { return static_cast<FontStyle>(settings.style); }
    void SetFontStyle(FontStyle value) { Change(settings.style, FlagsOf(value)); }
    int FontSize() const { return Maths::RoundToInt(settings.fontSize); }
    void SetFontSize(int value) { Change(settings.fontSize, value); }

    /// Whether the largest size in the range that fits is used instead of the font size.
    bool BestFit() const { return settings.bestFit; }
    void SetBestFit(bool value) { Change(settings.bestFit, value); }
    int BestFitMinimum() const { return Maths::RoundToInt(settings.minimumSize); }
    void SetBestFitMinimum(int value) { Change(settings.minimumSize, value); }
    int BestFitMaximum() const { return Maths::RoundToInt(settings.maximumSize); }
    void SetBestFitMaximum(int value) { Change(settings.maximumSize, value); }
};

}  // namespace Engine
