#pragma once

#include <memory>

#include "core/maths/interpolation/ErrorCorrection.h"
#include "core/maths/interpolation/Interpolator.h"
#include "engine/object/Event.h"

namespace Halvix {

/// Follows a sampled value: it remembers and announces what its interpolator last produced, and can blend
/// out the jump when new samples change the course.
template <IInterpolationTime TTime, class TData>
class Interpolation final {
public:
    using ErrorCorrection = std::unique_ptr<IInterpolatorErrorCorrection<TTime, TData>>;

    template <class TInterpolator>
    static Interpolation Create(const TTime& initialTime, const TData& initialData,
                                ErrorCorrection errorCorrection = nullptr) {
        return {std::make_unique<TInterpolator>(initialTime, initialData), std::move(errorCorrection),
                initialTime, initialData};
    }

    /// Raised by CalculateInterpolatedData, and by nothing else.
    Engine::Event<const TTime&, const TData&> OnUpdate;

    const TData& CurrentData() const { return lastCalculatedData; }

    /// Forgets the samples. A running error correction goes on.
    void Reset(const TTime& time, const TData& data) {
        lastCalculatedTime = time;
        lastCalculatedData = data;
        interpolator->Reset(time, data);
    }

    void AddDataPoint(const TTime& time, const TData& data) { interpolator->AddDataPoint(time, data); }

    /// Starts fading out the difference that samples added since make to the last value produced.
    void ResetErrorCorrection(const TTime& errorCorrectionTime) {
        if (errorCorrection)
            errorCorrection->Reset(errorCorrectionTime, lastCalculatedData,
                                   interpolator->Interpolate(lastCalculatedTime));
    }

    void CalculateInterpolatedData(const TTime& time) {
        TData data = interpolator->Interpolate(time);
        if (errorCorrection && errorCorrection->IsEnabled()) data = errorCorrection->Apply(time, data);
        lastCalculatedTime = time;
        lastCalculatedData = data;
        OnUpdate(time, data);
    }

private:
    Interpolation(std::unique_ptr<IInterpolator<TTime, TData>> interpolator, ErrorCorrection errorCorrection,
                  const TTime& time, const TData& data)
        : interpolator(std::move(interpolator)),
          errorCorrection(std::move(errorCorrection)),
          lastCalculatedTime(time),
          lastCalculatedData(data) {}

    std::unique_ptr<IInterpolator<TTime, TData>> interpolator;
    ErrorCorrection errorCorrection;
    TTime lastCalculatedTime;
    TData lastCalculatedData;
};

}  // namespace Halvix
