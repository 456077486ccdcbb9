#pragma once

#include "engine/ui/UiBehaviour.h"

namespace Engine {

/// Shows its object's descendants only inside its rectangle, and skips those wholly outside. It is the
/// cheaper mask, and the one for scroll views.
class RectMask final : public UiBehaviour {
public:
    static void Describe(Type<RectMask>& type) {
        type.Base<UiBehaviour>().Field("padding", &RectMask::padding);
    }

    /// In local space.
    Rect Window() const { return padding.Inside(GetRectTransform().Rectangle()); }

    void HandleEnabled() override { GetRectTransform().parts.rectMask = this; }
    void HandleDisabled() override { GetRectTransform().parts.rectMask = nullptr; }

    Edges padding;
};

/// Shows its object's descendants only where the graphic beside it is opaque.
class Mask final : public UiBehaviour {
public:
    static void Describe(Type<Mask>& type) {
        type.Base<UiBehaviour>().Field("showGraphic", &Mask::showGraphic);
    }

    void HandleEnabled() override { GetRectTransform().parts.mask = this; }
    void HandleDisabled() override { GetRectTransform().parts.mask = nullptr; }

    bool showGraphic = true;
};

}  // namespace Engine
