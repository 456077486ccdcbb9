#pragma once

#include "ui/populators/buttons/UiInteractablePopulator.h"

namespace Engine {
class AspectFitter;
class RichText;
}  // namespace Engine

namespace Halvix {

/// An on/off switch, whose knob slides and whose fill grows. It can do without either.
class UiSwitchPopulator : public UiNodePopulator<UiDataStorageNodeSwitch, UiInteractablePopulator> {
public:
    static void Describe(Engine::Type<UiSwitchPopulator>& type);

protected:
    void Initialise() override;
    void Refresh() override;
    void Feedback() override;

private:
    Ref<Engine::RectTransform> slider;
    Ref<Engine::AspectFitter> fillFitter;
    Vector2 sliderOffset;  ///< How far the knob travels, in its own sizes.
    float fillRatio = 1;   ///< The fill's aspect ratio when on.
    float slideDuration = 0.25f;

    BooleanValue stateValue;
    Vector2 sliderPosition;
    float fillAspectRatio = 1;
    float sliderAlpha = 0;
};

/// A link, which shows its node's text.
class UiUrlButtonPopulator : public UiNodePopulator<UiDataStorageNodeUrlButton, UiInteractablePopulator> {
public:
    static void Describe(Engine::Type<UiUrlButtonPopulator>& type);

protected:
    void Initialise() override;
    void Refresh() override;
    void Feedback() override;

private:
    Ref<Engine::RichText> text;
};

}  // namespace Halvix
