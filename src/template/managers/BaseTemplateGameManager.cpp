/*
 * Forwards most requests to the managers that the initialiser holds, and builds advert decisions
 * and saved timers on top of them. An advert decision joins the state of purchases, experiment
 * variables and the player's segment at the moment of the call, so it may change between calls. A
 * timer is a pair of stamps in the save, one from the steady clock and one from the wall clock,
 * and the methods that write or delete them must treat the two as a unit.
 */
#include "template/managers/BaseTemplateGameManager.h"

#include "core/time/SteadyTime.h"
#include "data/application/ApplicationHelper.h"
#include "services/device/ApplicationInfo.h"
#include "services/device/Locale.h"
#include "template/adverts/TemplateAdvertManager.h"
#include "template/configuration/TemplateConfiguration.h"
#include "template/experiments/BaseTemplateExperimentManager.h"
#include "template/purchases/TemplateIapManager.h"
#include "template/save/TemplateSaveGameManager.h"
#include "template/startup/BaseTemplateInitialiser.h"

namespace Halvix::Template {

namespace {

constexpr const char* TimerUptimeSuffix = "_uptime";
constexpr const char* TimerNowSuffix = "_now";

}  // namespace

void BaseTemplateGameManager::OnInitialise() {
    Manager::OnInitialise();
    // An empty list, as opposed to none, is what opens the registration of notification channels.
    // InitialiseNotificationManager removes it again once it has used it.
    notificationChannelList.emplace();
}

Ref<TemplateConfiguration> BaseTemplateGameManager::GetTemplateConfiguration() const {
    // Unlike the getters below, this one does not go through the initialiser. A null result is not
    // kept, so the next call asks again.
    if (!cachedTemplateConfiguration) cachedTemplateConfiguration = TemplateConfiguration::GetInstance();
    return cachedTemplateConfiguration;
}

// The forwarding getters rely on this cast, so they need an initialiser that derives from
// BaseTemplateInitialiser.
Ref<BaseTemplateInitialiser> BaseTemplateGameManager::TemplateInitialiser() const {
    return GetInitialiser().Cast<BaseTemplateInitialiser>();
}

Ref<RuntimeConfiguration> BaseTemplateGameManager::GetRuntimeConfiguration() const {
    return TemplateInitialiser()->GetRuntimeConfiguration();
}

Ref<TemplateIapManager> BaseTemplateGameManager::GetIapManager() const {
    return TemplateInitialiser()->GetIapManager();
}

Ref<SaveGameManager> BaseTemplateGameManager::GetSaveGameManager() const {
    return TemplateInitialiser()->GetSaveGameManager();
}

Ref<TemplateSaveGameManager> BaseTemplateGameManager::GetTemplateSaveGameManager() const {
    return TemplateInitialiser()->GetTemplateSaveGameManager();
}

Ref<UiSoundManager> BaseTemplateGameManager::GetUiSoundManager() const {
    return TemplateInitialiser()->GetUiSoundManager();
}

Ref<TemplateAnalyticsManager> BaseTemplateGameManager::GetAnalyticsManager() const {
    return TemplateInitialiser()->GetAnalyticsManager();
}

Ref<AdvertManager> BaseTemplateGameManager::GetAdvertManager() const {
    return TemplateInitialiser()->GetAdvertManager();
}

Ref<TemplateDataManager> BaseTemplateGameManager::GetDataManager() const {
    return TemplateInitialiser()->GetDataManager();
}

Ref<BaseTemplateExperimentManager> BaseTemplateGameManager::ExperimentManager() const {
    return TemplateInitialiser()->BaseExperimentManager();
}

Ref<GameExperimentManager> BaseTemplateGameManager::GetGameExperimentManager() const {
    return TemplateInitialiser()->GetGameExperimentManager();
}

Ref<SocialManager> BaseTemplateGameManager::GetSocialManager() const {
    return TemplateInitialiser()->GetSocialManager();
}

Ref<FirebaseCrashlyticsManager> BaseTemplateGameManager::GetFirebaseCrashlyticsManager() const {
    return TemplateInitialiser()->GetFirebaseCrashlyticsManager();
}

std::string BaseTemplateGameManager::PlayerId() const {
    return TemplateInitialiser()->PlayerId();
}

double BaseTemplateGameManager::LocalDayEpochSeconds() const {
    return TemplateInitialiser()->LocalDayEpochSeconds();
}

bool BaseTemplateGameManager::IapInitialised() const {
    return GetIapManager()->Initialised();
}

bool BaseTemplateGameManager::AdvertsSupported() const {
    return GetAdvertManager()->Available();
}

bool BaseTemplateGameManager::AdvertsDisabled() const {
    return ExperimentManager()->AdvertsDisabled()->Value();
}

bool BaseTemplateGameManager::NoAdsMode() const {
    return GetIapManager()->NoAdsPurchased();
}

bool BaseTemplateGameManager::NoInterstitialsMode() const {
    return GetIapManager()->NoInterstitialsMode();
}

bool BaseTemplateGameManager::NoBannersMode() const {
    return GetIapManager()->NoBannersMode();
}

// Compare is virtual: a WildcardVariable matches its pattern against the segment, while a plain
// StringVariable asks for equality.
bool BaseTemplateGameManager::InSegment(const IVariable<std::string>& pattern) const {
    // Working out the segment is not free, and most patterns are empty.
    return !pattern.Value().empty() && pattern.Compare(TemplateInitialiser()->Segment());
}

// The tests run from left to right and stop at the first that fails, so the segment is worked out
// only when neither a purchase nor the switch has already ruled banners out.
bool BaseTemplateGameManager::BannersEnabled() const {
    const auto variables = ExperimentManager();
    return !NoBannersMode() && variables->BannersEnabled()->Value() &&
           !InSegment(*variables->BannersDisabledSegment());
}

bool BaseTemplateGameManager::InterstitialsEnabled() const {
    const auto variables = ExperimentManager();
    return !NoInterstitialsMode() && variables->InterstitialsEnabled()->Value() &&
           !InSegment(*variables->InterstitalsDisabledSegment());
}

// No purchase is consulted here, so buying the removal of banners or interstitials leaves rewarded
// videos as they are.
bool BaseTemplateGameManager::RewardedVideosEnabled() const {
    const auto variables = ExperimentManager();
    return variables->RewardedVideosEnabled()->Value() &&
           !InSegment(*variables->RewardedVideoDisabledSegment());
}

bool BaseTemplateGameManager::InitialiseAdvertManager(Action onComplete, Action onFailed) {
    return GetAdvertManager()->Activate(std::move(onComplete), std::move(onFailed));
}

// Until the advert manager is activated, the device's region gives the answer; afterwards the
// manager does. The result can therefore change during a session and should not be kept from
// before activation.
bool BaseTemplateGameManager::GdprApplicable() const {
    const Ref<AdvertManager> adverts = GetAdvertManager();
    return adverts->Available() && (adverts->Activated() ? adverts->GdprApplicable() : Locale::GdprRegion());
}

bool BaseTemplateGameManager::CcpaApplicable() const {
    const Ref<AdvertManager> adverts = GetAdvertManager();
    return adverts->Available() && (adverts->Activated() ? adverts->CcpaApplicable() : Locale::CcpaRegion());
}

// A running timer is never overwritten: to start one afresh, call ClearTimer first.
void BaseTemplateGameManager::StartTimer(const std::string& timerKey) {
    if (HasTimer(timerKey)) throw InvalidOperationError("Timer " + timerKey + " already exists");
    GetSaveGameManager()->SetDouble(timerKey + TimerUptimeSuffix, SteadyTime::Now());
    GetSaveGameManager()->SetDouble(timerKey + TimerNowSuffix, RealEpochSeconds());
}

// Moving both stamps forward makes the timer look younger, which lengthens what remains. With a
// steady stamp of 1000 and a duration of 120, 20 seconds remain at 1100; after adding 30 the stamp
// is 1030 and 50 remain. Moving only one stamp would make the two clocks disagree in
// GetRemainingTime.
void BaseTemplateGameManager::AddSecondsToTimer(const std::string& timerKey, double seconds) {
    const Ref<SaveGameManager> save = GetSaveGameManager();
    for (const char* suffix : {TimerUptimeSuffix, TimerNowSuffix}) {
        save->SetDouble(timerKey + suffix, save->GetDouble(timerKey + suffix) + seconds);
    }
}

// Only the wall-clock key is looked at, so it has to be written and deleted together with the
// other.
bool BaseTemplateGameManager::HasTimer(const std::string& timerKey) const {
    return GetSaveGameManager()->HasKey(timerKey + TimerNowSuffix);
}

void BaseTemplateGameManager::ClearTimer(const std::string& timerKey) {
    GetSaveGameManager()->DeleteKey(timerKey + TimerUptimeSuffix);
    GetSaveGameManager()->DeleteKey(timerKey + TimerNowSuffix);
}

double BaseTemplateGameManager::GetRemainingTime(const std::string& timerKey, double duration) const {
    const Ref<SaveGameManager> save = GetSaveGameManager();
    double elapsed = SteadyTime::Now() - save->GetDouble(timerKey + TimerUptimeSuffix);
    // A steady reading of zero or less means that the clock has started again since the stamp,
    // that seconds added to the timer outweigh those passed, or that no time has passed yet. A
    // timer started 10 seconds ago with 60 added gives -50, and its wall-clock stamp is now + 50,
    // exactly the limit passed below. The elapsed time stays -50, so a duration of 100 leaves 150.
    if (elapsed <= 0) {
        // The wall-clock stamp lies ahead by no more than the seconds added to the timer, which the steady
        // stamp holds too; one further ahead was written by a clock that ran fast.
        const double now = RealEpochSeconds();
        elapsed = now - save->GetDoubleMoment(timerKey + TimerNowSuffix, 0, now - elapsed, now);
    }
    // An expired timer gives 0, not a negative number. There is no upper limit, since added
    // seconds may take the rest beyond the duration.
    return std::max(duration - elapsed, 0.0);
}

void BaseTemplateGameManager::RestartTemplate() {
    TemplateInitialiser()->Restart();
}

std::string BaseTemplateGameManager::DebugInfoText() const {
    return TemplateInitialiser()->Segment() + "/v" + ApplicationHelper::BundleVersion() +
           ApplicationInfo::BuildNumberSuffix();
}

}  // namespace Halvix::Template
