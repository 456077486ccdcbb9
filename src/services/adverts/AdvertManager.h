#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>

#include "core/managers/Manager.h"
#include "core/utilities/VersionNumber.h"
#include "services/SafeActions.h"
#include "services/adverts/IAdvertPlatform.h"
#include "services/adverts/VideoRewardHistory.h"

namespace Halvix {

class SaveGameManager;

/// The way to interstitial, rewarded-video and banner adverts. It drives one adapter from `Available`,
/// through `Activated` or `Failed`, to `Ready` once consent is settled; until then nothing can be requested
/// or shown. Every callback runs on the main thread, after the call that asked for it, and any may be empty.
class AdvertManager : public Manager {
public:
    using Action = std::function<void()>;
    using FailedAction = std::function<void(const std::string& message)>;
    using RewardAction = std::function<void(const std::string& name, double amount)>;

    static constexpr const char* RewardedVideoCompleteKey = "AdvertManager_RewardedVideoComplete";
    static constexpr const char* TrackingStatusKey = "AdvertManager_TrackingStatus";

    Event<AdType, bool> AdvertHasBecomeAvailable;
    Event<bool> BannerAdvertHasToggled;  ///< With whether it is to be visible.
    Event<AdType> AdvertHasCompleted;
    Event<bool> AdvertVisiblityHasChanged;
    Event<float> BannerHeightHasChanged;
    Event<Tracking> TrackingStatusHasChanged;

    /// Starts the adapter on the first call, and returns `Available`. `onComplete` waits for `Ready`, unless
    /// the manager is activated already.
    bool Activate(Action onComplete, Action onFailed);
    bool Available() const { return available; }
    bool Activated() const { return activated; }
    bool Failed() const { return failed; }
    bool Ready() const { return ready; }

    /// Each runs once: at once if the state has been reached, and never if it cannot be.
    void RegisterActivatedAction(Action action);
    void RegisterFailedAction(Action action);
    void RegisterReadyAction(Action action);

    /// Both lead to `Ready`: the first lets the adapter ask the player, the second gives it their answer.
    void RequestConsent();
    void UpdateConsent(bool ageConfirmed, bool consentGiven);
    void UpdateCcpa(bool doNotSell);
    /// Only once activated.
    bool GdprApplicable() const;
    bool CcpaApplicable() const;

    bool CanRequestAdvert(AdType type) const;
    bool RequestAdvert(AdType type, Action onComplete = {}, FailedAction onFailed = {});
    int RequestCount() const { return requestCount; }
    bool RequestingAdvert(AdType type) const;
    bool HasAdvert(AdType type) const;
    /// When it is capped, `onUncapped` runs once it no longer is.
    bool AdvertCapped(AdType type, const std::string& placement, Action onUncapped = {});

    bool DisplayAdvert(AdType adType, Action completeAction, Action cancelledAction,
                       FailedAction failedAction, RewardAction rewardGiven, const std::string& placement);
    bool DisplayingAdvert(AdType type) const;
    /// Two full-screen adverts cannot show together.
    bool DisplayingConflictingAdvert(AdType type) const;

    void HideBannerAdvert(bool hide);
    bool BannerAdvertHidden() const { return bannerAdvertHidden; }
    void SetBannerPosition(BannerPosition position);
    /// In layout points.
    float BannerHeight() const { return bannerHeight; }

    int EpochHour() const;
    /// Videos watched, by whole days ago.
    OrderedMap<int, int> DailyVideoRewardCount();
    /// The times are epoch seconds, and their whole hours count.
    int GetVideoRewardCount(double startTime, double endTime);
    double TimeSinceVideoRewardComplete() const;
    void TrackDebugAdvert(AdType type);

    const std::string& Identifier() const { return identifier; }
    bool IdentifierReady() const { return identifierReady; }
    bool IdentifierSupported() const { return identifierSupported; }
    bool TrackingEnabled() const { return trackingEnabled; }
    /// Runs the action after every answer, and at once if there is one, until its owner is unregistered.
    void RegisterIdentifierReadyAction(const Ref<Engine::Object>& owner, Action action);
    void UnregisterIdentifierReadyAction(const Ref<Engine::Object>& owner) {
        identifierReadyAction.RemoveAll(owner);
    }

    Tracking TrackingStatus() const;
    void SetTrackingStatus(Tracking value);

    /// This platform never asks for permission to track, so the completion is not called.
    bool RequestTracking(Action /*onComplete*/) { return false; }
    bool UsingTransparencyTracking() const { return false; }
    bool RequestTrackingOnLaunch() const { return false; }

    void HandleFrame() override;

protected:
    /// The system version from which permission to track is asked.
    virtual VersionNumber TransparencyTrackingVersion() const = 0;
    /// Makes and initialises the adapter, which must call `onActivated` exactly once.
    virtual bool Activate(std::function<void(bool)> onActivated, Ref<IAdvertPlatform>& advertPlatform) = 0;
    virtual void Deactivate(const Ref<IAdvertPlatform>& advertPlatform) = 0;

    void OnInitialise() override;
    void OnRegister() override;
    void OnDeactivate() override;
    void OnShutdown() override;
    void OnPause(bool paused) override;

    /// The current initialiser's, which changes at a restart.
    Ref<SaveGameManager> GetSaveGameManager() const;

    /// Queue a call for the main thread's next turn. Deactivation does not disarm these.
    void SafeInvoke(Action action) const;
    template <class T, class Callable>
    void SafeInvoke(T value, Callable action) const {
        if (const std::function<void(T)> call = std::move(action)) SafeInvoke([=] { call(value); });
    }
    template <class T1, class T2, class Callable>
    void SafeInvoke(T1 first, T2 second, Callable action) const {
        if (const std::function<void(T1, T2)> call = std::move(action))
            SafeInvoke([=] { call(first, second); });
    }

    // For a debug menu. Each setter saves and quits; the first three exclude one another.
    void ShowDebugger();
    bool DebugForceGdpr() const;
    void SetDebugForceGdpr(bool value);
    bool DebugForceNonGdpr() const;
    void SetDebugForceNonGdpr(bool value);
    bool DebugForceCcpa() const;
    void SetDebugForceCcpa(bool value);
    bool DebugForceAtt() const;
    void SetDebugForceAtt(bool value);
    void SetDebugRequestTracking(bool /*value*/) {}

private:
    template <class... Args, class Callable>
    std::function<void(Args...)> Safe(Callable action);

    void StartPlatform(Action onComplete, Action onFailed);
    void OnPlatformInitialised(bool success);
    void RequireAvailable(const char* operation) const;
    void SetReady();
    bool Supports(AdType type) const;
    void OnAvailability(AdType type, bool isAvailable);
    void OnBannerHeight(float height);
    void OnWatched(AdType type);
    VideoRewardHistory& History();
    void Refresh();

    Ref<IAdvertPlatform> platform;
    std::shared_ptr<ExecutionQueue> queue;
    SafeActions safeActions;
    SafeActions
        activation;  ///< Never disarmed: the adapter starts only once, however often the scene changes.

    bool alreadyActivated = false;
    bool available = false;
    bool activated = false;
    bool failed = false;
    bool ready = false;
    Event<bool> onActivateComplete;
    Event<> activatedActions;
    Event<> failedActions;
    Event<> readyActions;

    std::set<AdType> advertHasBecomeAvailableSet;
    std::set<AdType> displayingAdvertSet;
    int requestCount = 0;
    bool bannerAdvertHidden = false;
    float bannerHeight = 50;
    std::optional<VideoRewardHistory> history;

    std::string identifier;
    bool identifierReady = false;
    bool identifierSupported = false;
    bool trackingEnabled = false;
    Event<> identifierReadyAction;
};

}  // namespace Halvix
