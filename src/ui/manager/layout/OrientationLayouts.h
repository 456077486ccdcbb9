#pragma once

#include "core/Vocabulary.h"
#include "engine/ui/layout/Fitters.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/LinearLayoutGroup.h"

namespace Halvix {

/// A row or a column, which can change from one to the other when the screen turns.
class HalvixLayoutGroup : public Engine::LinearLayoutGroup {
public:
    /// The last two hold in portrait, and are the other way round in landscape.
    enum class Mode { Vertical, Horizontal, VerticalUnrotated, HorizontalUnrotated };

    static void Describe(Engine::Type<HalvixLayoutGroup>& type);

    bool Vertical() const override;
    int LayoutPriority() const override { return priority; }

private:
    Mode mode = Mode::Vertical;
    int priority = 0;
};

/// A grid that can take its cell size and spacing by the screen's orientation, each time that it is enabled.
class HalvixGridLayoutGroup : public Engine::GridLayoutGroup {
public:
    enum class Mode { Default, Orientation };

    static void Describe(Engine::Type<HalvixGridLayoutGroup>& type);

    void HandleEnabled() override;

private:
    Mode mode = Mode::Default;
    Vector2 portraitCellSize{100, 100};
    Vector2 landscapeCellSize{100, 100};
    Vector2 portraitSpacing;
    Vector2 landscapeSpacing;
};

/// A fitter that can take its ratio by the screen's orientation, each time that it is enabled.
class HalvixAspectRatioFitter : public Engine::AspectFitter {
public:
    enum class Mode { Default, Orientation };

    static void Describe(Engine::Type<HalvixAspectRatioFitter>& type);

    void HandleEnabled() override;

private:
    Mode mode = Mode::Default;
    float portraitAspectRatio = 1;
    float landscapeAspectRatio = 1;
};

/// A square screen is portrait.
bool ScreenIsLandscape();

}  // namespace Halvix
