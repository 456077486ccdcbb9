/*
 * Turns processed products into money and XP, and passes the start and end of opportunities on as
 * game events. Both product methods work out a unit value and an XP amount, then share Credit,
 * which updates the balance, the XP and the running totals before it announces the sale. The
 * opportunity handlers pick the event by the runtime type of the offer.
 */
#include "idle/IdleTemplateGameManager.h"
#include "idle/opportunities/IdleTemplateOpportunityManager.h"

namespace Halvix::Template {

void IdleTemplateGameManager::ProcessBowlingProduct(int count, const Ref<Engine::Object>& reference, int zone,
                                                    int vipMultiplier) {
    // The XP passed on here is one multiplier per call, whatever the count; ProcessProduct scales
    // it by the count.
    const double unitValue = GetProductValue(zone) * opportunityManager->ProductMultiplier() * vipMultiplier;
    Credit(count, unitValue, opportunityManager->XpMultiplier(), reference);
}

void IdleTemplateGameManager::ProcessProduct(int count, const Ref<Engine::Object>& reference, int zone) {
    const double unitValue = GetProductValue(zone) * opportunityManager->ProductMultiplier();
    // The count is widened first so that the product is formed in 64 bits and cannot overflow an
    // int.
    Credit(count, unitValue, std::int64_t{count} * opportunityManager->XpMultiplier(), reference);
}

void IdleTemplateGameManager::Credit(int count, double unitValue, std::int64_t xp,
                                     const Ref<Engine::Object>& reference) {
    const double amount = unitValue * count;
    // A game with a bank collects its earnings there, and the spendable balance stays as it is.
    if (SupportsBank()) {
        SetBankCurrency(BankCurrency() + amount);
    } else {
        SetCurrency(Currency() + amount);
    }
    // The 64-bit sum is clamped to the int range here, and SetXp then caps it at the level's
    // threshold. With a bank, SetXp may also level the player up before the sale is announced.
    SetXp(Maths::Saturate<int>(static_cast<double>(Xp() + xp)));
    AccumulateProduct(count, amount);
    ProductHasProcessed(count, unitValue, reference);
}

double IdleTemplateGameManager::SpeedBoostMultiplier() const {
    return opportunityManager->SpeedBoostMultiplier();
}

bool IdleTemplateGameManager::ShowOpportunityAdvert(Action completeAction, Action cancelledAction,
                                                    FailedAction failedAction, const std::string& placement) {
    return ShowVideoReward(AdvertServedReason::Opportunity, std::move(completeAction),
                           std::move(cancelledAction), std::move(failedAction), placement);
}

void IdleTemplateGameManager::OnOpportunityOfferActivated(
    const Ref<MetaDataStorageIdleOpportunity>& opportunity) {
    if (const auto boost = opportunity.As<MetaDataStorageIdleBoostOpportunity>()) {
        BoostHasStarted(boost->type);
        if (boost->type == BoostType::Speed) SpeedBoostHasStarted(boost->multiplier);
    } else if (opportunity.Is<MetaDataStorageIdleMultiplierOpportunity>()) {
        MultiplierHasStarted();
    }
}

void IdleTemplateGameManager::OnOpportunityOfferComplete(
    const Ref<MetaDataStorageIdleOpportunity>& opportunity) {
    if (const auto boost = opportunity.As<MetaDataStorageIdleBoostOpportunity>()) {
        BoostHasEnded(boost->type);
        if (boost->type == BoostType::Speed) SpeedBoostHasEnded();
    } else if (const auto reward = opportunity.As<MetaDataStorageIdleRewardOpportunity>()) {
        // The deferred change is handed to the handlers, so none is built when nobody is there to
        // take it.
        if (!RewardHasTriggered.HasHandlers()) return;
        RewardHasTriggered(reward->type, New<DeferredCurrencyChange>(this, Yield() * reward->multiplier));
    } else if (opportunity.Is<MetaDataStorageIdleMultiplierOpportunity>()) {
        MultiplierHasEnded();
    }
}

}  // namespace Halvix::Template
