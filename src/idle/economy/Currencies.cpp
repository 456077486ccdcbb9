/*
 * Keeps the player's soft, hard, bank and deferred balances, moves money between them and reports
 * the flows to analytics. Read loads a balance on first use and caches it, and Write updates cache
 * and save together. A setter raises its change event when Write returns an old value, though the
 * deferred balance has no event. Collecting the bank parks the reward in the deferred balance,
 * from where Release or ApplyDeferredCurrency pays it.
 */
#include <algorithm>
#include <limits>

#include "data/save/SaveGameManager.h"
#include "engine/format/Format.h"
#include "idle/IdleTemplateGameManager.h"
#include "template/analytics/TemplateAnalyticsManager.h"

namespace Halvix::Template {

using Engine::ToText;

double IdleTemplateGameManager::Read(const Balance& balance) const {
    if (!balance.cached) {
        const double stored = store->GetDouble(balance.key, balance.initial);
        // A negative saved amount counts as the initial one.
        balance.cached = stored < 0 ? balance.initial : stored;
    }
    return *balance.cached;
}

// Returns the old balance, or nothing when the cached one already equals the value, and then the
// save is not touched. A balance that was not read before has no old value to give, so the new one
// is returned in its place.
std::optional<double> IdleTemplateGameManager::Write(Balance& balance, double value) {
    value = std::min(value, std::numeric_limits<double>::max());  // Infinity would be read back as 0.
    if (balance.cached == value) return std::nullopt;
    const double old = std::exchange(balance.cached, value).value_or(value);
    store->SetDouble(balance.key, value);
    return old;
}

void IdleTemplateGameManager::OpenWorldBalances() {
    const int world = World();
    // New Balance objects start without a cached amount, so the next read uses this world's key.
    // Keeping the old cache would carry one world's money into another. The hard balance is left
    // alone, as it does not depend on the world.
    softBalance = {keys.GetCurrencyKey(world), GetStartingCurrency(world)};
    deferredBalance = {keys.GetDeferredCurrencyKey(world)};
    bankBalance = {keys.GetBankCurrencyKey(world)};
}

double IdleTemplateGameManager::Currency() const {
    return Read(softBalance);
}

void IdleTemplateGameManager::SetCurrency(double value) {
    // Currency() is read back because Write may have capped the value.
    if (const auto old = Write(softBalance, value)) CurrencyHasChanged(*old, Currency());
}

double IdleTemplateGameManager::HardCurrency() const {
    return Read(hardBalance);
}

void IdleTemplateGameManager::SetHardCurrency(double value) {
    if (const auto old = Write(hardBalance, value)) HardCurrencyHasChanged(*old, HardCurrency());
}

double IdleTemplateGameManager::BankCurrency() const {
    return Read(bankBalance);
}

void IdleTemplateGameManager::SetBankCurrency(double value) {
    if (const auto old = Write(bankBalance, value)) BankCurrencyHasChanged(*old, BankCurrency());
}

double IdleTemplateGameManager::DeferredCurrency() const {
    return Read(deferredBalance);
}

void IdleTemplateGameManager::SetDeferredCurrency(double value) {
    Write(deferredBalance, value);
}

// Pays the whole parked sum. A DeferredCurrencyChange that is still held keeps its own amount and
// would pay it again on Release, so none should be pending here.
void IdleTemplateGameManager::ApplyDeferredCurrency() {
    SetCurrency(Currency() + DeferredCurrency());
    SetDeferredCurrency(0);
}

// Throws before anything is changed, so call it ahead of the first write. A cost equal to the
// balance passes.
void IdleTemplateGameManager::RequireCurrency(double cost, std::string_view action,
                                              const std::string& subject) const {
    if (cost > Currency()) {
        throw InvalidOperationError(Engine::Format(
            "Insufficient currency to {0}: {1}: have: {2}: require: {3}", action, subject, Currency(), cost));
    }
}

Ref<DeferredCurrencyChange> IdleTemplateGameManager::BankCollect(double multiplier) {
    // Made before the bank is emptied, as the amount comes from BankCurrency(). With 200 banked
    // and a multiplier of 3, 600 is parked, and Currency() stays as it was until Release.
    const auto change = New<DeferredCurrencyChange>(this, BankCurrency() * multiplier);
    SetBankCurrency(0);
    LogCurrencySource("BankCollect", ToText(multiplier), change->Amount());
    return change;
}

void IdleTemplateGameManager::BankCollect(RewardAction completionAction) {
    AfterInterstitial(AdvertServedReason::LevelUp, [this, completionAction] {
        // Without a callback the bank is not collected and keeps its money.
        if (completionAction) completionAction(BankCollect(1.0));
    });
}

void IdleTemplateGameManager::BankCollectAdvert(AdvertRewardAction onComplete) {
    if (!BankCollectAvailable()) throw InvalidOperationError("Bank collect is not available");
    AfterVideo(AdvertServedReason::Collect, BankCollectPlacement, [this, onComplete](bool watched) {
        // The bank is read when this callback runs, not when the video was asked for. An unwatched
        // video still collects, at 1.
        const auto change = BankCollect(watched ? BankCollectAdvertMultiplier() : 1);
        if (onComplete) onComplete(watched, change);
    });
}

void IdleTemplateGameManager::LogResource(Flow flow, const std::string& type, const std::string& id,
                                          double amount, const std::string& currency) {
    // Late in the game money outgrows what analytics can hold.
    const double limit = std::numeric_limits<float>::max();
    GetAnalyticsManager()->LogResourceEvent(flow, type, id, static_cast<float>(std::min(amount, limit)),
                                            currency);
}

void IdleTemplateGameManager::LogCurrencySource(const std::string& type, const std::string& id,
                                                double amount) {
    LogResource(Flow::Source, type, id, amount, "SoftCurrency");
}

void IdleTemplateGameManager::LogCurrencySink(const std::string& type, const std::string& id, double cost) {
    // Sends the product income gathered so far first, so that analytics sees it ahead of the
    // purchase.
    LogAccumulatedProduct();
    LogResource(Flow::Sink, type, id, cost, "SoftCurrency");
}

void IdleTemplateGameManager::LogHardCurrencySource(const std::string& type, const std::string& id,
                                                    double amount) {
    LogResource(Flow::Source, type, id, amount, "HardCurrency");
}

void IdleTemplateGameManager::LogHardCurrencySink(const std::string& type, const std::string& id,
                                                  double cost) {
    LogResource(Flow::Sink, type, id, cost, "HardCurrency");
}

// Sums sales for one later event: 3 products for 10 and 2 for 5 are logged as 5 products worth 15.
void IdleTemplateGameManager::AccumulateProduct(int count, double amount) {
    accumulatedProduct += count;
    accumulatedCurrency += amount;
}

void IdleTemplateGameManager::LogAccumulatedProduct() {
    // With no products counted, nothing is sent or reset, so repeated calls log no empty events.
    if (accumulatedProduct <= 0) return;
    LogCurrencySource("Product", ToText(accumulatedProduct), accumulatedCurrency);
    accumulatedProduct = 0;
    accumulatedCurrency = 0;
}

}  // namespace Halvix::Template
