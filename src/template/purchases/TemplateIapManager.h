#pragma once

#include "services/purchases/IapManager.h"
#include "template/configuration/RuntimeIapConfiguration.h"
#include "template/purchases/IIapListener.h"
#include "template/purchases/PriceExperiment.h"

namespace Halvix::Template {

/// Sells the configured products, remembers what has been bought and spent, and runs a price experiment for
/// each. An "iap" is a whole product id.
class TemplateIapManager : public IapManager {
public:
    using Experiment = PriceExperiment;
    using Trial = PriceExperiment::Trial;
    using Action = std::function<void()>;
    using FailedAction = std::function<void(const std::string& reason)>;

    // These four are raised at most once.
    Event<const Platform::ProductCollection&> OnIapInitialised;
    Event<> OnInitialised;
    Event<> OnInitialisationFailed;
    Event<> OnInitialisationDelayed;

    Event<const std::string&> OnConsumablePurchased;
    Event<const std::string&> OnNonConsumablePurchased;
    Event<> OnNoAdsPurchased;
    Event<const std::string&> ExperimentHasChanged;

    void Populate() override;
    bool Populated() const override { return Activated(); }
    /// The store did not answer within five seconds.
    bool Delayed() const { return delayed; }

    void RegisterListener(const Ref<IIapListener>& listener);
    void UnregisterListener(const Ref<IIapListener>& listener) { listenerList.erase(listener); }

    // Each says whether the purchase was started; if not, no action runs. Any action may be empty, and
    // `finished` runs after a failure too. Asking for a product that is not configured throws.
    bool PurchaseProductWithRetry(const std::string& id, Action completion = {}, FailedAction failure = {});
    bool PurchaseConsumable(const std::string& id, Action finished = {});
    bool PurchaseNonConsumable(const std::string& iap, Action finished = {});
    bool PurchaseNoAds(Action completion = {}, FailedAction failure = {});
    bool PurchaseManager(Action completion = {}, FailedAction failure = {});
    bool PurchaseContinueSkip(Action completion = {}, FailedAction failure = {});
    bool PurchaseDoubleMoney(Action completion = {}, FailedAction failure = {});
    void ConfirmPurchase(const Ref<Receipt>& receipt) override;
    bool RestorePurchases(std::function<void(bool)> onComplete) override;

    bool NoAdsSupported() const { return !noAdsIap.empty(); }
    bool DoubleMoneySupported() const { return !doubleMoneyIap.empty(); }
    bool ContinueSkipSupported() const { return !continueSkipIap.empty(); }
    bool ManagerSupported() const { return !managerIap.empty(); }

    bool IsNoAdsIap(const std::string& iap) const { return NoAdsSupported() && iap == noAdsIap; }
    bool IsDoubleMoneyIap(const std::string& iap) const {
        return DoubleMoneySupported() && iap == doubleMoneyIap;
    }
    bool IsContinueSkipIap(const std::string& iap) const {
        return ContinueSkipSupported() && iap == continueSkipIap;
    }
    bool IsManagerIap(const std::string& iap) const { return ManagerSupported() && iap == managerIap; }
    bool IsNonConsumable(const std::string& iap) const { return nonConsumableList.contains(iap); }

    /// "Coming soon", in the player's language, while the store gives no price.
    std::string GetLocalisedPrice(const std::string& id) const;
    std::string NoAdsPrice() const { return GetLocalisedPrice(noAdsIap); }
    std::string DoubleMoneyPrice() const { return GetLocalisedPrice(doubleMoneyIap); }
    std::string ContinueSkipPrice() const { return GetLocalisedPrice(continueSkipIap); }
    std::string ManagerPrice() const { return GetLocalisedPrice(managerIap); }

    /// Owning `aliasIap` then counts as owning `iap`.
    void AddIapAlias(const std::string& iap, const std::string& aliasIap) { aliasMap[iap].insert(aliasIap); }
    bool HasPurchasedNonConsumable(const std::string& id) const override;
    bool HasPurchasedConsumable(const std::string& id) const;
    bool HasPurchasedIap(const std::string& id) const {
        return HasPurchasedConsumable(id) || HasPurchasedNonConsumable(id);
    }
    int GetConsumablePurchasedCount(const std::string& id) const;
    double GetConsumableTotal(const std::string& id, const std::string& currency) const;
    /// These two know of nothing until the store is initialised.
    bool HasPurchases() const;
    double TotalPurchases() const;

    bool NoAdsPurchased() const;
    bool DoubleMoneyPurchased() const {
        return DoubleMoneySupported() && HasPurchasedNonConsumable(doubleMoneyIap);
    }
    bool ManagerPurchased() const { return ManagerSupported() && HasPurchasedNonConsumable(managerIap); }
    bool NoInterstitialsMode() const { return configuration->noInterstitialsOnPurchase && HasPurchases(); }
    bool NoBannersMode() const { return configuration->noBannersOnPurchase && HasPurchases(); }

    /// Only while the product's experiment is active.
    std::optional<Trial> GetExperiment(const std::string& iap) const;
    std::optional<Trial> GetNoAdsExperiment() const { return GetExperiment(noAdsIap); }
    std::optional<Trial> GetDoubleMoneyExperiment() const { return GetExperiment(doubleMoneyIap); }
    std::optional<Trial> GetContinueSkipExperiment() const { return GetExperiment(continueSkipIap); }
    std::optional<Trial> GetManagerExperiment() const { return GetExperiment(managerIap); }
    bool ExperimentActive() const { return HasActiveExperiment().has_value(); }
    /// The active one that ends last.
    std::optional<Trial> HasActiveExperiment() const;

    void HandleFrame() override;

protected:
    void OnInitialise() override;
    void ReplayProcessReceipt(const Ref<Receipt>& receipt) override;
    void OnInitialisationSuccessful() override;
    void OnInitialisationFailure() override;

private:
    void Classify(const RuntimeIapConfiguration::Iap& iap);
    void SetupExperiment(const RuntimeIapConfiguration::Iap& iap);
    Routine WaitForInitialise();
    void EndInitialisation();
    bool PurchaseSlot(const std::string& iap, const char* complaint, Action completion, FailedAction failure);
    void CompletePurchase(const Ref<Receipt>& receipt, const Action& completion);
    void TellListeners(Engine::FunctionRef<void(IIapListener&)> tell) const;

    Ref<RuntimeIapConfiguration> configuration;
    std::string noAdsIap, continueSkipIap, managerIap, doubleMoneyIap;
    OrderedSet<std::string> nonConsumableList;
    OrderedSet<Ref<IIapListener>> listenerList;
    OrderedMap<std::string, OrderedSet<std::string>> aliasMap;
    OrderedMap<std::string, Ref<Experiment>> experimentMap;
    RoutineHandle waitRoutine;
    bool delayed = false;
};

}  // namespace Halvix::Template
