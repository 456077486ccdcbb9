#pragma once

#include <cstdint>
#include <optional>

#include "core/managers/Manager.h"
#include "platform/notifications/NotificationCentre.h"
#include "template/experiments/Variable.h"
#include "template/managers/GameManagerEnumerations.h"

namespace Platform {
class GameNotificationsManager;
}

namespace Halvix {
class AdvertManager;
class FirebaseCrashlyticsManager;
class SaveGameManager;
class SocialManager;
class UiManager;
class UiSoundManager;
}  // namespace Halvix

namespace Halvix::Template {

class BaseTemplateExperimentManager;
class BaseTemplateInitialiser;
class GameExperimentManager;
class HalvixIoManager;
class RuntimeConfiguration;
class TemplateAnalyticsManager;
class TemplateConfiguration;
class TemplateDataManager;
class TemplateIapManager;
class TemplateSaveGameManager;

/// The root of the game managers: the way to the template's other managers, the switches that turn adverts
/// off, local notifications, and timers that run on while the game does not.
class BaseTemplateGameManager : public Manager {
public:
    using AdvertUnavailableReason = Template::AdvertUnavailableReason;
    using AdvertServedStatus = Template::AdvertServedStatus;
    using AdvertServedReason = Template::AdvertServedReason;
    using GdprMode = Template::GdprMode;
    using DebugMenuMode = Template::DebugMenuMode;
    using Action = std::function<void()>;
    using FailedAction = std::function<void(const std::string& message)>;

    /// What a notification says and shows. The keys are those of the localisation sheet "notifications".
    struct NotificationContent {
        std::string titleKey, bodyKey, smallIcon, largeIcon;
    };

    static constexpr const char* NotificationsEnabledKey = "BaseTemplateGameManager_NotificationsEnabled";
    static constexpr const char* EnableNotificationsRequestCountKey =
        "BaseTemplateGameManager_EnableNotificationsRequestCount";
    static constexpr int MaximumEnableNotificationsRequestCount = 3;

    // These ask the initialiser at every call, so they throw once the manager has been shut down.
    Ref<TemplateConfiguration> GetTemplateConfiguration() const;
    Ref<RuntimeConfiguration> GetRuntimeConfiguration() const;
    Ref<TemplateIapManager> GetIapManager() const;
    Ref<SaveGameManager> GetSaveGameManager() const;
    Ref<TemplateSaveGameManager> GetTemplateSaveGameManager() const;
    Ref<UiSoundManager> GetUiSoundManager() const;
    virtual Ref<HalvixIoManager> IoManager() const = 0;
    std::string PlayerId() const;
    double LocalDayEpochSeconds() const;
    bool IapInitialised() const;

    bool AdvertsDisabled() const;
    virtual bool AdvertsSupported() const;
    virtual bool NoAdsMode() const;
    virtual bool NoInterstitialsMode() const;
    virtual bool NoBannersMode() const;
    /// Both are false where there are no adverts.
    virtual bool GdprApplicable() const;
    virtual bool CcpaApplicable() const;

    /// Made on first use, in the initialiser's scene.
    const Ref<Platform::GameNotificationsManager>& GetGameNotificationsManager() const;
    virtual bool NotificationsEnabled() const;
    virtual void SetNotificationsEnabled(bool value);
    /// Only when the player has switched them off.
    virtual bool NotificationsDisabled() const;
    /// Asks a player who has them off, at most three times for one title.
    void RequestEnableNotifications(const std::string& title, const std::string& body,
                                    const std::string& button);
    OrderedMap<std::string, int> EnableNotificationsRequestCount() const;
    void SetEnableNotificationsRequestCount(const OrderedMap<std::string, int>& value);

    /// The channel's name and description are keys, as in NotificationContent. Legal from OnInitialise until
    /// InitialiseNotificationManager.
    void RegisterNotificationChannel(Platform::NotificationChannel channel);
    /// With no channel registered, nothing is initialised and the waiting actions are dropped.
    void InitialiseNotificationManager();
    bool NotificationManagerInitialised() const { return notificationManagerInitialised; }
    void WhenNotificationManagerInitialised(Action action);

    /// Each replaces an earlier notification of the same channel and id. The time is local, and the delay in
    /// seconds.
    void ScheduleNotification(bool reschedule, const std::string& channel, std::uint16_t id,
                              const Engine::DateTime& deliveryTime, const NotificationContent& content);
    void ScheduleNotification(bool reschedule, const std::string& channel, std::uint16_t id, double delay,
                              const NotificationContent& content);
    void ScheduleNotification(bool reschedule, const std::string& channel, const std::string& id,
                              double delay, const NotificationContent& content);
    void CancelNotification(const std::string& channel, std::uint16_t id);

    /// Timers are saved. They follow the steady clock, or the wall clock once the device has restarted.
    void StartTimer(const std::string& timerKey);
    void AddSecondsToTimer(const std::string& timerKey, double seconds);
    bool HasTimer(const std::string& timerKey) const;
    void ClearTimer(const std::string& timerKey);
    double GetRemainingTime(const std::string& timerKey, double duration) const;

    virtual void RestartTemplate();

protected:
    Event<> NotificationManagerHasInitialised;

    void OnInitialise() override;

    Ref<BaseTemplateInitialiser> TemplateInitialiser() const;
    Ref<TemplateAnalyticsManager> GetAnalyticsManager() const;
    Ref<AdvertManager> GetAdvertManager() const;
    Ref<TemplateDataManager> GetDataManager() const;
    Ref<BaseTemplateExperimentManager> ExperimentManager() const;
    Ref<GameExperimentManager> GetGameExperimentManager() const;
    Ref<SocialManager> GetSocialManager() const;
    Ref<FirebaseCrashlyticsManager> GetFirebaseCrashlyticsManager() const;
    virtual Ref<UiManager> GetUiManager() const = 0;

    /// Each combines purchases, the experiment variables and the player's segment.
    bool BannersEnabled() const;
    bool InterstitialsEnabled() const;
    bool RewardedVideosEnabled() const;
    /// Whether the player's segment matches a wildcard variable.
    bool InSegment(const IVariable<std::string>& pattern) const;
    bool InitialiseAdvertManager(Action onComplete, Action onFailed);

    virtual void ShowEnableNotificationsRequest(const std::string& /*title*/, const std::string& /*body*/,
                                                const std::string& /*button*/) {}
    virtual std::string DebugInfoText() const;

private:
    std::string NotificationText(const std::string& key) const;
    void Schedule(bool reschedule, const std::string& channel, std::uint16_t id, double utc,
                  const NotificationContent& content);

    mutable Ref<TemplateConfiguration> cachedTemplateConfiguration;
    mutable Ref<Platform::GameNotificationsManager> gameNotificationsManager;
    std::optional<std::vector<Platform::NotificationChannel>> notificationChannelList;
    bool notificationManagerInitialised = false;
};

}  // namespace Halvix::Template
