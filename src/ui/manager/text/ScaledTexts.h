#pragma once

#include "engine/text/widgets/PlainText.h"
#include "ui/manager/layout/ReferenceScaled.h"
#include "ui/manager/text/HalvixRichText.h"

namespace Halvix {

/// A plain text whose size follows a reference rectangle.
class ScaledText : public Engine::PlainText, public ReferenceScaled {
public:
    static void Describe(Engine::Type<ScaledText>& type);

    int TargetFontSize() const { return targetFontSize; }
    void SetTargetFontSize(int value) { Change(targetFontSize, value); }

    void Measure(Engine::Axis axis) override;

private:
    int targetFontSize = 0;
};

/// A rich text whose size, or range of sizes, follows a reference rectangle. A target that is left out is
/// the authored size.
class ScaledRichText : public HalvixRichText, public ReferenceScaled {
public:
    static void Describe(Engine::Type<ScaledRichText>& type);

    float TargetFontSize() const { return targetFontSize; }
    void SetTargetFontSize(float value) { Change(targetFontSize, value); }

    void HandleLoaded() override;

protected:
    void HandleBeforeGeometry() override;

private:
    float targetFontSize = 0;
    float targetFontMinimumSize = 0;
    float targetFontMaximumSize = 0;
};

}  // namespace Halvix
