/*
 * Both groups here keep the sizes as authored and write scaled copies into their base group just
 * before it measures. Each measuring pass starts again from the authored values, so repeated
 * passes do not compound the scale.
 */
#include "ui/manager/layout/ScaledLayoutGroups.h"

namespace Halvix {

void ScaledHalvixLayoutGroup::Describe(Engine::Type<ScaledHalvixLayoutGroup>& type) {
    DescribeScale(type.Base<HalvixLayoutGroup>(), "scaleMode")
        .Field("unscaledSpacing", &ScaledHalvixLayoutGroup::unscaledSpacing)
        .Field("unscaledPadding", &ScaledHalvixLayoutGroup::unscaledPadding);
}

void ScaledHalvixLayoutGroup::Measure(Engine::Axis axis) {
    // The Y pass reuses what the X pass has set, so X has to be measured first.
    if (axis == Engine::AxisX) {
        // Padding is rounded to whole units while spacing is not. At a scale of 0.5, padding of 7
        // gives 3.5 and becomes 4.
        const auto scaled = [&](float side) { return std::nearbyint(side * Scale()); };
        SetSpacing(unscaledSpacing * Scale());
        SetPadding({scaled(unscaledPadding.left), scaled(unscaledPadding.bottom),
                    scaled(unscaledPadding.right), scaled(unscaledPadding.top)});
    }
    HalvixLayoutGroup::Measure(axis);
}

void ScaledGridLayoutGroup::Describe(Engine::Type<ScaledGridLayoutGroup>& type) {
    DescribeScale(type.Base<GridLayoutGroup>())
        .Field("unscaledCellSize", &ScaledGridLayoutGroup::unscaledCellSize)
        .Field("unscaledSpacing", &ScaledGridLayoutGroup::unscaledSpacing);
}

void ScaledGridLayoutGroup::Measure(Engine::Axis axis) {
    SetCellSize(unscaledCellSize * Scale());
    SetSpacing(unscaledSpacing * Scale());
    GridLayoutGroup::Measure(axis);
}

}  // namespace Halvix
