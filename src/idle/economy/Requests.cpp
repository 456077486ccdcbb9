/*
 * Keeps the player's sound and haptic settings, limits how often prompts and unlock offers appear,
 * and passes localised texts to the rating prompt. State lives in the store under fixed keys,
 * except for the sound mute, which is a held object that has to be disposed. Prompts are limited
 * by calendar day: a granted request writes today's number, so asking also uses up the day. Unlock
 * offers are limited by moments in epoch seconds, written when an offer is handed out.
 */
#include <algorithm>
#include "data/application/ApplicationHelper.h"
#include "data/localisation/LocalisationHelper.h"
#include "data/save/SaveGameManager.h"
#include "engine/format/Strings.h"
#include "engine/format/TimeSpan.h"
#include "engine/object/Clock.h"
#include "idle/IdleTemplateGameManager.h"
#include "idle/RandomRows.h"
#include "idle/startup/IdleTemplateExperimentManager.h"
#include "platform/device/RatePrompt.h"
#include "services/device/HapticFeedback.h"
#include "template/localisation/TemplateDataManager.h"

namespace Halvix::Template {

namespace {

// These names are part of the save format. After a rename the old value is no longer found, and
// the default applies, so a player who turned sound off would get it back.
constexpr std::string_view SoundKey = "IdleGameManager_SoundEnabled";
constexpr std::string_view HapticKey = "IdleGameManager_Haptic";
constexpr std::string_view FirstLaunchDayKey = "IdleGameManager_FirstLaunchDay";
constexpr std::string_view ReviewDayKey = "IdleGameManager_ReviewLastSeenDay";
constexpr std::string_view NotificationsRequestDayKey = "IdleGameManager_NotificationsRequestLastSeenDay";
constexpr std::string_view UnlocksUnblockKey = "IdleGameManager_UnlocksUnblock";
constexpr std::string_view UnlocksLockoutEndKey = "IdleGameManager_UnlocksLockoutEnd";

}  // namespace

bool IdleTemplateGameManager::SoundEnabled() const {
    return store->GetBoolean(SoundKey, true);
}

void IdleTemplateGameManager::SetSoundEnabled(bool enabled) {
    store->SetBoolean(SoundKey, enabled);
    if (enabled) {
        ReleaseSoundMute();
    } else if (!soundMute) {
        // A mute is taken only when none is held, so switching off twice still leaves one object
        // for ReleaseSoundMute to dispose.
        soundMute = MuteSound();
    }
}

void IdleTemplateGameManager::ReleaseSoundMute() {
    // The field is emptied before Dispose runs, so a second release finds nothing to dispose.
    if (soundMute) std::exchange(soundMute, nullptr)->Dispose();
}

bool IdleTemplateGameManager::HapticEnabled() const {
    return store->GetBoolean(HapticKey, true);
}

void IdleTemplateGameManager::SetHapticEnabled(bool enabled) {
    // The service is told before the comparison, so it learns the setting even when the store
    // already holds it. An unchanged value then ends without a write or a vibration.
    HapticFeedback::SetEnabled(enabled);
    if (HapticEnabled() == enabled) return;
    store->SetBoolean(HapticKey, enabled);
    HapticFeedback::SelectionVibrate();
}

int IdleTemplateGameManager::CurrentDay() const {
    const double now = RealEpochSeconds();
    // The zone offset is added before the division, so the day turns at local midnight. At 172,000
    // seconds with an offset of 3,600 the quotient is about 2.03, where UTC would give 1.99.
    return Maths::Saturate<int>((now + Service<Engine::Clock>().ZoneOffsetAt(now)) /
                                Engine::TimeSpan::SecondsPerDay);
}

int IdleTemplateGameManager::FirstLaunchDay() const {
    // Until a day has been saved the answer is today, and so moves on with the calendar.
    return store->GetInt(FirstLaunchDayKey, CurrentDay());
}

void IdleTemplateGameManager::SaveFirstLaunchDay() {
    // The first call pins today; later calls write back the day already stored.
    store->SetInt(FirstLaunchDayKey, FirstLaunchDay());
}

bool IdleTemplateGameManager::ConsumeDay(std::string_view key, bool evenIfSeenToday) {
    const int today = CurrentDay();
    // A key that was never written counts as seen on the first launch day, so nothing is granted
    // on that day. With a first launch on day 100, day 100 is refused, the first call on day 101
    // stores 101 and succeeds, and the next one that day fails.
    if (!evenIfSeenToday && store->GetInt(key, FirstLaunchDay()) == today) return false;
    store->SetInt(key, today);
    return true;
}

bool IdleTemplateGameManager::AllowReview() {
    return ConsumeDay(ReviewDayKey, false);
}

bool IdleTemplateGameManager::AllowNotificationsRequest(bool ignoreTimeConstraint) {
    // ConsumeDay stands last because it writes. A request refused by the earlier tests does not
    // use up the day.
    return SupportsNotifications() && !NotificationsEnabled() &&
           ConsumeDay(NotificationsRequestDayKey, ignoreTimeConstraint);
}

// Returns a row that may be offered now, or null. Handing out a row starts both waiting times, so
// calling this merely to look would spend the offer.
Ref<MetaDataStorageIdleUnlocks> IdleTemplateGameManager::GetUnlocks() {
    const double now = EpochSeconds();
    const double blockTime = IdleExperimentManager()->UnlocksBlockTime()->Value();
    const auto& unlocks = metaData->GetDataStorage<MetaDataStorageIdleUnlocks>();
    // A block that ends further ahead than its own length was set by a clock that ran fast, and is over.
    const auto blockedUntil = [&](std::string_view key, double length) {
        return store->GetIntMoment(key, 0, now + length, 0);
    };
    double longestLockout = 0;
    // The stored lockout end does not say which row set it, so the longest lockout of all rows
    // bounds how far ahead it may believably lie.
    for (const auto& row : unlocks) longestLockout = std::max<double>(longestLockout, row->lockout);
    if (!SupportsUnlocks() || now < blockedUntil(UnlocksUnblockKey, blockTime) ||
        now < blockedUntil(UnlocksLockoutEndKey, longestLockout) || now < blockTime + OnlineTime()) {
        return nullptr;
    }

    const int level = Level();
    const bool worldRemains =
        std::ranges::any_of(worldList, [&](const auto& world) { return world->unlockLevel > level; });
    const auto due = FindFromRandomStart(unlocks, [&](const auto& row) {
        // An interval of 5 passes at levels 4, 9 and 14, which the HUD shows one higher as 5, 10
        // and 15. Zero means any level, and testing it first avoids a remainder by zero.
        return (row->levelInterval == 0 || level % row->levelInterval == row->levelInterval - 1) &&
               (row->type != MetaDataStorageIdleUnlocks::UnlocksType::World || worldRemains);
    });
    if (due) {
        // With now at 1000, a block time of 60 and a lockout of 300, the ends are 1060 and 1300,
        // and both must have passed before the next offer. When no row is due neither is written,
        // so the next call may try again.
        store->SetInt(UnlocksUnblockKey, Maths::Saturate<int>(now + blockTime));
        store->SetInt(UnlocksLockoutEndKey, Maths::Saturate<int>(now + due->lockout));
    }
    return due;
}

void IdleTemplateGameManager::InitialiseRateApp() {
    const auto text = [this](std::string_view key) {
        return std::string(Engine::Strings::Trim(LocalisationHelper::LocaliseKey(*GetDataManager(), key)));
    };
    Service<Platform::RatePrompt>().Configure({
        .applicationIdentifier = ApplicationHelper::BundleIdentifier(),
        .requireInternet = true,
        .title = text("idle_rate_title"),
        .message = text("idle_rate_message"),
        .rateButton = text("idle_rate_ok"),
        .postponeButton = text("idle_rate_postpone"),
        .rejectButton = text("idle_rate_reject"),
    });
}

}  // namespace Halvix::Template
