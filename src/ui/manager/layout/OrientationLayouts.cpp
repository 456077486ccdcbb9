/*
 * Layout components that choose their settings by comparing the screen's width with its height.
 * The row or column group asks again each time its direction is read, so it needs no enabling to
 * follow a turn. The grid and the aspect fitter choose when they are enabled and hand the values
 * to their base, so they keep them through a turn until they are enabled again.
 */
#include "ui/manager/layout/OrientationLayouts.h"

#include "engine/window/Screen.h"

namespace Halvix {

bool ScreenIsLandscape() {
    const Engine::Screen& screen = Service<Engine::Screen>();
    return screen.Width() > screen.Height();
}

void HalvixLayoutGroup::Describe(Engine::Type<HalvixLayoutGroup>& type) {
    type.Base<LinearLayoutGroup>()
        .Field("mode", &HalvixLayoutGroup::mode)
        .Field("priority", &HalvixLayoutGroup::priority);
}

bool HalvixLayoutGroup::Vertical() const {
    switch (mode) {
        case Mode::Vertical: return true;
        case Mode::Horizontal: return false;
        // On a screen of 1080 by 1920 this is a column, and at 1920 by 1080 it becomes a row.
        case Mode::VerticalUnrotated: return !ScreenIsLandscape();
        case Mode::HorizontalUnrotated: return ScreenIsLandscape();
    }
    throw NotImplementedError("Unknown layout mode: " + EnumName(mode));
}

void HalvixGridLayoutGroup::Describe(Engine::Type<HalvixGridLayoutGroup>& type) {
    type.Base<GridLayoutGroup>()
        .Field("mode", &HalvixGridLayoutGroup::mode)
        .Field("portraitCellSize", &HalvixGridLayoutGroup::portraitCellSize)
        .Field("landscapeCellSize", &HalvixGridLayoutGroup::landscapeCellSize)
        .Field("portraitSpacing", &HalvixGridLayoutGroup::portraitSpacing)
        .Field("landscapeSpacing", &HalvixGridLayoutGroup::landscapeSpacing);
}

void HalvixGridLayoutGroup::HandleEnabled() {
    // In the default mode, the cell size and spacing already set on the base stay in force. The
    // values are set before the base is enabled, so that it starts with those for this
    // orientation.
    if (mode == Mode::Orientation) {
        SetCellSize(ScreenIsLandscape() ? landscapeCellSize : portraitCellSize);
        SetSpacing(ScreenIsLandscape() ? landscapeSpacing : portraitSpacing);
    }
    GridLayoutGroup::HandleEnabled();
}

void HalvixAspectRatioFitter::Describe(Engine::Type<HalvixAspectRatioFitter>& type) {
    type.Base<AspectFitter>()
        .Field("mode", &HalvixAspectRatioFitter::mode)
        .Field("portraitAspectRatio", &HalvixAspectRatioFitter::portraitAspectRatio)
        .Field("landscapeAspectRatio", &HalvixAspectRatioFitter::landscapeAspectRatio);
}

void HalvixAspectRatioFitter::HandleEnabled() {
    // As with the grid, the ratio must be in place before the base is enabled.
    if (mode == Mode::Orientation)
        SetAspectRatio(ScreenIsLandscape() ? landscapeAspectRatio : portraitAspectRatio);
    AspectFitter::HandleEnabled();
}

}  // namespace Halvix
