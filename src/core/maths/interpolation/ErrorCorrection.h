#pragma once

#include <optional>

#include "core/maths/interpolation/InterpolationTime.h"

namespace Halvix {

/// Hides the jump that new samples would cause in an interpolated value.
template <IInterpolationTime TTime, class TData>
class IInterpolatorErrorCorrection {
public:
    virtual ~IInterpolatorErrorCorrection() = default;

    virtual bool IsEnabled() const = 0;
    /// `interpolatedData` was shown for a moment for which `correctedData` is now known to be right.
    virtual void Reset(const TTime& startTime, const TData& interpolatedData, const TData& correctedData) = 0;
    virtual TData Apply(const TTime& currentTime, const TData& currentData) = 0;
};

/// Fades an error out over a span of time, and switches itself off at the end of it.
template <IInterpolationTime TTime, class TData>
class BaseInterpolatorErrorCorrection : public IInterpolatorErrorCorrection<TTime, TData> {
public:
    bool IsEnabled() const override { return span.has_value(); }

    void Reset(const TTime& startTime, const TData&, const TData&) override {
        span = Span{startTime, CalculateEndTime(startTime)};
    }

    TData Apply(const TTime& currentTime, const TData& currentData) override {
        const float t =
            span ? span->startTime.CreateNormalisedTime(span->endTime, currentTime).NormalisedValue() : 1;
        if (t < 1) return AddError(currentData, 1 - t);
        span.reset();
        return currentData;
    }

protected:
    virtual TTime CalculateEndTime(const TTime& startTime) const = 0;
    /// `share` is how much of the error is left.
    virtual TData AddError(const TData& currentData, float share) const = 0;

private:
    struct Span {
        TTime startTime;
        TTime endTime;
    };

    std::optional<Span> span;
};

}  // namespace Halvix
