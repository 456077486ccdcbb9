/*
 * Pays the player for time spent away. The store holds the last moment at which the game was known
 * to run; Online compares it with the clock, turns the capped difference into a deferred reward
 * and moves the moment forward. Short absences are paid silently, while longer ones go to
 * listeners, who can raise the reward through the advert or hard currency methods. The reward is
 * the current yield over the production cycles that fit into the absence, times an opportunity
 * multiplier.
 */
#include <algorithm>
#include "data/save/SaveGameManager.h"
#include "engine/format/Format.h"
#include "idle/IdleTemplateGameManager.h"
#include "idle/opportunities/IdleTemplateOpportunityManager.h"

namespace Halvix::Template {

namespace {

constexpr std::string_view OfflineTimeKey = "IdleGameManager_OfflineTime";

}  // namespace

using Engine::ToText;

void IdleTemplateGameManager::OnPause(bool paused) {
    BasicTemplateGameManager::OnPause(paused);
    // Behind the splash or the consent screen the last absence is still unpaid, and SetupScene will pay it.
    if (!sceneSetUp) return;

    if (paused) {
        LogAccumulatedProduct();
        store->SetInt(OfflineTimeKey, EpochSeconds());
    } else {
        Online();
    }
}

void IdleTemplateGameManager::Online() {
    onlineTime = EpochSeconds();
    // Kept in memory before the store is overwritten below. OfflineDuration and GetOfflineReward
    // both measure from it, and would find no absence if they read the new moment.
    absenceStart = OfflineTime();
    const int duration = OfflineDuration();
    // In the same commit as the parked reward, so that no exit, clean or not, lets the absence be paid twice.
    store->SetInt(OfflineTimeKey, onlineTime);
    if (duration < 1) return;

    const auto change = UpdateOfflineEarnings(duration);
    // Read up front, because the change has been released or handed to listeners by the time the
    // log is written.
    const double amount = change->Amount();
    // With a minimum of 60, an absence of 45 seconds is released straight away and one of 60 goes
    // to the listeners.
    if (duration < globals->minimumOfflineTime) {
        change->Release();
    } else {
        OfflineHasEnded(duration, change);
    }
    LogCurrencySource("Offline", ToText(duration), amount);
}

Ref<DeferredCurrencyChange> IdleTemplateGameManager::UpdateOfflineEarnings(int duration) {
    return New<DeferredCurrencyChange>(this, GetOfflineReward(duration));
}

void IdleTemplateGameManager::KeepRunningTime() {
    // Changes once a second, and goes out with the frame's own commit.
    store->SetInt(OfflineTimeKey, EpochSeconds());
}

int IdleTemplateGameManager::OfflineTime() const {
    return store->GetIntMoment(OfflineTimeKey, EpochSeconds(), RealEpochSeconds());
}

int IdleTemplateGameManager::AbsenceStart() const {
    return absenceStart.value_or(OfflineTime());
}

int IdleTemplateGameManager::OfflineDuration() const {
    const std::int64_t now = EpochSeconds();
    const std::int64_t away = now - AbsenceStart();
    // A clock that was set back gives a negative difference and counts as no absence. The limit is
    // applied in 64 bits, before the cast: 10000 seconds away with a limit of 7200 give 7200.
    return away <= 0 ? 0 : static_cast<int>(std::min<std::int64_t>(away, MaximumOfflineTime()));
}

int IdleTemplateGameManager::MaximumOfflineTime() const {
    return HasManager() ? MaximumManagedOfflineTime() : globals->maximumOfflineTime;
}

double IdleTemplateGameManager::GetOfflineReward(int duration) const {
    // The division is done in floating point, so part cycles are paid too: 10 seconds with a
    // CycleTime of 4 count as 2.5 cycles.
    const float cycles = static_cast<float>(duration) / CycleTime();
    return Yield() * cycles * opportunityManager->GetOfflineProductMultiplier(AbsenceStart(), duration);
}

std::optional<double> IdleTemplateGameManager::GetManagedOfflineReward() const {
    const int duration = OfflineDuration();
    // An empty result tells the caller that there was no absence, as distinct from an absence that
    // earned 0.
    if (duration <= 0) return std::nullopt;
    return GetOfflineReward(duration);
}

Ref<DeferredCurrencyChange> IdleTemplateGameManager::AddOfflineBonus(
    const Ref<DeferredCurrencyChange>& reward, double multiplier, const std::string& type) {
    // Only the increase is logged, since Online has already logged the base amount. A reward of
    // 100 with a multiplier of 3 gives an extra of 200.
    const double extra = reward->Amount() * multiplier - reward->Amount();
    const auto bonus = New<DeferredCurrencyChange>(reward, extra);
    LogCurrencySource(type, ToText(multiplier), extra);
    return bonus;
}

void IdleTemplateGameManager::OfflineRewardAdvert(const Ref<DeferredCurrencyChange>& reward,
                                                  AdvertRewardAction onComplete) {
    AfterVideo(AdvertServedReason::Offline, OfflineEarningsPlacement,
               [this, reward, onComplete](bool watched) {
                   // Without a watched video the caller gets back the same reward, neither raised
                   // nor released.
                   const auto change =
                       watched ? AddOfflineBonus(reward, OfflineAdvertMultiplier(), "OfflineBonus") : reward;
                   if (onComplete) onComplete(watched, change);
               });
}

void IdleTemplateGameManager::OfflineRewardHardCurrency(const Ref<DeferredCurrencyChange>& reward,
                                                        RewardAction onSuccess) {
    const auto require = [this] {
        if (HardCurrency() < OfflineHardCurrencyCost())
            throw InvalidOperationError("Not enough hard currency");
    };
    require();
    AfterInterstitial(AdvertServedReason::Offline, [this, reward, onSuccess, require] {
        // The gems may have been spent while the advert showed.
        require();
        const double multiplier = OfflineHardCurrencyMultiplier();
        // The balance was checked just above, so the deduction cannot take it below zero.
        SetHardCurrency(HardCurrency() - OfflineHardCurrencyCost());
        const auto bonus = AddOfflineBonus(reward, multiplier, "OfflineHardCurrency");
        LogHardCurrencySink("Offline", ToText(multiplier), OfflineHardCurrencyCost());
        if (onSuccess) onSuccess(bonus);
    });
}

}  // namespace Halvix::Template
