#pragma once

#include "core/Vocabulary.h"
#include "engine/ui/layout/LayoutElement.h"

namespace Halvix {

/// A layout element that is as large as the largest of its active children, so that a container wraps content
/// that changes. It can cap its size, and ease towards a new one.
class EncapsulatingLayoutElement : public Engine::LayoutElement {
public:
    static void Describe(Engine::Type<EncapsulatingLayoutElement>& type);

    /// Looks at the children now, and not at the late frame; if asked, after laying them out.
    void ForceRefresh(bool forceLayoutRebuild);

    void Measure(Engine::Axis axis) override;
    float MinSize(Engine::Axis axis) const override;
    float PreferredSize(Engine::Axis axis) const override;

    void HandleEnabled() override;
    void HandleChildrenChanged() override { dirty = true; }
    void HandleLateFrame() override;

private:
    struct Sizes {
        bool operator==(const Sizes&) const = default;

        Vector2 min;
        Vector2 preferred;
    };
    struct Eased {
        float current = 0;
        float target = 0;
    };

    bool SmoothResize() const { return smoothResizeDuration > 0; }
    bool ActiveChildrenChanged() const;
    Sizes LargestSizes() const;
    void Refresh();
    float Smooth(Eased& eased, float size) const;

    float maximumWidth = -1;  ///< 0 or less for no cap.
    float maximumHeight = -1;
    float smoothResizeDuration = 0;

    std::vector<Ref<Transform>> childSet;
    std::vector<Ref<Engine::Component>> childLayoutElementSet;
    Sizes largest;
    bool dirty = false;
    bool forceRebuild = false;

    // Easing starts when a layout reads a size that is new.
    mutable std::array<Eased, 2> easedMin;
    mutable std::array<Eased, 2> easedPreferred;
    mutable float smoothTimer = 0;
    mutable bool smooth = false;
};

}  // namespace Halvix
