/*
 * Brings up the game's first scene and closes it again. StartRoutine loads the configuration and
 * the splash, does the work needed once per process, and hands over to the base class.
 * OnInitialise acquires the managers and subscribes to links and purchases, and PrepareLoadAssets
 * holds back loading until the shop has settled and the tracking question is dealt with. The save
 * manager, the configuration and the firstSession flag are shared by most steps, so they are set
 * up before the steps that read them.
 */
#include "template/startup/BaseTemplateInitialiser.h"

#include <fmt/format.h>

#include "core/device/EmailHelper.h"
#include "core/scenes/SceneManager.h"
#include "data/application/ApplicationHelper.h"
#include "data/cache/CacheManager.h"
#include "data/save/PreferencesHelper.h"
#include "engine/content/Resources.h"
#include "engine/format/CurrentCulture.h"
#include "engine/object/Time.h"
#include "engine/reflection/Type.h"
#include "engine/storage/Preferences.h"
#include "platform/analytics/GameplayAnalytics.h"
#include "platform/device/Links.h"
#include "services/analytics/FirebaseManager.h"
#include "services/device/ApplicationInfo.h"
#include "services/device/KeyboardManager.h"
#include "services/device/Locale.h"
#include "services/device/ScreenCaptureManager.h"
#include "services/referrer/InstallReferrer.h"
#include "services/social/SocialManager.h"
#include "template/adverts/TemplateAdvertManager.h"
#include "template/analytics/SingularController.h"
#include "template/analytics/TemplateAnalyticsManager.h"
#include "template/configuration/RuntimeConfiguration.h"
#include "template/experiments/BaseTemplateExperimentManager.h"
#include "template/experiments/GameExperimentManager.h"
#include "template/localisation/TemplateDataManager.h"
#include "template/panels/TemplateUiManager.h"
#include "template/purchases/TemplateIapManager.h"
#include "template/save/TemplateSaveGameManager.h"
#include "template/sheets/MetaDataStorageTemplate.h"
#include "template/startup/LogoSplash.h"
#include "template/startup/TrackingRequest.h"
#include "ui/manager/rendering/UiRenderTextureManager.h"
#include "ui/manager/sound/UiSoundManager.h"

namespace Halvix::Template {

namespace {

// In seconds of unscaled time, so a changed game speed does not stretch it.
constexpr float RemoteConfigurationTimeout = 4;

/// What outlives a restart.
struct ProcessState {
    // Kept by Service and not by the initialiser, so the initialiser of a restarted scene finds it
    // false.
    bool firstStart = true;
};

std::string BuildVersionText() {
    return "v" + ApplicationHelper::BundleVersion() + ApplicationInfo::BuildNumberSuffix();
}

// Throws when the resource is missing, so callers use the result without testing it. The caller
// gets a clone and leaves the loaded original as it was.
template <class T>
Ref<T> Instantiate(const std::string& resourceName) {
    const Ref<T> original = Service<Engine::Resources>().Load<T>(resourceName);
    if (!original) throw Engine::MissingComponentError("There is no object template " + resourceName);
    return Clone(original);
}

// Takes the version from BuildVersionText, so a subclass's override of VersionText does not show
// in the subject.
void SendCrashReport(const std::string& address, const std::string& report) {
    EmailHelper::SendEmail(address,
                           fmt::format("Crash report for {} on {} ({})", ApplicationHelper::ProductName(),
                                       EnumName(ApplicationHelper::CurrentPlatform()), BuildVersionText()),
                           report);
}

}  // namespace

void BaseTemplateInitialiser::Describe(Engine::Type<BaseTemplateInitialiser>& type) {
    // No code here assigns templateMetaData; this description exposes it to the engine, and
    // Segment depends on it.
    type.Base<SceneInitialiser>().Field("templateMetaData", &BaseTemplateInitialiser::templateMetaData);
}

Ref<SaveGameManager> BaseTemplateInitialiser::GetSaveGameManager() const {
    return saveGameManager;
}

std::string BaseTemplateInitialiser::VersionText() const {
    return BuildVersionText();
}

// The order matters: the splash prefab is named in the configuration, and the wait below depends
// on what CheckFirstSession finds. Configure runs before the splash is loaded, so a subclass can
// still affect which one is used.
Routine BaseTemplateInitialiser::StartRoutine() {
    runtimeConfiguration = RuntimeConfiguration::GetInstance();
    Configure();
    LoadLogoSplash();
    CheckFirstSession();

    // The flag is read and cleared in one step. After a restart the block is skipped, otherwise
    // SingularController would be added to the registry a second time.
    if (std::exchange(Service<ProcessState>().firstStart, false)) {
        Engine::SetCurrentCulture(Locale::CultureInfo());
        Service<AnalyticsControllerRegistry>().Add<SingularController>();
        auto& analytics = Service<Platform::GameplayAnalytics>();
        analytics.Initialise();
        analytics.SetEventSubmissionEnabled(false);  // Until the player's consent is known.
        // Later launches go straight on without this wait.
        if (firstSession) co_await WaitForRemoteConfiguration();
    }
    co_await SceneInitialiser::StartRoutine();
}

void BaseTemplateInitialiser::LoadLogoSplash() {
    logoSplash = Instantiate<LogoSplash>(runtimeConfiguration->logoSplashPrefab);
}

// The reference is dropped before ReleaseUnused, so that the splash no longer holds its resources.
// A second call finds no splash and just releases again. Once it is gone,
// OnInitialisationException has nowhere to offer a crash report.
void BaseTemplateInitialiser::UnloadLogoSplash() {
    if (logoSplash) Destroy(logoSplash->GetSceneObject());
    logoSplash = nullptr;
    Service<Engine::Resources>().ReleaseUnused();
}

// The key must be read before it is written, or no session would ever count as the first. The
// version is stored in that session only, so later updates leave it alone.
void BaseTemplateInitialiser::CheckFirstSession() {
    firstSession = !Service<Engine::Preferences>().HasKey(LaunchedKey);
    PreferencesHelper::SetBoolean(LaunchedKey, true);
    if (firstSession)
        PreferencesHelper::SetString(FirstSessionVersionKey, ApplicationHelper::BundleVersion());
}

// Ends at whichever comes first, the update or the timeout: at half a second a frame, the timer
// reaches 4 after eight passes.
Routine BaseTemplateInitialiser::WaitForRemoteConfiguration() {
    Event<>& updated = Service<Platform::RemoteConfiguration>().Updated;
    updated.Add(this, [this] { remoteConfigurationArrived = true; });
    for (float timer = 0; !remoteConfigurationArrived && timer < RemoteConfigurationTimeout;) {
        timer += Service<Engine::Time>().UnscaledDeltaTime();
        co_await NextFrame();
    }
    // Also needed after a timeout, since the handler holds this initialiser and would otherwise
    // stay subscribed.
    updated.RemoveAll(this);
}

// Needs the configuration from StartRoutine, because links are checked against its scheme. The
// save manager is acquired first, as the launch time below is read from it.
void BaseTemplateInitialiser::OnInitialise() {
    SceneInitialiser::OnInitialise();
    saveGameManager = AcquireManager<TemplateSaveGameManager>();
    // Writes back what was just read, so that a time taken from the clock on a first launch is in
    // the save from then on.
    SetFirstLaunchTime(FirstLaunchTime());

    auto& links = Service<Platform::LaunchLinks>();
    // The link that started the application is taken here, and later ones come through the event.
    // RegisterDeepLink also keeps them in a list, for actions that are registered afterwards.
    RegisterDeviceDeepLink(links.LaunchLink());
    links.LinkActivated.Add(this, &BaseTemplateInitialiser::RegisterDeviceDeepLink);

    cacheManager = AcquireManager<CacheManager>();
    dataManager = AcquireManager<TemplateDataManager>();
    uiManager = AcquireManager<TemplateUiManager>();
    analyticsManager = AcquireManager<TemplateAnalyticsManager>();
    gameExperimentManager = AcquireManager<GameExperimentManager>();
    socialManager = AcquireManager<SocialManager>();
    screenCaptureManager = AcquireManager<ScreenCaptureManager>();
    iapManager = AcquireManager<TemplateIapManager>();
    keyboardManager = AcquireManager<KeyboardManager>();
    renderTextureManager = AcquireManager<UiRenderTextureManager>();
    advertManager = AcquireManager<TemplateAdvertManager>();
    uiSoundManager = AcquireManager<UiSoundManager>();
    crashManager = AcquireManager<FirebaseCrashlyticsManager>();

    // Comes after the managers, since its answer is logged through analyticsManager.
    InitialiseInstallReferrer();
    // Subscribed before Populate, so that the event cannot be raised unheard.
    iapManager->OnIapInitialised.Add(this, &BaseTemplateInitialiser::IapInitialised);
    if (!iapManager->Populated()) iapManager->Populate();
    // The game's experiments are passed on as a callback, for the experiment manager to start
    // them.
    BaseExperimentManager()->Initialise(Bind(gameExperimentManager, &GameExperimentManager::Initialise));
    uiManager->SetDataMananger(dataManager);
}

void BaseTemplateInitialiser::OnActivate() {
    SceneInitialiser::OnActivate();
    // The splash loaded by StartRoutine must still be there. VersionText is virtual, so a
    // subclass's text is the one shown.
    logoSplash->SetVersionText(VersionText());
}

// Links are cut off first, so that none arrives while the base class shuts down.
void BaseTemplateInitialiser::OnShutdown() {
    Service<Platform::LaunchLinks>().LinkActivated.RemoveAll(this);
    SceneInitialiser::OnShutdown();
}

void BaseTemplateInitialiser::InitialiseInstallReferrer() {
    InstallReferrer::Activate(Bind(this, [this](ReferrerResult result) {
        try {
            const std::string& key = runtimeConfiguration->facebookReferrerKey;
            // Decoded only if that part of the answer is present and a key is configured; the
            // result is logged either way.
            if (result.facebook && !key.empty()) result.facebook->Decode(key);
            analyticsManager->LogInstallReferrer(result);
        } catch (...) {
            // The answer is outside text, and nothing depends on it.
        }
    }));
}

// Marks each product that has a receipt with "1" under its own id, and saves once after the loop.
// Products without a receipt are passed over, so an earlier mark stays. The handler then removes
// itself, so it serves one initialisation.
void BaseTemplateInitialiser::IapInitialised(const Platform::ProductCollection& productCollection) {
    for (const Platform::Product& product : productCollection) {
        if (product.HasReceipt()) saveGameManager->SetString(product.definition.id, "1");
    }
    saveGameManager->Save();
    iapManager->OnIapInitialised.Remove(this, &BaseTemplateInitialiser::IapInitialised);
}

// Delays the base class's loading: WaitForSubsytems runs first, then InitialiseTracking, and the
// action bound here comes last. It holds a copy of completionAction because the routine outlives
// this call.
void BaseTemplateInitialiser::PrepareLoadAssets(std::function<void(bool)> completionAction) {
    BeginRoutine(WaitForSubsytems(
        Bind(this, [this, completionAction] { SceneInitialiser::PrepareLoadAssets(completionAction); })));
}

Routine BaseTemplateInitialiser::WaitForSubsytems(std::function<void()> onComplete) {
    // Any of the three states ends the wait, so a shop that is unavailable or slow does not block
    // loading. If one holds already, no frame is spent.
    while (!iapManager->Initialised() && !iapManager->Unavailable() && !iapManager->Delayed()) {
        co_await NextFrame();
    }
    InitialiseTracking(std::move(onComplete));
}

// Loading goes on by one of three ways: at once if no request is due at launch, when the
// identifier is ready and no question is needed, or through the TrackingRequest prompt, which is
// handed onComplete.
void BaseTemplateInitialiser::InitialiseTracking(std::function<void()> onComplete) {
    if (!advertManager->RequestTrackingOnLaunch()) return onComplete();
    advertManager->RegisterIdentifierReadyAction(this, [this, onComplete] {
        advertManager->UnregisterIdentifierReadyAction(this);
        if (advertManager->IdentifierSupported() || advertManager->TrackingEnabled()) return onComplete();
        const auto request = Instantiate<TrackingRequest>("Tracking/prefab_trackingrequest");
        request->Initialise(advertManager);
        request->Activate(onComplete);
    });
}

// May run at any stage of the start, so it checks what exists: a failure before the splash is
// loaded ends here, as does an empty support address.
void BaseTemplateInitialiser::OnInitialisationException(std::exception_ptr exception,
                                                        const std::string& marker) {
    SceneInitialiser::OnInitialisationException(exception, marker);
    if (!runtimeConfiguration || !logoSplash || runtimeConfiguration->supportEmail.empty()) return;
    logoSplash->BootError(
        [address = runtimeConfiguration->supportEmail,
         report = TemplateSaveGameManager::ExceptionText(exception)] { SendCrashReport(address, report); });
}

// The process goes on, so what ProcessState guards is not repeated. Preferences are written out
// before the scene is replaced.
void BaseTemplateInitialiser::Restart() {
    Service<Engine::Preferences>().Save();
    GetSceneManager()->LoadScene("Restart");
}

void BaseTemplateInitialiser::DebugPurchaseNoAds() {
    iapManager->PurchaseNoAds();
}

}  // namespace Halvix::Template
