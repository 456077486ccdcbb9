/*
 * Keeps moments of steady time as engine time spans, so that differences and comparisons work on
 * spans and not on floating-point seconds. Now takes the steady clock's seconds, carried in a
 * UnixTime, and converts them once. The synchronisation class adds one stored offset to that local
 * time and offers the result through its interface.
 */
#pragma once

#include "core/time/SteadyTime.h"

namespace Halvix {

/// A moment of steady time, with exact arithmetic.
class MonotonicTime {
public:
    MonotonicTime() = default;

    static MonotonicTime Now() { return FromUnix(SteadyTime::UnixNow()); }
    static MonotonicTime FromUnix(UnixTime time) {
        return MonotonicTime(Engine::TimeSpan::FromSeconds(time.TotalSeconds()));
    }
    static MonotonicTime FromTicks(std::int64_t ticks) { return MonotonicTime(Engine::TimeSpan(ticks)); }
    static Engine::TimeSpan TimeUntilNow(MonotonicTime since) { return Now() - since; }

    UnixTime ToUnix() const { return UnixTime::FromSeconds(timespan.TotalSeconds()); }
    std::int64_t Ticks() const { return timespan.Ticks(); }
    std::string ToString() const { return timespan.ToString(); }

    MonotonicTime Add(Engine::TimeSpan span) const { return MonotonicTime(timespan + span); }
    MonotonicTime Subtract(Engine::TimeSpan span) const { return MonotonicTime(timespan - span); }
    Engine::TimeSpan TimeSince(MonotonicTime since) const { return timespan - since.timespan; }
    Engine::TimeSpan operator-(MonotonicTime since) const { return TimeSince(since); }
    auto operator<=>(const MonotonicTime&) const = default;

private:
    explicit MonotonicTime(Engine::TimeSpan timespan) : timespan(timespan) {}

    Engine::TimeSpan timespan;
};

/// A clock that follows some reference.
class IMonotonicTimeSynchronisation {
public:
    virtual ~IMonotonicTimeSynchronisation() = default;

    virtual MonotonicTime SynchronisedMonotonicNow() const = 0;
};

/// Local monotonic time, moved by an offset.
class MonotonicTimeSynchronisation final : public IMonotonicTimeSynchronisation {
public:
    // Each call replaces the offset, because it is measured against the unshifted clock. With
    // local time at 100 s and syncTime at 130 s it becomes 30 s, so local 105 s then reads as 135
    // s.
    void ResynchroniseMonotonicNow(MonotonicTime syncTime) {
        synchronisedTimeDifference = syncTime - MonotonicTime::Now();
    }
    // The qualified name picks the local clock; a bare Now() would call this method again without
    // end.
    MonotonicTime Now() const { return MonotonicTime::Now().Add(synchronisedTimeDifference); }
    MonotonicTime SynchronisedMonotonicNow() const override { return Now(); }

private:
    Engine::TimeSpan synchronisedTimeDifference;
};

}  // namespace Halvix
