/*
 * Scales the capped real frame time by timeScale for the nodes.
 */
#include "ui/binding/UiNodeHost.h"

#include "core/time/TimeHelper.h"

namespace Halvix {

float UiNodeHost::DeltaTime() const {
    return TimeHelper::CappedUnscaledDeltaTime() * timeScale;
}

}  // namespace Halvix
