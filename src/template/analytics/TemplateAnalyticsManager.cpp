/*
 * Runs the manager's life cycle and its session tracking. Starting up, or coming back after a
 * pause longer than the timeout, opens a session through StartSession, which raises the stored
 * count and reads the previous start and end times. Those times are therefore overwritten only
 * after it has run. The save game holds the counters and times, and the other analytics methods
 * reach it through SaveGame and Count.
 */
#include "template/analytics/TemplateAnalyticsManager.h"

#include <algorithm>

#include "core/device/DeviceHelper.h"
#include "data/save/SaveGameManager.h"
#include "engine/format/TimeSpan.h"
#include "engine/object/Runtime.h"
#include "engine/object/Time.h"
#include "template/startup/BaseTemplateInitialiser.h"

namespace Halvix::Template {

namespace {

// The presence of this key is what marks the game as launched before; its value is the time of
// that launch in epoch seconds.
constexpr const char* FirstLaunchKey = "Analytics_First_Launch";
constexpr const char* SessionCountKey = "Analytics_Session_Count";
constexpr const char* MonetisationSessionCountKey = "Analytics_Monetisation_Session_Count";
constexpr const char* SessionStartTimeKey = "SessionStartTime";
constexpr const char* SessionEndTimeKey = "SessionEndTime";
constexpr const char* SessionTotalDurationKey = "SessionTotalDuration";
constexpr const char* CurrentChapterKey = "Analytics_CurrentChapter";

// Sessions 1 to 249 are logged one by one; later ones are still counted.
constexpr int FirstUnloggedSession = 250;
constexpr int SessionsInAverage = 10;
/// The first that the average exceeds names the event. Reports rely on this order, in which 300 is never
/// reached.
constexpr int SessionLengthGroups[] = {3600, 1800, 600, 180, 120, 300, 90, 60, 45, 30, 15, 0};

}  // namespace

void TemplateAnalyticsManager::OnInitialise() {
    AnalyticsManager::OnInitialise();
    const Ref<SaveGameManager> saveGame = SaveGame();
    if (!saveGame->HasKey(FirstLaunchKey)) {
        LogGameEvent("First_Launch", DeviceHelper::Data());
        saveGame->SetInt(FirstLaunchKey, EpochSeconds());
        // Saved at once, so that a game closed early is less likely to report a second first
        // launch.
        saveGame->Save();
    }

    const double now = RealEpochSeconds();
    // With no stored end time the default makes the time away 0. This must precede the write
    // below, because StartSession still needs the previous start time.
    StartSession(now - saveGame->GetDouble(SessionEndTimeKey, now));
    saveGame->SetDouble(SessionStartTimeKey, now);
}

void TemplateAnalyticsManager::OnActivate(bool firstActivation) {
    // The manager itself is the key of the registration, and OnDeactivate uses the same key to
    // remove it.
    AnalyticsManager::OnActivate(firstActivation);
    GetInitialiser().Cast<BaseTemplateInitialiser>()->RegisterDeepLinkAction(
        this, Bind(this, &TemplateAnalyticsManager::LogDeepLink));
}

void TemplateAnalyticsManager::OnDeactivate() {
    GetInitialiser().Cast<BaseTemplateInitialiser>()->UnregisterDeepLinkAction(this);
    AnalyticsManager::OnDeactivate();
}

void TemplateAnalyticsManager::OnPause(bool paused) {
    AnalyticsManager::OnPause(paused);
    const double sinceStart = Service<Engine::Time>().RealTimeSinceStart();
    if (paused) {
        applicationPauseTime = sinceStart;
    } else if (const double timeAway = sinceStart - applicationPauseTime; timeAway > SessionTimeout()) {
        sessionEndedEvent();
        StartSession(timeAway);
    }
    // Kept until after StartSession, which on a resume reads the earlier start time.
    SaveGame()->SetDouble(paused ? SessionEndTimeKey : SessionStartTimeKey, RealEpochSeconds());
}

void TemplateAnalyticsManager::StartSession(double timeAway) {
    const int session = Count(SessionCountKey);
    if (session < FirstUnloggedSession)
        LogDesignEvent(static_cast<float>(timeAway), {"Session", std::to_string(session)});

    const double now = RealEpochSeconds();
    // On a first launch both times fall back to now, so the length is 0 and LogMonetisationSession
    // ignores it.
    LogMonetisationSession(SaveGame()->GetDouble(SessionEndTimeKey, now) -
                           SaveGame()->GetDouble(SessionStartTimeKey, now));
}

void TemplateAnalyticsManager::LogMonetisationSession(double previousLength) {
    // A length of a second or less, or a negative one after a clock change, touches neither the
    // counter nor the total.
    if (previousLength <= 1) return;
    const double total = SaveGame()->GetDouble(SessionTotalDurationKey);
    // The count goes on rising past this number, so the event can go out only on the call that
    // reaches it.
    if (Count(MonetisationSessionCountKey) == SessionsInAverage) {
        const auto average = static_cast<float>(total / SessionsInAverage);
        // The search takes the first match in list order, so an average of 200 gives
        // "avgsession_180".
        const int* group = std::ranges::find_if(
            SessionLengthGroups, [=](int seconds) { return average > static_cast<float>(seconds); });
        if (group != std::end(SessionLengthGroups))
            LogMonetisationEvent("avgsession_" + std::to_string(*group));
    }
    SaveGame()->SetDouble(SessionTotalDurationKey, total + previousLength);
}

Ref<SaveGameManager> TemplateAnalyticsManager::SaveGame() const {
    return GetInitialiser().Cast<SceneInitialiser>()->GetSaveGameManager();
}

int TemplateAnalyticsManager::Count(std::string_view key) {
    // The sum is made in double, so a counter at the largest int stays there instead of
    // overflowing.
    const int count = Maths::Saturate<int>(SaveGame()->GetInt(key) + 1.0);
    SaveGame()->SetInt(key, count);
    return count;
}

int TemplateAnalyticsManager::SessionCount() const {
    return SaveGame()->GetInt(SessionCountKey);
}

int TemplateAnalyticsManager::SecondsSinceFirstLaunch() const {
    const int now = EpochSeconds();
    // Without a stored launch time the default gives 0. Subtracting in double avoids integer
    // overflow before the result is held within int.
    return Maths::Saturate<int>(static_cast<double>(now) - SaveGame()->GetInt(FirstLaunchKey, now));
}

int TemplateAnalyticsManager::DaysSinceFirstLaunch() const {
    // Whole days only: 86399 seconds is day 0 and 86400 is day 1.
    return SecondsSinceFirstLaunch() / Engine::TimeSpan::SecondsPerDay;
}

bool TemplateAnalyticsManager::WithinFirstDay() const {
    return DaysSinceFirstLaunch() == 0;
}

std::string TemplateAnalyticsManager::CurrentChapter() const {
    return SaveGame()->GetString(CurrentChapterKey);
}

void TemplateAnalyticsManager::SetCurrentChapter(const std::string& value) {
    SaveGame()->SetString(CurrentChapterKey, value);
}

std::string TemplateAnalyticsManager::GetPlayerId() {
    return GetInitialiser().Cast<BaseTemplateInitialiser>()->DeviceId();
}

void TemplateAnalyticsManager::AddCommonParameters(EventData& eventData) {
    // Read from the save on each call, so it follows the count that StartSession has just raised.
    eventData["Session_Count"] = SessionCount();
}

void TemplateAnalyticsManager::OnDeepLink(const std::string& deepLink) {
    // If the initialiser is of another type, the link is dropped without an error.
    if (const auto owner = GetInitialiser().As<BaseTemplateInitialiser>()) owner->RegisterDeepLink(deepLink);
}

}  // namespace Halvix::Template
