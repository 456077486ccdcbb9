/*
 * Counts the walks under way and has the derived collection apply its queued changes only while
 * that count is zero.
 */
#include "core/collections/DeferredCollection.h"

#include "engine/object/Errors.h"

namespace Halvix {

void DeferredCollection::Acquire() {
    // A copy made during a walk starts at count 0 with changes still queued; they are applied
    // here, before the count rises.
    ApplyUnlessAcquired();
    ++referenceCount;
}

void DeferredCollection::Release() {
    if (referenceCount == 0) throw Engine::InvalidOperationError("More release calls than acquisitions.");
    --referenceCount;
    ApplyUnlessAcquired();
}

void DeferredCollection::ApplyUnlessAcquired() {
    if (referenceCount == 0) ApplyPendingChanges();
}

void DeferredCollection::RequireFreeToClear() const {
    if (referenceCount > 0) {
        throw Engine::InvalidOperationError("Cannot clear a deferred list whilst it is being referenced.");
    }
}

}  // namespace Halvix
