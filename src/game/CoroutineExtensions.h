/*
 * Routines that put off an action, one until the next frame and the other by a delay.
 */
#pragma once

#include <functional>

#include "core/Vocabulary.h"

namespace Halvix::Bowling {

// The action is taken by value, so the routine keeps its own copy while it waits.
inline Routine ActNextUpdate(std::function<void()> action) {
    co_await NextFrame();
    action();
}

inline Routine ActAfterDelay(std::function<void()> action, float delay) {
    co_await Seconds(delay);
    action();
}

}  // namespace Halvix::Bowling
