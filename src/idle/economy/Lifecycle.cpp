/*
 * Starts, runs and stops the idle game manager. OnInitialise sets the store and loads the sheets,
 * keys, tables and balances; OnRegister connects the opportunity and cross-promotion managers;
 * SetupScene pays what is owed and starts the frame updates. OnShutdown undoes the subscriptions.
 * The order matters, since later stages use the pointers and tables that earlier ones fill in.
 */
#include "data/save/SaveGameManager.h"
#include "idle/IdleTemplateGameManager.h"
#include "idle/IdleTemplateHalvixIoManager.h"
#include "idle/economy/BoosterTables.h"
#include "idle/economy/SaveMigration.h"
#include "idle/economy/UpgradeTables.h"
#include "idle/opportunities/IdleTemplateOpportunityManager.h"
#include "idle/startup/IdleTemplateExperimentManager.h"
#include "idle/startup/IdleTemplateInitialiser.h"
#include "template/purchases/TemplateIapManager.h"

namespace Halvix::Template {

// Both are defined here, where the included headers complete UpgradeTables, because a
// std::unique_ptr must see the whole type to delete it.
IdleTemplateGameManager::IdleTemplateGameManager() = default;
IdleTemplateGameManager::~IdleTemplateGameManager() = default;

Ref<IdleTemplateInitialiser> IdleTemplateGameManager::IdleInitialiser() const {
    return GetInitialiser().Cast<IdleTemplateInitialiser>();
}

Ref<IdleTemplateExperimentManager> IdleTemplateGameManager::IdleExperimentManager() const {
    return IdleInitialiser()->ExperimentManager();
}

Ref<HalvixIoManager> IdleTemplateGameManager::IoManager() const {
    return idleIoManager;
}

std::optional<int> IdleTemplateGameManager::ExperimentMode() const {
    return IdleInitialiser()->CurrentExperiment().Mode();
}

std::string IdleTemplateGameManager::ExperimentModeHash() const {
    return IdleInitialiser()->CurrentExperiment().Hash();
}

std::string IdleTemplateGameManager::DebugInfoText() const {
    const IdleExperiment& experiment = IdleInitialiser()->CurrentExperiment();
    const std::string text = BasicTemplateGameManager::DebugInfoText();
    // With mode name "A", base text "1.2" and hash "f0" the result is "A/1.2.f0"; without a mode
    // the base text stands alone.
    return experiment.Mode() ? experiment.ModeName() + "/" + text + "." + experiment.Hash() : text;
}

void IdleTemplateGameManager::OnInitialise() {
    // Set first, because SetupData hands the store to the tables and the settings below are read
    // after it.
    store = GetSaveGameManager();
    BasicTemplateGameManager::OnInitialise();
    SetupData();

    // The setters apply the saved settings to the device.
    SetSoundEnabled(SoundEnabled());
    SetHapticEnabled(HapticEnabled());
    SaveFirstLaunchDay();
    InitialiseRateApp();

    VideoRewardAvailabilityHasChanged.Add(this, &IdleTemplateGameManager::AnnounceVideoAvailability);
    GetIapManager()->OnConsumablePurchased.Add(this, &IdleTemplateGameManager::OnConsumablePurchased);
    GetIapManager()->OnNoAdsPurchased.Add(this, &IdleTemplateGameManager::AnnounceNoAds);
}

void IdleTemplateGameManager::SetupData() {
    metaData = IdleInitialiser()->GetMetaDataStorage();
    globals = metaData->GetSingleDataStorage<MetaDataStorageIdleGlobals>();
    worldList = metaData->GetDataStorage<MetaDataStorageIdleWorld>();
    zoneList = metaData->GetDataStorage<MetaDataStorageIdleZone>();
    levelUpList = metaData->GetDataStorage<MetaDataStorageIdleLevelUp>();

    std::optional<std::vector<std::string>> worldIds;
    if (globals->useWorldId) {
        worldIds.emplace();
        // The ids go in by sheet order, so a world's index finds its id in the list.
        for (const auto& world : worldList) worldIds->push_back(world->id);
    }
    // Assigning a new object also drops the cached keys, so references obtained from the old one
    // must not be kept. It has to happen before the ornaments and the patch, which are given these
    // keys.
    keys = IdleSaveKeys(IdleSaveKeys::Scheme::Current, std::move(worldIds));

    upgrades = std::make_unique<UpgradeTables>(*metaData);
    ornaments = std::make_unique<Ornaments>(*metaData, keys, store);
    hardCurrencyItems = std::make_unique<HardCurrencyItems>(*metaData, store);
    // Patching comes before the balances are opened, so they start from a store that has already
    // been brought up to date.
    if (PreferencesPatchMode() != PatchMode::None)
        PatchPreferences(*store, *metaData, keys, PreferencesPatchMode());

    hardBalance = {"IdleGameManager_HardCurrency", globals->initialHardCurrency};
    OpenWorldBalances();
}

void IdleTemplateGameManager::OnRegister() {
    BasicTemplateGameManager::OnRegister();

    // Offline rewards, product values and the frame update go through this pointer, so none of
    // them can run before registration.
    opportunityManager = GetInitialiser()->AcquireManager<IdleTemplateOpportunityManager>();
    opportunityManager->OnOfferActivated.Add(this, &IdleTemplateGameManager::OnOpportunityOfferActivated);
    opportunityManager->OnComplete.Add(this, &IdleTemplateGameManager::OnOpportunityOfferComplete);

    idleIoManager = GetInitialiser()->AcquireManager<IdleTemplateHalvixIoManager>();
    idleIoManager->CrossPromotionIsAvailable.Add(this, &IdleTemplateGameManager::OnCrossPromotionAvailable);
    idleIoManager->CrossPromotionHasFinished.Add(this, &IdleTemplateGameManager::OnCrossPromotionFinished);
}

void IdleTemplateGameManager::OnLoadSceneAssets(const Ref<IAssetHandle>& parentHandle) {
    BasicTemplateGameManager::OnLoadSceneAssets(parentHandle);
    LoadMainMenu(parentHandle);
    // Without hard currency the shop panel is never loaded here and iapPanel stays empty, which
    // IapVisible allows for.
    if (SupportsHardCurrency()) LoadIap(parentHandle);
}

void IdleTemplateGameManager::SetupScene(const Ref<IScene>& scene) {
    BasicTemplateGameManager::SetupScene(scene);
    // Before the check, which can park a reward that the HUD will release itself.
    ApplyDeferredCurrency();
    opportunityManager->Check();
    RegisterForUpdate(UpdateType::Frame);
    // From here on OnPause handles absences itself. The call to Online that follows settles the
    // time since the last saved moment, including the time spent starting up.
    sceneSetUp = true;
    Online();
}

UpdateState IdleTemplateGameManager::OnUpdate() {
    // Stamping the time on each update means that a process which ends without a pause still
    // leaves a recent moment to count the next absence from.
    KeepRunningTime();
    opportunityManager->Check();
    idleIoManager->CheckCrossPromotion();
    return UpdateState::Updating;
}

void IdleTemplateGameManager::OnShutdown() {
    // Cleared first, so that a pause arriving during the teardown neither stamps the time nor pays
    // an absence.
    sceneSetUp = false;
    GetIapManager()->OnConsumablePurchased.Remove(this, &IdleTemplateGameManager::OnConsumablePurchased);
    GetIapManager()->OnNoAdsPurchased.Remove(this, &IdleTemplateGameManager::AnnounceNoAds);
    VideoRewardAvailabilityHasChanged.Remove(this, &IdleTemplateGameManager::AnnounceVideoAvailability);
    // This pointer and the next are filled in by OnRegister, so they are empty when shutdown comes
    // before it.
    if (opportunityManager) {
        opportunityManager->OnOfferActivated.RemoveAll(this);
        opportunityManager->OnComplete.RemoveAll(this);
    }
    if (idleIoManager) {
        idleIoManager->CrossPromotionIsAvailable.RemoveAll(this);
        idleIoManager->CrossPromotionHasFinished.RemoveAll(this);
    }
    // The next game manager takes the volume that it finds as the one to go back to.
    ReleaseSoundMute();
    // The base was initialised first and is shut down last.
    BasicTemplateGameManager::OnShutdown();
}

}  // namespace Halvix::Template
