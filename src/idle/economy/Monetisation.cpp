/*
 * Connects the economy to adverts and store purchases. AfterInterstitial and AfterVideo are the
 * common route for adverts: they run the caller's action once the advert is over, or at once if
 * none could be shown, and the level-up and offline rewards build on them. Purchases go through
 * the purchase manager, with a StoreWait shared between the request and its callbacks to hold the
 * busy panel. Callbacks may arrive after a restart, so several of them check the initialiser
 * before they touch the game.
 */
#include "idle/IdleTemplateGameManager.h"
#include "template/purchases/TemplateIapManager.h"

namespace Halvix::Template {

namespace {

/// The busy panel of one request to the store, whose answer may come before the request has returned.
class StoreWait : public Engine::Object {
public:
    void Begin(BasicTemplateGameManager& manager) {
        // If the answer has already come, no panel is put up, since nothing would be left to take
        // it down.
        if (!ended) busy = manager.SetBusy();
    }
    void End() {
        // Recorded even when there is no panel yet, because that is how a later Begin learns that
        // the request is over.
        ended = true;
        if (busy) busy->Dispose();
    }

private:
    Ref<BusyBlocker> busy;
    bool ended = false;
};

}  // namespace

bool IdleTemplateGameManager::BypassRewardedVideos() const {
    return BasicTemplateGameManager::BypassRewardedVideos() || NoAdsMode();
}

bool IdleTemplateGameManager::AllowRequestAdvert(AdType adType) const {
    return adType != AdType::Banner || SupportsBanners();
}

bool IdleTemplateGameManager::BankCollectAdvertAvailable() const {
    return CanShowVideoReward(BankCollectPlacement);
}

bool IdleTemplateGameManager::LevelUpAdvertAvailable() const {
    return CanShowVideoReward(LevelUpPlacement);
}

bool IdleTemplateGameManager::OfflineEarningsAdvertAvailable() const {
    return CanShowVideoReward(OfflineEarningsPlacement);
}

void IdleTemplateGameManager::AnnounceVideoAvailability(bool available) {
    const auto announce = [&](const char* placement, Event<bool>* changed) {
        // The event pointer is captured by value, since this callback can run long after announce
        // has returned. It looks for an advert again, as the one that was ready may be gone by
        // then.
        const auto onUncapped = Bind(this, [this, changed] {
            if (GetInitialiser() && HasAdvert(AdType::VideoReward)) (*changed)(true);
        });
        // Unavailability is passed on without asking about the cap. An available video whose
        // placement is capped is not announced now; the callback does it later.
        if (!available || !IsAdvertCapped(AdType::VideoReward, placement, onUncapped)) (*changed)(available);
    };
    announce(BankCollectPlacement, &BankCollectAvailabilityHasChanged);
    announce(LevelUpPlacement, &LevelUpAvailabilityHasChanged);
    announce(OfflineEarningsPlacement, &OfflineEarningsAvailabilityHasChanged);
}

// The advert manager outlives a restart. An outcome that arrives after one is dropped, since this manager's
// balances are then stale and writing them would undo the new manager's.

void IdleTemplateGameManager::AfterInterstitial(AdvertServedReason reason, Action action) {
    // The variadic parameter lets one handler serve both callbacks, whatever arguments they pass.
    const auto ended = Bind(this, [this, action = std::move(action)](const auto&...) {
        if (GetInitialiser()) action();
    });
    if (!ShowInterstitial(reason, ended, ended)) ended();
}

void IdleTemplateGameManager::AfterVideo(AdvertServedReason reason, const std::string& placement,
                                         std::function<void(bool)> action) {
    const auto outcome = [&](bool watched) {
        // The action is copied into the handler, because the outer lambda refers to locals that
        // are gone when the advert ends.
        return Bind(this, [this, action, watched](const auto&...) {
            if (GetInitialiser()) action(watched);
        });
    };
    // Cancelled, failed and refused adverts all count as not watched, so the caller gets an answer
    // in those cases too.
    if (!ShowVideoReward(reason, outcome(true), outcome(false), outcome(false), placement)) action(false);
}

std::vector<Ref<MetaDataStorageIdleIap>> IdleTemplateGameManager::IapList() const {
    return metaData->GetDataStorage<MetaDataStorageIdleIap>();
}

void IdleTemplateGameManager::OnConsumablePurchased(const std::string& productId) {
    for (const auto& pack : IapList()) {
        // A product id that is not in the sheet changes nothing, and only the first matching pack
        // is credited.
        if (pack->id != productId) continue;
        SetHardCurrency(HardCurrency() + pack->value);
        LogHardCurrencySource("Purchase", pack->id, pack->value);
        return;
    }
}

bool IdleTemplateGameManager::HasManager() const {
    return GetIapManager()->ManagerPurchased();
}

bool IdleTemplateGameManager::ManagerAvailable() const {
    // A player who already owns the manager keeps it when the game no longer offers it, provided
    // that the purchase manager still supports it.
    return GetIapManager()->ManagerSupported() && (SupportsManager() || HasManager());
}

std::string IdleTemplateGameManager::ManagerPrice() const {
    return GetIapManager()->ManagerPrice();
}

void IdleTemplateGameManager::PurchaseManager(Action completionAction, Action failureAction) {
    const auto wait = New<StoreWait>();
    const auto completed = Bind(this, [this, wait, completionAction] {
        wait->End();
        if (completionAction) completionAction();
        ManagerHasBeenPurchased();
    });
    const auto failed = [wait, failureAction](const auto&...) {
        wait->End();
        if (failureAction) failureAction();
    };
    // A refused request is reported through the same failure path, so the caller's action still
    // runs. After an accepted one, Begin does nothing if the answer has already arrived.
    GetIapManager()->PurchaseManager(completed, failed) ? wait->Begin(*this) : failed();
}

void IdleTemplateGameManager::PurchaseNoAds() {
    const auto wait = New<StoreWait>();
    const auto failed = Bind(this, [this, wait](const std::string&) {
        ShowPurchaseError();
        wait->End();
    });
    if (GetIapManager()->PurchaseNoAds([wait] { wait->End(); }, failed)) wait->Begin(*this);
}

void IdleTemplateGameManager::RestorePurchases() {
    const auto wait = New<StoreWait>();
    // Ownership is noted when the request is made, so the answer can tell a manager that was just
    // restored from one the player had before.
    const auto answered = Bind(this, [this, wait, hadManager = HasManager()](bool restored) {
        wait->End();
        // The busy panel is taken down before this check, so it does not stay up after a restart.
        if (!GetInitialiser()) return;
        if (!restored) ShowPurchaseError();
        if (!hadManager && HasManager()) ManagerHasBeenPurchased();
    });
    if (GetIapManager()->RestorePurchases(answered)) wait->Begin(*this);
}

}  // namespace Halvix::Template
