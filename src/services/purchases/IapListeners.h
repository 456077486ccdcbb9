#pragma once

#include <optional>

#include "services/purchases/IapManager.h"

namespace Halvix {

/// Brings the store's answers to the manager. Each kind of store has its own subclass.
class IapManager::Listener : public Platform::StoreListener, public IDebugLogType {
public:
    explicit Listener(Ref<IapManager> manager) : manager(std::move(manager)) {}

    /// True until the store's initialisation has ended, either way.
    bool Busy() const { return busy; }

    void OnInitialized() override;
    void OnInitializeFailed(Platform::InitialisationFailureReason reason) override;
    Platform::PurchaseProcessingResult ProcessPurchase(const Product& product) override;
    void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) override;

    virtual void RestorePurchases(std::function<void(bool)> onComplete) = 0;
    /// A purchase that has no payload is dropped.
    virtual std::optional<std::string> GetPayload(const Product& product) const = 0;

protected:
    const Ref<IapManager> manager;
    bool busy = true;
};

/// For a store that tells the game what it owns at every start, and so has nothing to restore.
class AndroidListener : public IapManager::Listener {
public:
    using Listener::Listener;

    void OnInitialized() override;
    void RestorePurchases(std::function<void(bool)> onComplete) override { onComplete(true); }
    std::optional<std::string> GetPayload(const Product& product) const override { return product.receipt; }
};

using StandAloneListener = AndroidListener;

/// For a store that restores on request, and wraps the payload in its receipt.
class AppleListener : public IapManager::Listener {
public:
    using Listener::Listener;

    void OnInitialized() override;
    void RestorePurchases(std::function<void(bool)> onComplete) override;
    std::optional<std::string> GetPayload(const Product& product) const override;

private:
    Routine ClearBusy();
};

}  // namespace Halvix
