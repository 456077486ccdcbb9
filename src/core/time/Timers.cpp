/*
 * Works out when timers expire and what follows. HandleExpiry raises the events and returns
 * whether a new period has begun or the timer is finished. UpdateDependentTimer replaces the
 * steady clock with game time less its pauses.
 */
#include "core/time/Timers.h"

#include <fmt/format.h>

#include "engine/object/Time.h"

namespace Halvix {

float BaseTimer::NormalizedTime() const {
    // TimeRemaining is virtual, so this holds for game-time timers too. With 4 s left of 10 s it
    // gives 0.6.
    const double elapsed = duration.TotalMilliseconds() - TimeRemaining().TotalMilliseconds();
    return elapsed > 0 ? static_cast<float>(elapsed / duration.TotalMilliseconds()) : 0;
}

std::string BaseTimer::ToString() const {
    return fmt::format("[{}: expiryTime={}, duration={}, timeRemaining={}]",
                       Engine::ShortNameOf(typeid(*this)), ExpiryTime().ToString(), duration.ToString(),
                       TimeRemaining().ToString());
}

TimerState BaseTimer::Restart() {
    // Due at 10 s but reported at 12 s, a 5 s timer next expires at 15 s.
    BeginPeriod(expiryTime);
    return TimerState::Restarting;
}

void BaseTimer::BeginPeriod(MonotonicTime start) {
    startTime = start;
    expiryTime = start.Add(duration);
}

TimerState InfiniteRepeatTimer::HandleExpiry() {
    onExpiry(*this);
    return Restart();
}

FiniteRepeatTimer::FiniteRepeatTimer(Engine::TimeSpan duration, int numRepeats, Callback expiry,
                                     Callback complete, Callback cancel)
    : TimerOf(duration, std::move(expiry), std::move(cancel)),
      numRepeats(numRepeats),
      repeatsRemaining(numRepeats) {
    if (complete) onComplete.Add(std::move(complete));
}

TimerState FiniteRepeatTimer::HandleExpiry() {
    onExpiry(*this);
    // With two repeats the counter goes 2, 1, 0, so onExpiry is raised three times before
    // completion.
    if (repeatsRemaining <= 0) {
        onComplete(*this);
        return TimerState::Finished;
    }
    --repeatsRemaining;
    return Restart();
}

Engine::TimeSpan UpdateDependentTimer::TimeRemaining() const {
    const double now = isPaused ? timeOnPause : GameClock();
    // Started at 100 s for 10 s and paused from 104 to 109, it has 100 + 5 + 10 - 110 = 5 s left
    // at 110.
    return Engine::TimeSpan::FromSeconds(timeStarted + totalTimePaused + Duration().TotalSeconds() - now);
}

void UpdateDependentTimer::PauseTimer(bool pause) {
    // A repeated pause must not move timeOnPause, or the time already paused would be lost.
    if (pause == std::exchange(isPaused, pause)) return;
    if (pause) {
        timeOnPause = GameClock();
    } else {
        totalTimePaused += GameClock() - timeOnPause;
    }
}

double UpdateDependentTimer::GameClock() {
    return Engine::Service<Engine::Time>().GameTime();
}

}  // namespace Halvix
