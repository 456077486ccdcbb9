#pragma once

/// Short vibrations. They do nothing while switched off, or on a device with no vibrator.
namespace Halvix::HapticFeedback {

enum class ImpactStyle { Light, Medium, Heavy };
enum class NotificationType { Success, Warning, Error };

/// On at start.
bool Enabled();
void SetEnabled(bool enabled);
bool Available();

void ImpactVibrate(ImpactStyle style);
void NotificationVibrate(NotificationType type);
void SelectionVibrate();

}  // namespace Halvix::HapticFeedback
