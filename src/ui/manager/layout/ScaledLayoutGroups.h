#pragma once

#include "ui/manager/layout/OrientationLayouts.h"
#include "ui/manager/layout/ReferenceScaled.h"

namespace Halvix {

/// A row or a column whose spacing follows a reference rectangle. Its padding does not.
template <class Group>
class ScaledSpacingGroup : public Group, public ReferenceScaled {
public:
    static void Describe(Engine::Type<ScaledSpacingGroup>& type) {
        DescribeScale(type.template Base<Group>())
            .Field("unscaledSpacing", &ScaledSpacingGroup::unscaledSpacing);
    }

    void Measure(Engine::Axis axis) override {
        if (axis == Engine::AxisX) this->SetSpacing(unscaledSpacing * Scale());
        Group::Measure(axis);
    }

private:
    float unscaledSpacing = 0;
};

class ScaledHorizontalLayoutGroup : public ScaledSpacingGroup<Engine::HorizontalLayoutGroup> {};
class ScaledVerticalLayoutGroup : public ScaledSpacingGroup<Engine::VerticalLayoutGroup> {};

/// A HalvixLayoutGroup whose spacing and padding follow a reference rectangle.
class ScaledHalvixLayoutGroup : public HalvixLayoutGroup, public ReferenceScaled {
public:
    static void Describe(Engine::Type<ScaledHalvixLayoutGroup>& type);

    void Measure(Engine::Axis axis) override;

private:
    float unscaledSpacing = 0;
    Engine::Edges unscaledPadding;
};

/// A grid whose cells and spacing follow a reference rectangle.
class ScaledGridLayoutGroup : public Engine::GridLayoutGroup, public ReferenceScaled {
public:
    static void Describe(Engine::Type<ScaledGridLayoutGroup>& type);

    void Measure(Engine::Axis axis) override;

private:
    Vector2 unscaledCellSize{100, 100};
    Vector2 unscaledSpacing;
};

}  // namespace Halvix
