/*
 * Derives font sizes from unscaled targets and the current reference scale, the plain text while
 * measuring and the rich text before its geometry. As the targets stay unscaled, repeated passes
 * do not compound.
 */
#include "ui/manager/text/ScaledTexts.h"

namespace Halvix {

void ScaledText::Describe(Engine::Type<ScaledText>& type) {
    DescribeScale(type.Base<PlainText>()).Field("targetFontSize", &ScaledText::targetFontSize);
}

void ScaledText::Measure(Engine::Axis axis) {
    PlainText::Measure(axis);
    SetFontSize(Maths::Saturate<int>(static_cast<float>(targetFontSize) * Scale()));
}

void ScaledRichText::Describe(Engine::Type<ScaledRichText>& type) {
    DescribeScale(type.Base<HalvixRichText>())
        .Field("targetFontSize", &ScaledRichText::targetFontSize)
        .Field("targetFontMinimumSize", &ScaledRichText::targetFontMinimumSize)
        .Field("targetFontMaximumSize", &ScaledRichText::targetFontMaximumSize);
}

void ScaledRichText::HandleLoaded() {
    HalvixRichText::HandleLoaded();
    // Zero means left out. The authored size is stored as the target because later scaling
    // overwrites the widget's own.
    if (targetFontSize == 0) targetFontSize = FontSize();
    if (targetFontMinimumSize == 0) targetFontMinimumSize = AutoSizeMinimum();
    if (targetFontMaximumSize == 0) targetFontMaximumSize = AutoSizeMaximum();
}

void ScaledRichText::HandleBeforeGeometry() {
    if (AutoSize()) {
        // Limits are rounded to whole sizes, with halves going to the even one by default: 18 at a
        // scale of 1.25 is 22.5 and becomes 22.
        SetAutoSizeMinimum(std::nearbyint(targetFontMinimumSize * Scale()));
        SetAutoSizeMaximum(std::nearbyint(targetFontMaximumSize * Scale()));
    } else {
        SetFontSize(targetFontSize * Scale());
    }
}

}  // namespace Halvix
