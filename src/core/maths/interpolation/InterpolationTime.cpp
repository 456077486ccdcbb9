/*
 * Turns moments on the monotonic clock into a fraction of a span. CreateNormalisedTime answers for
 * an empty span itself and leaves the rest to NormalisedMonotonicTime, which keeps the three
 * moments and works the fraction out on request.
 */
#include "core/maths/interpolation/InterpolationTime.h"

#include "core/time/TimeHelper.h"
#include "engine/format/Format.h"
#include "engine/object/Errors.h"

namespace Halvix {

ConstantNormalisedTime MonotonicInterpolationTime::CreateNormalisedTime(
    const MonotonicInterpolationTime& endTime, const MonotonicInterpolationTime& currentTime) const {
    // Two samples of the same time lead here, and 1 picks the one held last. Without this line the
    // constructor would throw, as it still does for a start after the end.
    if (*this == endTime) return ConstantNormalisedTime(1);
    return ConstantNormalisedTime(NormalisedMonotonicTime(*this, currentTime, endTime).NormalisedValue());
}

NormalisedMonotonicTime::NormalisedMonotonicTime(MonotonicInterpolationTime startTime,
                                                 MonotonicInterpolationTime currentTime,
                                                 MonotonicInterpolationTime endTime)
    : startTime(startTime), currentTime(currentTime), endTime(endTime) {
    if (startTime >= endTime)
        throw Engine::ArgumentError(
            "Start and end-time are identical - cannot create a normalised time from this.");
}

float NormalisedMonotonicTime::NormalisedValue() const {
    // Both spans are measured from the start: times 10, 12 and 14 give 2 out of 4, so 0.5.
    return TimeSpanExtensions::CalculateParametric(currentTime.TimeSince(startTime),
                                                   endTime.TimeSince(startTime));
}

std::string NormalisedMonotonicTime::ToString() const {
    return Engine::Format("{{startTime={0}, currentTime={1}, endTime={2}, normalisedValue={3}}}", startTime,
                          currentTime, endTime, NormalisedValue());
}

}  // namespace Halvix
