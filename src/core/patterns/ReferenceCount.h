#pragma once

#include <utility>

#include "core/collections/IReferenceCount.h"
#include "engine/object/Errors.h"

namespace Halvix {

/// Counts the users of a value. Its owner decides what a count of 0 means.
template <class TData>
class ReferenceCount final : public IReferenceCount {
public:
    explicit ReferenceCount(TData data) : data(std::move(data)) {}

    const TData& Data() const { return data; }
    int GetReferenceCount() const override { return referenceCount; }

    void Acquire() override { ++referenceCount; }
    void Release() override {
        if (referenceCount == 0)
            throw Engine::InvalidOperationError("Reference count is already 0, cannot release any more.");
        --referenceCount;
    }

private:
    TData data;
    int referenceCount = 0;
};

}  // namespace Halvix
