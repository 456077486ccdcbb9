#pragma once

#include "core/execution/IHandle.h"
#include "core/time/MonotonicTime.h"
#include "engine/object/Event.h"

namespace Halvix {

enum class TimerState { Updating, Restarting, Finished };

class ITimer : public IHandle {
public:
    virtual MonotonicTime ExpiryTime() const = 0;
    virtual Engine::TimeSpan Duration() const = 0;
    /// Negative once it has expired.
    virtual Engine::TimeSpan TimeRemaining() const = 0;
};

/// A timer keeps its times and tells its subscribers, but does not run by itself: a scheduler starts it and
/// reports each expiry through the Manipulator.
class BaseTimer : public ITimer {
public:
    struct Manipulator {
        static void StartTimer(BaseTimer& timer) { timer.Start(); }
        static TimerState HandleTimerExpiry(BaseTimer& timer) { return timer.HandleExpiry(); }
    };

    MonotonicTime StartTime() const { return startTime; }
    MonotonicTime ExpiryTime() const override { return expiryTime; }
    Engine::TimeSpan Duration() const final { return duration; }
    Engine::TimeSpan TimeRemaining() const override { return expiryTime - MonotonicTime::Now(); }
    /// How much of the period has passed: never below 0, and above 1 after the expiry.
    float NormalizedTime() const;
    std::string ToString() const;

protected:
    explicit BaseTimer(Engine::TimeSpan duration) : duration(duration) {}

    virtual void Start() { BeginPeriod(MonotonicTime::Now()); }
    virtual TimerState HandleExpiry() = 0;
    /// The next period begins at the last expiry, so that late reports cause no drift.
    TimerState Restart();

private:
    void BeginPeriod(MonotonicTime start);

    MonotonicTime startTime;
    MonotonicTime expiryTime;
    Engine::TimeSpan duration;
};

/// Gives a timer events that pass its own type.
template <class T>
class TimerOf : public BaseTimer {
public:
    using Callback = std::function<void(T&)>;

    Engine::Event<T&> onExpiry;
    Engine::Event<T&> onCancel;

    explicit TimerOf(Engine::TimeSpan duration, Callback expiry = {}, Callback cancel = {})
        : BaseTimer(duration) {
        if (expiry) onExpiry.Add(std::move(expiry));
        if (cancel) onCancel.Add(std::move(cancel));
    }

    /// Only tells the subscribers. Stopping the schedule is the scheduler's business.
    bool Cancel() override {
        onCancel(static_cast<T&>(*this));
        return true;
    }

protected:
    TimerState HandleExpiry() override {
        onExpiry(static_cast<T&>(*this));
        return TimerState::Finished;
    }
};

class OneShotTimer final : public TimerOf<OneShotTimer> {
public:
    using TimerOf::TimerOf;
};

class InfiniteRepeatTimer final : public TimerOf<InfiniteRepeatTimer> {
public:
    using TimerOf::TimerOf;

private:
    TimerState HandleExpiry() override;
};

/// Expires once more than its number of repeats, and then completes.
class FiniteRepeatTimer final : public TimerOf<FiniteRepeatTimer> {
public:
    Engine::Event<FiniteRepeatTimer&> onComplete;

    FiniteRepeatTimer(Engine::TimeSpan duration, int numRepeats, Callback expiry = {}, Callback complete = {},
                      Callback cancel = {});

    int NumRepeats() const { return numRepeats; }
    int RepeatsRemaining() const { return repeatsRemaining; }

private:
    TimerState HandleExpiry() override;

    int numRepeats;
    int repeatsRemaining;
};

/// Measures game time, from its construction, and can be paused.
class UpdateDependentTimer final : public TimerOf<UpdateDependentTimer> {
public:
    using TimerOf::TimerOf;

    MonotonicTime ExpiryTime() const override { return MonotonicTime::Now().Add(TimeRemaining()); }
    Engine::TimeSpan TimeRemaining() const override;

    bool IsPaused() const { return isPaused; }
    void PauseTimer(bool pause);

private:
    static double GameClock();

    double timeStarted = GameClock();
    double timeOnPause = 0;
    double totalTimePaused = 0;
    bool isPaused = false;
};

}  // namespace Halvix
