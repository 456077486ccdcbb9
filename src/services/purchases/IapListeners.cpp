/*
 * Translates the store's callbacks into calls on the IapManager. A purchase with a payload becomes
 * a receipt, which goes to the operation waiting for that product id or else into the manager's
 * replay set. The subclasses differ in how they read the payload, how they restore and when they
 * stop being busy.
 */
#include "services/purchases/IapListeners.h"

#include "data/json/JsonHelper.h"

namespace Halvix {
namespace {

struct WrappedReceipt {
    static void Describe(Engine::Type<WrappedReceipt>& type) {
        type.Field("payload", &WrappedReceipt::payload);
    }

    std::string payload;
};

}  // namespace

using Platform::PurchaseProcessingResult;

void IapManager::Listener::OnInitialized() {
    // Set first, so that the controller is in place when the manager hears of the success.
    manager->storeController = &Service<Platform::Purchasing>();
    manager->OnInitialisationSuccessful();
}

void IapManager::Listener::OnInitializeFailed(Platform::InitialisationFailureReason) {
    manager->OnInitialisationFailure();
    busy = false;
}

PurchaseProcessingResult IapManager::Listener::ProcessPurchase(const Product& product) {
    const std::optional<std::string> payload = GetPayload(product);
    if (!payload) return PurchaseProcessingResult::Complete;

    const auto receipt = New<Receipt>(manager, product, *payload, manager->restoring);
    // The operation leaves the map before it is called, so it is called once at most and its
    // callback may start a new purchase of the same product.
    if (const auto operation = manager->purchaseOperationMap.extract(product.definition.id)) {
        operation.mapped().onSuccess(receipt);
    } else {
        manager->ReplayProcessReceipt(receipt);
    }
    // The purchase stays open with the store until it is confirmed through ConfirmPurchase().
    return PurchaseProcessingResult::Pending;
}

void IapManager::Listener::OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) {
    // A failure that nobody is waiting for says nothing about the store as a whole.
    if (const auto operation = manager->purchaseOperationMap.extract(product.definition.id)) {
        operation.mapped().onFailed(product, reason);
    }
}

void AndroidListener::OnInitialized() {
    Listener::OnInitialized();
    busy = false;
}

void AppleListener::OnInitialized() {
    Listener::OnInitialized();
    manager->BeginRoutine(ClearBusy());
}

Routine AppleListener::ClearBusy() {
    // Keeps Ready() false for one more frame, so purchases that arrive right after initialisation
    // can enter the replay set first.
    co_await NextFrame();
    busy = false;
}

void AppleListener::RestorePurchases(std::function<void(bool)> onComplete) {
    Service<Platform::Purchasing>().RestoreTransactions(std::move(onComplete));
}

std::optional<std::string> AppleListener::GetPayload(const Product& product) const {
    std::string payload = JsonHelper::DeserialiseObject<WrappedReceipt>(product.receipt).payload;
    if (payload.empty()) return std::nullopt;
    return payload;
}

}  // namespace Halvix
