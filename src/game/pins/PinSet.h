#pragma once

#include <functional>

#include "core/Vocabulary.h"

namespace Halvix::Bowling {

class Pin;

inline constexpr int StrikePins = 10;

/// The pins that stand on a deck together. Its object rests at its parent's origin, and sinks to hide them.
class PinSet : public Engine::Component {
public:
    static void Describe(Engine::Type<PinSet>& type);

    void HandleCreated() override;

    /// Empty until the set has been active.
    const std::vector<Ref<Pin>>& Pins() const { return pins; }
    int KnockedDownPins() const;
    /// Whether every pin may fall at every shot, as in the mega set.
    bool AlwaysActive() const { return alwaysActive; }

    /// Stands the pins up under the floor, and raises them.
    void Reset();
    void Hide(std::function<void()> onComplete);

private:
    bool alwaysActive = false;

    std::vector<Ref<Pin>> pins;
    std::vector<Vector3> initialPositions;
};

}  // namespace Halvix::Bowling
