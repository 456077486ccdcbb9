#pragma once

#include "data/scenes/SceneInitialiser.h"
#include "engine/net/Url.h"
#include "platform/purchasing/Product.h"

namespace Halvix {
class CacheManager;
class FirebaseCrashlyticsManager;
class KeyboardManager;
class ScreenCaptureManager;
class SocialManager;
class UiRenderTextureManager;
class UiSoundManager;
struct ReferrerResult;
}  // namespace Halvix

namespace Halvix::Template {

class BaseTemplateExperimentManager;
class BaseTemplateGameManager;
class GameExperimentManager;
class LogoSplash;
class MetaDataStorageTemplate;
class RuntimeConfiguration;
class TemplateAdvertManager;
class TemplateAnalyticsManager;
class TemplateDataManager;
class TemplateIapManager;
class TemplateSaveGameManager;
class TemplateUiManager;

/// The initialiser of a game's first scene. It shows the logo splash, acquires the template's managers, takes
/// in deep links and knows who the player is. A subclass acquires its experiment manager before calling
/// OnInitialise, and its game manager after.
class BaseTemplateInitialiser : public SceneInitialiser {
public:
    using DeepLinkAction = std::function<void(const Engine::Url& link, bool firstSession)>;

    static constexpr const char* PlayerIdKey = "BaseTemplateInitialiser_PlayerID";
    static constexpr const char* FirstLaunchTimeKey = "BaseTemplateInitialiser_FirstLaunchTime";
    static constexpr const char* DebugOffsetDaysKey = "BaseTemplateInitialiser_DebugOffsetDays";
    static constexpr const char* LaunchedKey = "BaseTemplateInitialiser_Launched";
    static constexpr const char* FirstSessionVersionKey = "BaseTemplateInitialiser_FirstSessionVersion";

    static void Describe(Engine::Type<BaseTemplateInitialiser>& type);

    Ref<SaveGameManager> GetSaveGameManager() const override;
    const Ref<TemplateSaveGameManager>& GetTemplateSaveGameManager() const { return saveGameManager; }
    const Ref<CacheManager>& GetCacheManager() const { return cacheManager; }
    const Ref<TemplateDataManager>& GetDataManager() const { return dataManager; }
    const Ref<TemplateUiManager>& GetUiManager() const { return uiManager; }
    const Ref<TemplateAnalyticsManager>& GetAnalyticsManager() const { return analyticsManager; }
    const Ref<GameExperimentManager>& GetGameExperimentManager() const { return gameExperimentManager; }
    const Ref<SocialManager>& GetSocialManager() const { return socialManager; }
    const Ref<ScreenCaptureManager>& GetScreenCaptureManager() const { return screenCaptureManager; }
    const Ref<TemplateIapManager>& GetIapManager() const { return iapManager; }
    const Ref<KeyboardManager>& GetKeyboardManager() const { return keyboardManager; }
    const Ref<UiRenderTextureManager>& GetRenderTextureManager() const { return renderTextureManager; }
    const Ref<TemplateAdvertManager>& GetAdvertManager() const { return advertManager; }
    const Ref<UiSoundManager>& GetUiSoundManager() const { return uiSoundManager; }
    const Ref<FirebaseCrashlyticsManager>& GetFirebaseCrashlyticsManager() const { return crashManager; }
    virtual Ref<BaseTemplateGameManager> BaseGameManager() const = 0;
    virtual Ref<BaseTemplateExperimentManager> BaseExperimentManager() const = 0;

    const Ref<RuntimeConfiguration>& GetRuntimeConfiguration() const { return runtimeConfiguration; }
    const Ref<MetaDataStorageTemplate>& TemplateMetaData() const { return templateMetaData; }

    /// Whether the application had never been launched on this device before this initialiser started.
    bool FirstSession() const { return firstSession; }
    /// These count local time as if it were UTC.
    double FirstLaunchTime() const;
    void SetFirstLaunchTime(double value);
    double LocalDayEpochSeconds() const;

    /// The device's id as it was at the first call.
    std::string PlayerId() const;
    std::string DeviceId() const;
    /// The id of the first segment row that fits the player now, or "default".
    virtual std::string Segment() const;
    virtual std::string VersionText() const;
    bool ApplicationInstalled(const std::string& applicationIdentifier) const;

    std::string DeepLinkIdentifier() const;
    /// Anything but a link of the game's own scheme is dropped.
    virtual void RegisterDeepLink(const std::string& url);
    /// Calls the action with every link so far, and then with each new one until its owner is unregistered.
    void RegisterDeepLinkAction(const Ref<Engine::Object>& owner, DeepLinkAction action);
    void UnregisterDeepLinkAction(const Ref<Engine::Object>& owner) { OnDeepLink.RemoveAll(owner); }

    /// Empty once it has been unloaded.
    const Ref<LogoSplash>& GetLogoSplash() const { return logoSplash; }
    void UnloadLogoSplash();

    /// Starts the game afresh, by way of the scene "Restart".
    void Restart();

    Routine StartRoutine() override;

protected:
    /// The runtime configuration has just been loaded.
    virtual void Configure() {}
    virtual void RegisterDeviceDeepLink(const std::string& url);
    virtual std::string DebugManagerCollapseRootPath() const { return {}; }

    void OnInitialise() override;
    void OnActivate() override;
    void OnShutdown() override;
    void OnInitialisationException(std::exception_ptr exception, const std::string& marker) override;
    void PrepareLoadAssets(std::function<void(bool)> completionAction) override;

    // For a debug menu.
    int DebugOffsetDays() const;
    void SetDebugOffsetDays(int value);
    void DebugPurchaseNoAds();
    void DebugRestart() { Restart(); }

private:
    void LoadLogoSplash();
    void CheckFirstSession();
    Routine WaitForRemoteConfiguration();
    void InitialiseInstallReferrer();
    void IapInitialised(const Platform::ProductCollection& productCollection);
    Routine WaitForSubsytems(std::function<void()> onComplete);
    void InitialiseTracking(std::function<void()> onComplete);

    Ref<MetaDataStorageTemplate> templateMetaData;

    Ref<TemplateSaveGameManager> saveGameManager;
    Ref<CacheManager> cacheManager;
    Ref<TemplateDataManager> dataManager;
    Ref<TemplateUiManager> uiManager;
    Ref<TemplateAnalyticsManager> analyticsManager;
    Ref<GameExperimentManager> gameExperimentManager;
    Ref<SocialManager> socialManager;
    Ref<ScreenCaptureManager> screenCaptureManager;
    Ref<TemplateIapManager> iapManager;
    Ref<KeyboardManager> keyboardManager;
    Ref<UiRenderTextureManager> renderTextureManager;
    Ref<TemplateAdvertManager> advertManager;
    Ref<UiSoundManager> uiSoundManager;
    Ref<FirebaseCrashlyticsManager> crashManager;

    Ref<RuntimeConfiguration> runtimeConfiguration;
    Ref<LogoSplash> logoSplash;
    Event<const Engine::Url&, bool> OnDeepLink;
    std::vector<Engine::Url> deepLinkList;
    bool firstSession = false;
    bool remoteConfigurationArrived = false;
};

}  // namespace Halvix::Template
