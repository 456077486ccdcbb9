/*
 * Turns impacts, notifications and selections into vibrations of different lengths. Each request
 * checks the shared switch and then the device, and only after both does it use the vibrator.
 */
#include "services/device/HapticFeedback.h"

#include <array>

#include "engine/object/Runtime.h"
#include "platform/device/Vibrator.h"

namespace Halvix::HapticFeedback {
namespace {

using Engine::Service;
using Platform::Vibrator;

struct HapticSwitch {
    bool enabled = true;
};

/// 0, 1 or 2: both enumerations have three members, each stronger than the last.
template <class Enumeration>
int StrengthOf(Enumeration member) {
    const int strength = static_cast<int>(member);
    // A value cast from outside the enumeration, such as 3, ends here before a length is worked
    // out from it.
    if (strength < 0 || strength > 2) {
        throw Engine::NotImplementedError("Haptic feedback " + std::to_string(strength) +
                                          " is not implemented");
    }
    return strength;
}

}  // namespace

bool Enabled() {
    return Service<HapticSwitch>().enabled;
}

void SetEnabled(bool enabled) {
    Service<HapticSwitch>().enabled = enabled;
}

bool Available() {
    const Vibrator* vibrator = Engine::Runtime::Current().Find<Vibrator>();
    return vibrator && vibrator->Present();
}

void ImpactVibrate(ImpactStyle style) {
    // The strengths 0, 1 and 2 give lengths of 15, 20 and 25.
    if (Enabled() && Available()) Service<Vibrator>().Vibrate(15 + 5 * StrengthOf(style));
}

void NotificationVibrate(NotificationType type) {
    if (!Enabled() || !Available()) return;
    constexpr int Interval = 200;
    const int pulse = 15 + 10 * StrengthOf(type);
    // No initial wait, then a pulse, a pause and a second pulse that starts 200 after the first. A
    // Warning has strength 1, which gives {0, 25, 175, 25}.
    Service<Vibrator>().VibratePattern(std::array{0, pulse, Interval - pulse, pulse});
}

void SelectionVibrate() {
    if (Enabled() && Available()) Service<Vibrator>().Vibrate(10);
}

}  // namespace Halvix::HapticFeedback
