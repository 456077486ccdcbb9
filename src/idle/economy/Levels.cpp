/*
 * Keeps the player's XP and level in the save store and carries out level-ups. XP stops at the
 * threshold of the current level; reaching it makes a level-up available, which a game with a bank
 * takes at once and other games start through one of the public methods. The plain, video and hard
 * currency routes all end in LevelUp(double), which moves the level on, resets XP and raises the
 * events.
 */
#include <algorithm>
#include <limits>
#include "data/save/SaveGameManager.h"
#include "engine/format/Format.h"
#include "idle/IdleTemplateGameManager.h"
#include "template/analytics/TemplateAnalyticsManager.h"

namespace Halvix::Template {

namespace {

constexpr std::string_view XpKey = "IdleGameManager_XP";
constexpr std::string_view LevelKey = "IdleGameManager_Level";

void RequireLevelUp(bool available) {
    if (!available) throw InvalidOperationError("Level up is not available");
}

}  // namespace

using Engine::ToText;

int IdleTemplateGameManager::Xp() const {
    return std::max(store->GetInt(XpKey), 0);
}

void IdleTemplateGameManager::SetXp(int value) {
    const int old = Xp();
    // XP beyond the threshold is dropped: with 90 stored, a threshold of 100 and a new value of
    // 120, the store gets 100 and the event reports 90 to 100.
    const int xp = std::min(value, LevelUpXp());
    store->SetInt(XpKey, xp);
    if (xp > old) PlayerHasGainedXp(old, xp);
    // LevelUp calls SetXp(0) in turn, and that inner call ends the chain as long as the next
    // threshold is above zero.
    if (SupportsBank() && LevelUpAvailable()) LevelUp(0.0);
}

int IdleTemplateGameManager::Level() const {
    // Clamped on reading, so a saved level beyond a shortened level list still finds a row.
    return std::min(std::max(store->GetInt(LevelKey), 0), MaximumLevel());
}

void IdleTemplateGameManager::SetLevel(int displayedLevel) {
    // The store counts from 0 and the display from 1, so a displayed level 3 is saved as 2, and
    // anything below 1 is saved as 0.
    store->SetInt(LevelKey, std::max(displayedLevel, 1) - 1);
    SetXp(LevelUpXp());
}

int IdleTemplateGameManager::LevelUpXp() const {
    return At(levelUpList, Level())->xp;
}

bool IdleTemplateGameManager::LevelUpAvailable() const {
    return Level() < MaximumLevel() && Xp() >= LevelUpXp();
}

float IdleTemplateGameManager::LevelUpProgress() const {
    return Maths::InverseLerp(0, static_cast<float>(LevelUpXp()), static_cast<float>(Xp()));
}

double IdleTemplateGameManager::LevelUpReward() const {
    const double reward = At(levelUpList, Level())->reward;
    // A table reward of zero or less means that none is set, and the reward is then derived from
    // the current yield.
    return reward > std::numeric_limits<float>::denorm_min() ? reward
                                                             : globals->LevelUpValueMultiplier() * Yield();
}

Ref<DeferredCurrencyChange> IdleTemplateGameManager::LevelUp(double reward) {
    RequireLevelUp(LevelUpAvailable());
    const auto change = New<DeferredCurrencyChange>(this, reward);
    const int level = Level() + 1;
    // The level is stored before XP is reset, because SetXp reads the threshold of whatever level
    // is in the store.
    store->SetInt(LevelKey, level);
    SetXp(0);

    GetAnalyticsManager()->LogIdleLevelUp(level, reward, Currency(), HardCurrency());
    // Logged as displayed: a stored level of 2 appears as "3".
    LogCurrencySource("LevelUp", ToText(level + 1), reward);
    PlayerHasLevelledUp(level);
    // World 0 is left out, and a world is announced only on the exact level that unlocks it, so it
    // is not announced again later.
    for (int world = 1; world < WorldCount(); ++world) {
        if (GetWorldUnlockLevel(world) != level) continue;
        WorldHasBecomeAvailable(world);
        GetAnalyticsManager()->LogIdleWorldAvailable(world);
    }
    return change;
}

void IdleTemplateGameManager::LevelUp(Action completionAction) {
    AfterInterstitial(AdvertServedReason::LevelUp, [this, completionAction] {
        LevelUpSkipped()->Release();
        if (completionAction) completionAction();
    });
}

Ref<DeferredCurrencyChange> IdleTemplateGameManager::LevelUpMultiplied(double multiplier) {
    // The reward is worked out before LevelUp runs, so it comes from the row of the level being
    // completed and not from the next one.
    const auto change = LevelUp(LevelUpReward() * multiplier);
    LogCurrencySource("LevelUpBonus", ToText(multiplier), change->Amount());
    return change;
}

void IdleTemplateGameManager::LevelUpAdvert(AdvertRewardAction onComplete) {
    RequireLevelUp(LevelUpAvailable());
    AfterVideo(AdvertServedReason::LevelUp, LevelUpPlacement, [this, onComplete](bool watched) {
        const auto change = watched ? LevelUpMultiplied(LevelUpAdvertMultiplier()) : LevelUpSkipped();
        if (onComplete) onComplete(watched, change);
    });
}

void IdleTemplateGameManager::LevelUpHardCurrency(RewardAction onComplete) {
    const auto require = [this] {
        // Covers the condition that LevelUp checks as well, so that the gems are not taken for a
        // level-up that then throws.
        RequireLevelUp(LevelUpAvailable() && HardCurrency() >= LevelUpHardCurrencyCost());
    };
    require();
    AfterInterstitial(AdvertServedReason::LevelUp, [this, onComplete, require] {
        // The level-up or the gems may have gone while the advert showed.
        require();
        const double multiplier = globals->levelUpHardCurrencyMultiplier;
        SetHardCurrency(HardCurrency() - LevelUpHardCurrencyCost());
        const auto change = LevelUpMultiplied(multiplier);
        LogHardCurrencySink("LevelUp", ToText(multiplier), LevelUpHardCurrencyCost());
        if (onComplete) onComplete(change);
    });
}

}  // namespace Halvix::Template
