#pragma once

#include "engine/ui/UiBehaviour.h"
#include "engine/ui/layout/Layout.h"

namespace Engine {

enum class ContentFit { None, Min, Preferred };

/// Gives its object the size that its own layout elements ask for.
class ContentFitter : public UiBehaviour, public ILayoutController {
public:
    static void Describe(Type<ContentFitter>& type);

    void Arrange(Axis axis) override;
    void HandleEnabled() override { RequestLayout(); }

private:
    ContentFit width = ContentFit::None;
    ContentFit height = ContentFit::None;
};

enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

/// Keeps its object's width divided by its height at one ratio.
class AspectFitter : public UiBehaviour, public ILayoutController {
public:
    static void Describe(Type<AspectFitter>& type);

    AspectMode GetAspectMode() const { return aspectMode; }
    void SetAspectMode(AspectMode value);
    float AspectRatio() const { return aspectRatio; }
    void SetAspectRatio(float value);

    void Arrange(Axis) override { Fit(); }
    void HandleEnabled() override { Fit(); }
    void HandleRectangleChanged() override { Fit(); }

private:
    void Fit();

    AspectMode aspectMode = AspectMode::None;
    float aspectRatio = 1;
    bool fitting = false;
};

}  // namespace Engine
