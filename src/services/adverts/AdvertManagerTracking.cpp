// The part of AdvertManager that keeps facts about the player: video history, identifier, debug settings.

#include "data/save/PreferencesHelper.h"
#include "data/save/SaveGameManager.h"
#include "data/scenes/SceneInitialiser.h"
#include "engine/storage/Preferences.h"
#include "services/adverts/AdvertManager.h"
#include "services/adverts/AdvertisingIdentifier.h"

namespace Halvix {
namespace {

constexpr const char* ForceGdprKey = "AdvertManager_Debug_ForceGDPR";
constexpr const char* ForceNonGdprKey = "AdvertManager_Debug_ForceNonGDPR";
constexpr const char* ForceCcpaKey = "AdvertManager_Debug_ForceCCPA";
constexpr const char* ForceAttKey = "AdvertManager_Debug_ForceATT";

// The excluded keys are deleted even when `value` is false, so switching one of these settings off
// also clears its rivals.
void StoreAndQuit(const char* key, bool value, std::initializer_list<const char*> excludedKeys) {
    auto& preferences = Service<Engine::Preferences>();
    PreferencesHelper::SetBoolean(key, value);
    for (const char* excluded : excludedKeys) preferences.DeleteKey(excluded);
    // Saved before the quit is requested, so the change does not depend on how the game shuts
    // down.
    preferences.Save();
    Engine::Runtime::Current().RequestQuit();
}

}  // namespace

Ref<SaveGameManager> AdvertManager::GetSaveGameManager() const {
    // The initialiser must be a `SceneInitialiser` for this cast to hold.
    return GetInitialiser().Cast<SceneInitialiser>()->GetSaveGameManager();
}

// Built from the save game on first use and then kept. Additions are given the save manager that
// is current at that moment.
VideoRewardHistory& AdvertManager::History() {
    if (!history) history.emplace(*GetSaveGameManager());
    return *history;
}

void AdvertManager::OnWatched(AdType type) {
    // Done for every type, since full-screen adverts of either kind block each other until this
    // entry is gone. Only rewarded videos go on to be recorded.
    displayingAdvertSet.erase(type);
    if (type != AdType::VideoReward) return;
    History().Add(EpochHour(), *GetSaveGameManager());
    GetSaveGameManager()->SetDouble(RewardedVideoCompleteKey, RealEpochSeconds());
}

// Adds to the history but leaves the stored completion time alone, so
// `TimeSinceVideoRewardComplete` does not change.
void AdvertManager::TrackDebugAdvert(AdType type) {
    if (type == AdType::VideoReward) History().Add(EpochHour(), *GetSaveGameManager());
}

int AdvertManager::EpochHour() const {
    return VideoRewardHistory::HourOf(RealEpochSeconds());
}

OrderedMap<int, int> AdvertManager::DailyVideoRewardCount() {
    return History().CountByDay(EpochHour());
}

int AdvertManager::GetVideoRewardCount(double startTime, double endTime) {
    return History().CountBetween(VideoRewardHistory::HourOf(startTime), VideoRewardHistory::HourOf(endTime));
}

double AdvertManager::TimeSinceVideoRewardComplete() const {
    // Read once, so the lookup and the subtraction use the same moment.
    const double now = RealEpochSeconds();
    return now - GetSaveGameManager()->GetDoubleMoment(RewardedVideoCompleteKey, 0, now, 0);
}

void AdvertManager::Refresh() {
    // Until the new answer comes, `identifier` and `trackingEnabled` keep their earlier values;
    // this flag tells callers not to rely on them. It happens at initialisation and at each return
    // from a pause.
    identifierReady = false;
    AdvertisingIdentifier::Request(
        Bind(this, [this](const std::string& id, bool tracking, const std::string&) {
            identifier = id;
            trackingEnabled = tracking;
            identifierReady = true;
            // Runs last, so the registered actions find the new identifier and flag in place.
            identifierReadyAction();
        }));
    identifierSupported = true;
}

// An action added while an answer is held runs now and again after the next refresh; one added
// during a refresh waits for its answer.
void AdvertManager::RegisterIdentifierReadyAction(const Ref<Engine::Object>& owner, Action action) {
    if (!action) return;
    identifierReadyAction.Add(owner, action);
    if (identifierReady) action();
}

Tracking AdvertManager::TrackingStatus() const {
    return PreferencesHelper::GetEnumeration(TrackingStatusKey, Tracking::Unknown);
}

void AdvertManager::SetTrackingStatus(Tracking value) {
    // Setting the same value again neither writes nor notifies.
    if (value == TrackingStatus()) return;
    PreferencesHelper::SetEnumeration(TrackingStatusKey, value);
    // The value is stored first, so a listener that calls `TrackingStatus` reads the new one.
    TrackingStatusHasChanged(value);
}

bool AdvertManager::DebugForceGdpr() const {
    return PreferencesHelper::GetBoolean(ForceGdprKey);
}

void AdvertManager::SetDebugForceGdpr(bool value) {
    StoreAndQuit(ForceGdprKey, value, {ForceNonGdprKey, ForceCcpaKey});
}

bool AdvertManager::DebugForceNonGdpr() const {
    return PreferencesHelper::GetBoolean(ForceNonGdprKey);
}

void AdvertManager::SetDebugForceNonGdpr(bool value) {
    StoreAndQuit(ForceNonGdprKey, value, {ForceGdprKey, ForceCcpaKey});
}

bool AdvertManager::DebugForceCcpa() const {
    return PreferencesHelper::GetBoolean(ForceCcpaKey);
}

void AdvertManager::SetDebugForceCcpa(bool value) {
    StoreAndQuit(ForceCcpaKey, value, {ForceGdprKey, ForceNonGdprKey});
}

bool AdvertManager::DebugForceAtt() const {
    return PreferencesHelper::GetBoolean(ForceAttKey);
}

void AdvertManager::SetDebugForceAtt(bool value) {
    // Excludes nothing, so this setting can be combined with any one of the other three.
    StoreAndQuit(ForceAttKey, value, {});
}

}  // namespace Halvix
