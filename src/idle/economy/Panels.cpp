/*
 * Connects the game manager to its two main panels, the main menu and the shop. Both are loaded
 * asynchronously, and their pointers are filled in by the load callbacks, so some methods check
 * for a panel while others rely on it being there. The remaining methods read tab and button lists
 * from the sheets, put the shop panel into its store, dialog or retry form, and count the screens
 * that cover the game.
 */
#include "data/cache/CacheUrl.h"
#include "engine/format/Format.h"
#include "idle/IdleTemplateGameManager.h"
#include "idle/hud/MainMenuPanel.h"
#include "idle/shop/IapPanel.h"
#include "template/server/ServerRecords.h"
#include "ui/manager/UiManager.h"

namespace Halvix::Template {

namespace {

template <class Row>
std::vector<IdleUpgrade> TracksOf(const DataStorage& sheets) {
    // Works for a row type that has a type field convertible to IdleUpgrade. The tracks keep the
    // order of the sheet, and repeated rows stay repeated.
    std::vector<IdleUpgrade> tracks;
    for (const Ref<Row>& row : sheets.GetDataStorage<Row>()) tracks.push_back(row->type);
    return tracks;
}

}  // namespace

void IdleTemplateGameManager::LoadMainMenu(const Ref<IAssetHandle>& parentHandle) {
    const auto loaded = Bind(this, [this](const Ref<MainMenuPanel>& panel) {
        // Stored before Setup, so that code which Setup calls back into this manager already finds
        // the panel.
        mainMenuPanel = panel;
        panel->Setup(this);
    });
    GetUiManager()->Load<MainMenuPanel>("uiscene_idle", {loaded}, parentHandle);
}

void IdleTemplateGameManager::LoadIap(const Ref<IAssetHandle>& parentHandle) {
    const auto loaded = Bind(this, [this](const Ref<IapPanel>& panel) {
        iapPanel = panel;
        panel->Setup(this);
    });
    GetUiManager()->Load<IapPanel>("uiscene_iap", {loaded}, parentHandle);
}

MenuState IdleTemplateGameManager::CurrentMenuState() const {
    // Before the panel has loaded this reports None, so callers need no check of their own.
    return mainMenuPanel ? mainMenuPanel->CurrentMenuState() : MenuState::None;
}

bool IdleTemplateGameManager::OpenMenu(MenuState menuState) {
    // The checks run from left to right: a missing panel or blocked input gives false without the
    // panel being asked, and otherwise the panel decides.
    return mainMenuPanel && !GetUiManager()->InputBlocked() && mainMenuPanel->OpenMenu(menuState);
}

void IdleTemplateGameManager::CloseGenericMenu() {
    mainMenuPanel->CloseGeneric();
}

void IdleTemplateGameManager::ShowPurchaseError() {
    if (mainMenuPanel) mainMenuPanel->ShowPurchaseError();
}

void IdleTemplateGameManager::OnCrossPromotionAvailable(const Ref<CrossPromotionVideo>& video) {
    const CacheUrl cacheUrl(video->url, "CrossPromotion", Engine::ToText(video->creativeId));
    // The video supplies its own impression and click actions, so the panel can report both
    // without coming back to this class.
    mainMenuPanel->ShowCrossPromotion(cacheUrl, video->linkUrl, video->ImpressionAction(),
                                      video->ClickedAction());
}

void IdleTemplateGameManager::OnCrossPromotionFinished() {
    mainMenuPanel->HideCrossPromotion();
}

std::vector<Ref<MetaDataStorageIdleTab>> IdleTemplateGameManager::TabList() const {
    return metaData->GetDataStorage<MetaDataStorageIdleTab>();
}

std::vector<IdleUpgrade> IdleTemplateGameManager::BottomButtonList() const {
    return TracksOf<MetaDataStorageIdleBottomButton>(*metaData);
}

std::vector<IdleUpgrade> IdleTemplateGameManager::UpgradeButton1List() const {
    return TracksOf<MetaDataStorageIdleSideButton1>(*metaData);
}

std::vector<IdleUpgrade> IdleTemplateGameManager::UpgradeButton2List() const {
    return TracksOf<MetaDataStorageIdleSideButton2>(*metaData);
}

bool IdleTemplateGameManager::IapVisible() const {
    return iapPanel && iapPanel->Visible();
}

void IdleTemplateGameManager::ShowIapStorePanel() {
    // The mode is chosen before the panel is shown, so it does not appear in the form it was last
    // used in. The panel must have finished loading.
    iapPanel->SetMode(IapPanelMode::Store);
    iapPanel->SetVisible(true);
}

void IdleTemplateGameManager::ShowManagerIapError(Action buttonAction) {
    const UiDataPanelIdleIap::DialogText& text = iapPanel->PanelData()->managerFailedText;
    // The wording comes from the panel's own data, while the action belongs to the caller and is
    // moved on to the dialog button.
    ShowIapError(text.title, text.body, text.button, std::move(buttonAction));
}

void IdleTemplateGameManager::ShowIapError(const std::string& title, const std::string& body,
                                           const std::string& buttonText, Action buttonAction) {
    iapPanel->SetMode(IapPanelMode::Dialog);
    iapPanel->SetVisible(true);
    // The three texts are written into the panel's data and not passed to the panel itself, so
    // they replace the dialog text that was there.
    UiDataPanelIdleIap::DialogText{title, body, buttonText}.Apply(*iapPanel->PanelData());
    iapPanel->SetDialogButtonAction(std::move(buttonAction));
}

void IdleTemplateGameManager::ShowIapRetry(Action buttonAction, Action closeAction) {
    // Retry is neither the store nor the dialog, so the mode is cleared before ShowRetry sets up
    // its own content.
    iapPanel->ClearMode();
    iapPanel->SetVisible(true);
    iapPanel->ShowRetry(std::move(buttonAction), std::move(closeAction));
}

Ref<ScreenCoveredHandle> IdleTemplateGameManager::SetScreenCovered() {
    // Only the change from 0 to 1 raises the event, and only the change back to 0 withdraws it.
    // With two screens open, closing the first takes the count from 2 to 1 silently, and closing
    // the second reports false. A caller must therefore keep its handle for as long as its screen
    // covers the game.
    if (screenCoveredCount++ == 0) UiHasCoveredScreen(true);
    return New<ScreenCoveredHandle>(Bind(this, [this] {
        if (--screenCoveredCount == 0) UiHasCoveredScreen(false);
    }));
}

}  // namespace Halvix::Template
