#pragma once

#include <algorithm>
#include <vector>

#include "core/maths/interpolation/InterpolationTime.h"
#include "engine/object/Errors.h"

namespace Halvix {

/// Gives a value for any time, from samples of it.
template <IInterpolationTime TTime, class TData>
class IInterpolator {
public:
    virtual ~IInterpolator() = default;

    virtual void Reset(const TTime& initialTime, const TData& initialData) = 0;
    virtual void AddDataPoint(const TTime& time, const TData& data) = 0;
    virtual TData Interpolate(const TTime& time) const = 0;
};

/// Keeps the newest samples in time order. Whatever the time asked for, it works from the newest two.
template <IInterpolationTime TTime, class TData>
class BaseInterpolator : public IInterpolator<TTime, TData> {
public:
    static constexpr std::size_t maxDataPoints = 3;

    struct TimeDataPair {
        TTime time;
        TData data;
    };

    BaseInterpolator(const TTime& initialTime, const TData& initialData)
        : dataToInterpolate{{initialTime, initialData}} {}

    void Reset(const TTime& initialTime, const TData& initialData) override {
        dataToInterpolate.assign(1, {initialTime, initialData});
    }

    /// A sample goes before a held one of the same time.
    void AddDataPoint(const TTime& time, const TData& data) override {
        dataToInterpolate.insert(std::ranges::lower_bound(dataToInterpolate, time, {}, &TimeDataPair::time),
                                 {time, data});
        if (dataToInterpolate.size() > maxDataPoints) RemoveFirst();
    }

    void RemoveFirst() {
        if (dataToInterpolate.empty()) Engine::ThrowBadIndex(0, 0);
        dataToInterpolate.erase(dataToInterpolate.begin());
    }

    TData Interpolate(const TTime& time) const override {
        if (dataToInterpolate.empty())
            throw Engine::OutOfRangeError("Unexpected numer of data-points for interpolation.");
        const TimeDataPair& to = dataToInterpolate.back();
        if (dataToInterpolate.size() == 1) return ExtrapolateFromSinglePoint(to, time);
        const TimeDataPair& from = dataToInterpolate[dataToInterpolate.size() - 2];
        return Blend(from.data, to.data, from.time.CreateNormalisedTime(to.time, time).NormalisedValue());
    }

protected:
    virtual TData ExtrapolateFromSinglePoint(const TimeDataPair& singlePoint,
                                             const TTime& /*currentTime*/) const {
        return singlePoint.data;
    }
    /// `t` is 0 at `from` and 1 at `to`, and may lie outside them.
    virtual TData Blend(const TData& from, const TData& to, float t) const = 0;

private:
    std::vector<TimeDataPair> dataToInterpolate;
};

}  // namespace Halvix
