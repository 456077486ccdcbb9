#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/object/Object.h"
#include "engine/object/Ref.h"
#include "platform/purchasing/Product.h"

namespace Platform {

/// Which store to buy from, on a device that may have more than one.
enum class StoreFront { Standard, Alternative };

/// `Pending` keeps the purchase open until it is confirmed.
enum class PurchaseProcessingResult { Complete, Pending };

/// Receives the store's answers, on the main thread and never from inside a call to the store.
class StoreListener : public Engine::Object {
public:
    virtual void OnInitializeFailed(InitialisationFailureReason reason) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const Product& product) = 0;
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
    virtual void OnInitialized() = 0;
};

/// The store's in-app purchasing service. A purchase that was paid for and not confirmed is delivered again
/// after the next initialisation.
class Purchasing {
public:
    virtual ~Purchasing() = default;

    /// The listener takes the place of any earlier one.
    virtual void Initialise(StoreFront front, const std::vector<ProductDefinition>& catalogue,
                            Engine::Ref<StoreListener> listener) = 0;
    /// The listener hears nothing more.
    virtual void Disconnect(const StoreListener& listener) = 0;

    virtual const ProductCollection& Products() const = 0;
    virtual void InitiatePurchase(const std::string& id) = 0;
    virtual void ConfirmPendingPurchase(const std::string& id) = 0;
    /// Delivers the owned products again, then answers.
    virtual void RestoreTransactions(std::function<void(bool success)> onComplete) = 0;
};

}  // namespace Platform
