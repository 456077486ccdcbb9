#pragma once

#include <span>

namespace Platform {

/// The phone's vibration motor. Times are in milliseconds.
class Vibrator {
public:
    virtual ~Vibrator() = default;

    virtual bool Present() const = 0;
    virtual void Vibrate(int duration) = 0;
    /// Plays wait, vibrate, wait, vibrate... once.
    virtual void VibratePattern(std::span<const int> pattern) = 0;
};

}  // namespace Platform
