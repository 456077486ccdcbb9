/*
 * Rounds the engine's seconds since boot to milliseconds: 12.3456 becomes 12.346.
 */
#include "core/time/SteadyTime.h"

#include <cmath>

#include "engine/object/Clock.h"
#include "engine/object/Runtime.h"

namespace Halvix {

double SteadyTime::Now() {
    return std::round(Engine::Service<Engine::Clock>().SinceBoot() * 1000) / 1000;
}

}  // namespace Halvix
