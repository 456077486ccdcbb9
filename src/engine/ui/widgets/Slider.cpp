/*
 * Turns presses and drags along a track into a number between two limits, and shows that number by
 * moving anchors. A pointer position becomes a share of the track, then a value, which SetValue
 * clamps, stores, shows and announces, in that order. A new limit sends the current value down the
 * same path.
 */
#include "engine/ui/widgets/Slider.h"

#include "engine/ui/graphics/Image.h"

namespace Engine {
namespace {

void Anchor(RectTransform& rect, Axis axis, float from, float to) {
    Vector2 min = rect.AnchorMin(), max = rect.AnchorMax();
    min[axis] = from;
    max[axis] = to;
    rect.SetAnchors(min, max);
}

}  // namespace

void Slider::Describe(Type<Slider>& type) {
    type.Base<Selectable>()
        .Field("fill", &Slider::fill)
        .Field("handle", &Slider::handle)
        .Field("direction", &Slider::direction)
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Property("value", &Slider::Value,
                  [](Slider& slider, float wanted) {
                      // While it is being loaded, its limits may not be there yet.
                      if (slider.ActiveAndEnabled()) return slider.SetValue(wanted);
                      // Stored as it came, with no event; HandleLoaded puts it through Allowed
                      // later.
                      slider.value = wanted;
                  })
        .Field("wholeNumbers", &Slider::wholeNumbers);
}

bool Slider::Reversed() const {
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

float Slider::Allowed(float wanted) const {
    // Rounding comes first, so the limits have the last word. Halves go to the even number by
    // default: 2.5 gives 2, 3.5 gives 4.
    return Maths::Clamp(wholeNumbers ? std::nearbyint(wanted) : wanted, minValue, maxValue);
}

void Slider::SetValue(float wanted) {
    if (std::isnan(wanted) || !Replace(value, Allowed(wanted))) return;
    ShowValue();
    ValueChanged(value);
}

void Slider::ChangeLimit(float& member, float limit) {
    if (!Replace(member, limit)) return;
    // Crossed limits are on their way to a new range, one at a time.
    if (minValue <= maxValue) SetValue(value);
    // SetValue shows nothing when the value stays the same, yet its place moves: 5 is halfway
    // along 0 to 10 but a quarter along 0 to 20.
    ShowValue();
}

void Slider::ShowValue() const {
    const float share = NormalisedValue();
    // From right to left, a share of 0.25 puts the handle at 0.75 and the fill from 0.75 to 1.
    const float point = Reversed() ? 1 - share : share;
    if (handle) Anchor(*handle, TravelAxis(), point, point);
    if (!fill) return;
    const Ref<Image> image = fill->GetComponent<Image>();
    if (image && image->GetImageType() == ImageType::Filled) return image->SetFillAmount(share);
    Anchor(*fill, TravelAxis(), Reversed() ? point : 0, Reversed() ? 1 : point);
}

void Slider::HandleEnabled() {
    Selectable::HandleEnabled();
    ShowValue();
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    const auto onHandle =
        handle ? handle->ScreenToLocal(event.position, event.pressHit.camera) : std::nullopt;
    const bool grabbed = onHandle && handle->Rectangle().Contains(*onHandle);
    // How far the grab is from the handle's anchor. OnDrag takes it off again, so the anchor stays
    // under the same part of the handle.
    grabOffset = grabbed ? ((*onHandle) + handle->AnchoredPosition())[TravelAxis()] : 0;
    if (!grabbed) OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    const Ref<RectTransform>& part = handle ? handle : fill;
    const RectTransform* track = part ? part->ParentRect() : &GetRectTransform();
    if (!track || !Accepts(event)) return;
    const auto local = track->ScreenToLocal(event.position, event.pressHit.camera);
    if (!local) return;
    const Axis axis = TravelAxis();
    const Rect& span = track->Rectangle();
    // On a track from -50 to 50, a point at 30 with an offset of 5 gives 0.75: 7.5 in a range of 0
    // to 10, or 2.5 when reversed.
    const float share = Maths::InverseLerp(span.Min()[axis], span.Max()[axis], (*local)[axis] - grabOffset);
    SetValue(Maths::Lerp(minValue, maxValue, Reversed() ? 1 - share : share));
}

}  // namespace Engine
