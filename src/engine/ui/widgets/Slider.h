#pragma once

#include "engine/ui/widgets/Selectable.h"

namespace Engine {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

/// A control that picks a number from a range. It anchors its fill and its handle within their parents; a
/// fill that is a filled image gets a fill amount instead.
class Slider : public Selectable, public IDragHandler {
public:
    static void Describe(Type<Slider>& type);

    /// For a change made by code too, and for one that a new range forces.
    Event<float> ValueChanged;

    float Value() const { return value; }
    /// Clamped, and rounded if the slider takes whole numbers.
    void SetValue(float wanted);
    float MinValue() const { return minValue; }
    void SetMinValue(float limit) { ChangeLimit(minValue, limit); }
    float MaxValue() const { return maxValue; }
    void SetMaxValue(float limit) { ChangeLimit(maxValue, limit); }
    float NormalisedValue() const { return Maths::InverseLerp(minValue, maxValue, value); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    bool UsesDragThreshold() const override { return false; }
    void HandleLoaded() override { value = Allowed(value); }
    void HandleEnabled() override;

private:
    Axis TravelAxis() const { return direction < SliderDirection::BottomToTop ? AxisX : AxisY; }
    bool Reversed() const;
    float Allowed(float wanted) const;
    void ChangeLimit(float& member, float limit);
    void ShowValue() const;

    Ref<RectTransform> fill;
    Ref<RectTransform> handle;
    SliderDirection direction = SliderDirection::LeftToRight;
    float minValue = 0;
    float maxValue = 1;
    float value = 0;
    bool wholeNumbers = false;
    float grabOffset = 0;  ///< So that a handle taken off-centre does not jump.
};

}  // namespace Engine
