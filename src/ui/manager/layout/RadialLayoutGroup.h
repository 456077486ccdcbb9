#pragma once

#include "core/Vocabulary.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace Halvix {

/// Turns its children about its centre, clockwise from the top. Each reaches from the centre to the edge.
class RadialLayoutGroup : public Engine::LayoutGroup {
public:
    static void Describe(Engine::Type<RadialLayoutGroup>& type);

    int ActiveChildCount() const;
    bool Complete() const { return angle >= 360; }
    /// A full circle has a gap after its last child, and an arc has none.
    int SegmentCount() const { return std::max(1, ActiveChildCount() - (Complete() ? 0 : 1)); }

    void Measure(Engine::Axis) override { Calculate(); }
    void Arrange(Engine::Axis) override {}
    void HandleEnabled() override;

private:
    void Calculate();

    float angle = 360;
    float angleOffset = 0;
    float segmentRatio = 1;  ///< A child's width, in halves of the group's.
};

}  // namespace Halvix
