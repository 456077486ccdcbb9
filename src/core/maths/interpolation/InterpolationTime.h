#pragma once

#include <concepts>
#include <string>

#include "core/time/MonotonicTime.h"

namespace Halvix {

/// A place between two times: 0 at the start and 1 at the end, not clamped.
template <class T>
concept INormalisedTime = requires(const T& time) {
    { time.NormalisedValue() } -> std::convertible_to<float>;
};

/// A moment that samples can be ordered and interpolated by.
template <class T>
concept IInterpolationTime = std::totally_ordered<T> &&
    requires(const T& start, const T& end, const T& current) {
    { start.CreateNormalisedTime(end, current) } -> INormalisedTime;
};

/// A normalised time that has already been worked out.
class ConstantNormalisedTime {
public:
    explicit ConstantNormalisedTime(float normalisedValue) : normalisedValue(normalisedValue) {}

    float NormalisedValue() const { return normalisedValue; }

private:
    float normalisedValue;
};

/// A moment on the monotonic clock.
class MonotonicInterpolationTime {
public:
    explicit MonotonicInterpolationTime(MonotonicTime initialTime) : monotonicTime(initialTime) {}

    /// With this as the start. A span of no length counts as finished.
    ConstantNormalisedTime CreateNormalisedTime(const MonotonicInterpolationTime& endTime,
                                                const MonotonicInterpolationTime& currentTime) const;

    Engine::TimeSpan TimeSince(const MonotonicInterpolationTime& startTime) const {
        return monotonicTime - startTime.monotonicTime;
    }
    MonotonicInterpolationTime Add(Engine::TimeSpan duration) const {
        return MonotonicInterpolationTime(monotonicTime.Add(duration));
    }
    std::string ToString() const { return monotonicTime.ToString(); }

    auto operator<=>(const MonotonicInterpolationTime&) const = default;

private:
    MonotonicTime monotonicTime;
};

/// Where one moment on the monotonic clock lies between two others.
class NormalisedMonotonicTime {
public:
    /// Throws ArgumentError unless the start is before the end.
    NormalisedMonotonicTime(MonotonicInterpolationTime startTime, MonotonicInterpolationTime currentTime,
                            MonotonicInterpolationTime endTime);

    float NormalisedValue() const;
    std::string ToString() const;

private:
    MonotonicInterpolationTime startTime;
    MonotonicInterpolationTime currentTime;
    MonotonicInterpolationTime endTime;
};

}  // namespace Halvix
