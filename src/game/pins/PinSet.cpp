/*
 * Remembers where a group of pins stands, counts the fallen ones, and raises or sinks them all by
 * moving its own object. Reset starts the rise and returns without waiting for it, while Hide
 * reports the end of the sinking through its callback.
 */
#include "game/pins/PinSet.h"

#include <algorithm>

#include "engine/animation/Tween.h"
#include "game/pins/Pin.h"

namespace Halvix::Bowling {

namespace {

constexpr Vector3 hidden(0, -0.6f, 0);
constexpr float moveSeconds = 0.5f;

}  // namespace

void PinSet::Describe(Engine::Type<PinSet>& type) {
    type.Base<Component>().Field("alwaysActive", &PinSet::alwaysActive);
}

void PinSet::HandleCreated() {
    pins = GetComponentsInChildren<Pin>(Engine::Search::All);
    // In the same order as pins, since Reset pairs the two by index.
    for (const Ref<Pin>& pin : pins) initialPositions.push_back(pin->GetTransform()->LocalPosition());
}

int PinSet::KnockedDownPins() const {
    return static_cast<int>(
        std::ranges::count_if(pins, [](const Ref<Pin>& pin) { return pin->KnockedDown(); }));
}

void PinSet::Reset() {
    for (std::size_t i = 0; i < pins.size(); ++i) {
        Pin& pin = *pins[i];
        pin.ClearPlay();
        pin.GetTransform()->SetLocalPosition(initialPositions[i]);
        pin.GetTransform()->SetLocalRotation(Quaternion::Identity());
        // Arms the pins of an always active set, and leaves other pins' flags as they were.
        pin.active |= alwaysActive;
    }
    GetTransform()->SetLocalPosition(hidden);
    Engine::Tween::LocalMove(GetTransform(), Vector3::Zero(), moveSeconds);
}

void PinSet::Hide(std::function<void()> onComplete) {
    // Made rigid first, so that no pin tumbles as the set sinks.
    for (const Ref<Pin>& pin : pins) pin->ClearPlay();
    Engine::Tween::LocalMove(GetTransform(), hidden, moveSeconds).OnComplete(std::move(onComplete));
}

}  // namespace Halvix::Bowling
