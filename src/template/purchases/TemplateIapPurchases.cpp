#include <algorithm>

#include "core/managers/Initialiser.h"
#include "data/localisation/LocalisationHelper.h"
#include "data/save/SaveGameManager.h"
#include "template/analytics/TemplateAnalyticsManager.h"
#include "template/localisation/TemplateDataManager.h"
#include "template/purchases/TemplateIapManager.h"

namespace Halvix::Template {

namespace {

std::string CountKey(const std::string& id) {
    return "TemplateIapManager_Consumable_" + id;
}

/// The underscore keeps it apart from the count even when the store names no currency.
std::string TotalKey(const std::string& id, const std::string& currency) {
    return CountKey(id) + "_" + currency;
}

}  // namespace

bool TemplateIapManager::PurchaseProductWithRetry(const std::string& id, Action completion,
                                                  FailedAction failure) {
    const auto succeed = [this, completion](const Ref<Receipt>& receipt) {
        CompletePurchase(receipt, completion);
    };
    const auto fail = [this, id, failure](const Product&, PurchaseFailureReason reason) {
        if (failure) failure(EnumName(reason));
        TellListeners([&](IIapListener& listener) { listener.OnPurchaseFailure(id, reason); });
    };
    return PurchaseProduct(id, Bind(this, succeed), Bind(this, fail));
}

bool TemplateIapManager::PurchaseConsumable(const std::string& id, Action finished) {
    return PurchaseProductWithRetry(id, finished, [finished](const std::string&) {
        if (finished) finished();
    });
}

bool TemplateIapManager::PurchaseNonConsumable(const std::string& iap, Action finished) {
    if (!IsNonConsumable(iap)) throw InvalidOperationError("IAP: " + iap + ": is not supported by this game");
    return PurchaseConsumable(iap, std::move(finished));
}

bool TemplateIapManager::PurchaseSlot(const std::string& iap, const char* complaint, Action completion,
                                      FailedAction failure) {
    if (iap.empty()) throw InvalidOperationError(complaint);
    return PurchaseProductWithRetry(iap, std::move(completion), std::move(failure));
}

bool TemplateIapManager::PurchaseNoAds(Action completion, FailedAction failure) {
    return PurchaseSlot(noAdsIap, "NoAds is not supported by this game", completion, failure);
}

bool TemplateIapManager::PurchaseManager(Action completion, FailedAction failure) {
    return PurchaseSlot(managerIap, "Manager IAP is not supported", completion, failure);
}

bool TemplateIapManager::PurchaseContinueSkip(Action completion, FailedAction failure) {
    return PurchaseSlot(continueSkipIap, "ContinueSkip IAP is not supported", completion, failure);
}

bool TemplateIapManager::PurchaseDoubleMoney(Action completion, FailedAction failure) {
    return PurchaseSlot(doubleMoneyIap, "DoubleMoney IAP is not supported", completion, failure);
}

void TemplateIapManager::ReplayProcessReceipt(const Ref<Receipt>& receipt) {
    IapManager::ReplayProcessReceipt(receipt);
    CompletePurchase(receipt, {});
}

void TemplateIapManager::CompletePurchase(const Ref<Receipt>& receipt, const Action& completion) {
    ConfirmPurchase(receipt);
    const std::string& id = receipt->Iap();
    if (receipt->product.availableToPurchase) {
        if (receipt->Consumable()) OnConsumablePurchased(id);
        if (IsNonConsumable(id)) OnNonConsumablePurchased(id);
        if (IsNoAdsIap(id)) OnNoAdsPurchased();
    }
    if (completion) completion();
    TellListeners([&](IIapListener& listener) { listener.OnPurchaseComplete(id); });
}

void TemplateIapManager::ConfirmPurchase(const Ref<Receipt>& receipt) {
    IapManager::ConfirmPurchase(receipt);
    if (receipt->Consumable()) {
        const std::string& id = receipt->Iap();
        const Platform::ProductMetadata& paid = receipt->product.metadata;
        GetSaveGameManager()->SetDouble(TotalKey(id, paid.currencyCode),
                                        GetConsumableTotal(id, paid.currencyCode) + paid.price.ToDouble());
        GetSaveGameManager()->SetInt(CountKey(id),
                                     Maths::Saturate<int>(GetConsumablePurchasedCount(id) + 1.0));
    }
    GetInitialiser()->GetManager<TemplateAnalyticsManager>()->LogTransaction(*receipt);
}

bool TemplateIapManager::RestorePurchases(std::function<void(bool)> onComplete) {
    return IapManager::RestorePurchases(Bind(this, [this, onComplete](bool result) {
        if (onComplete) onComplete(result);
        TellListeners([&](IIapListener& listener) { listener.OnRestorePurchasesComplete(result); });
    }));
}

std::string TemplateIapManager::GetLocalisedPrice(const std::string& id) const {
    if (const std::string price = id.empty() ? "" : GetProductCost(id); !price.empty()) return price;
    return LocalisationHelper::LocaliseKey(*GetInitialiser()->GetManager<TemplateDataManager>(), "iap",
                                           "coming_soon");
}

bool TemplateIapManager::HasPurchasedNonConsumable(const std::string& id) const {
    const auto owned = [this](const std::string& iap) { return IapManager::HasPurchasedNonConsumable(iap); };
    return owned(id) || (aliasMap.contains(id) && std::ranges::any_of(aliasMap.at(id), owned));
}

bool TemplateIapManager::HasPurchasedConsumable(const std::string& id) const {
    return GetSaveGameManager()->HasKey(CountKey(id));
}

int TemplateIapManager::GetConsumablePurchasedCount(const std::string& id) const {
    return GetSaveGameManager()->GetInt(CountKey(id));
}

double TemplateIapManager::GetConsumableTotal(const std::string& id, const std::string& currency) const {
    return GetSaveGameManager()->GetDouble(TotalKey(id, currency));
}

bool TemplateIapManager::HasPurchases() const {
    return Initialised() && std::ranges::any_of(ProductCollection(), [this](const Product& product) {
               if (product.definition.type == ProductType::NonConsumable) return product.HasReceipt();
               return product.definition.type == ProductType::Consumable &&
                      GetSaveGameManager()->HasKey(
                          TotalKey(product.definition.id, product.metadata.currencyCode));
           });
}

double TemplateIapManager::TotalPurchases() const {
    if (!Initialised()) return 0;
    std::optional<std::string> currency;
    double total = 0;
    for (const Product& product : ProductCollection()) {
        const bool consumable = product.definition.type == ProductType::Consumable;
        const bool owned = product.definition.type == ProductType::NonConsumable && product.HasReceipt();
        if (!consumable && !owned) continue;
        if (!currency) currency = product.metadata.currencyCode;
        if (product.metadata.currencyCode != *currency) continue;
        total += consumable ? GetConsumableTotal(product.definition.id, *currency)
                            : product.metadata.price.ToDouble();
    }
    return total;
}

bool TemplateIapManager::NoAdsPurchased() const {
    return NoAdsSupported() ? HasPurchasedNonConsumable(noAdsIap)
                            : configuration->noAdsOnPurchase && HasPurchases();
}

}  // namespace Halvix::Template
