/*
 * Puts the busy cover, the overlay's messages and the changelog behind the game manager. The two
 * load methods fetch the panels asynchronously and store them in busyPanel and overlayPanel, which
 * most of the other methods use without a null check, so loading has to finish first. Busy
 * requests are counted: SetBusy hands out a blocker whose disposal leads to UnsetBusy. The
 * changelog compares a version kept in the save with the running one, and showing or skipping it
 * moves the saved version up.
 */
#include "data/application/ApplicationHelper.h"
#include "data/assets/AssetManager.h"
#include "data/save/SaveGameManager.h"
#include "template/managers/BasicTemplateGameManager.h"
#include "template/panels/BusyPanel.h"
#include "template/panels/OverlayPanel.h"
#include "template/sheets/MetaDataStorageChangelog.h"

namespace Halvix::Template {

namespace {

VersionNumber RunningVersion() {
    return VersionNumber(ApplicationHelper::BundleVersion());
}

}  // namespace

void BasicTemplateGameManager::LoadBusy(const Ref<IAssetHandle>& parentHandle) {
    const auto onLoaded = [this](const Ref<BusyPanel>& panel) {
        busyPanel = panel;
        panel->Setup();
    };
    GetUiManager()->Load<BusyPanel>("uiscene_busy", {this, onLoaded}, parentHandle);
}

Ref<BusyBlocker> BasicTemplateGameManager::SetBusy(bool solid, const std::string& message) {
    // Requests can nest. A later one may turn the cover solid or replace the message, but never
    // dims it again or clears the text.
    if (!Busy()) busyPanel->SetVisible(true);
    if (solid) busyPanel->SetSolid(true);
    if (!message.empty()) busyPanel->SetMessage(message);
    ++busyBlockerCount;
    // Disposing the blocker is what lowers the count, and Token runs its release once only. A
    // blocker dropped without Dispose leaves the panel up.
    return New<BusyBlocker>(Bind(this, &BasicTemplateGameManager::UnsetBusy));
}

void BasicTemplateGameManager::UnsetBusy() {
    // With two blockers out, the first disposal takes the count from 2 to 1 and returns here. The
    // second reaches 0 and hides the panel, which also withdraws the message.
    if (--busyBlockerCount > 0) return;
    busyPanel->SetVisible(false);
    busyPanel->SetSolid(false);
}

void BasicTemplateGameManager::LoadOverlay(const Ref<IAssetHandle>& parentHandle) {
    // A shared holder, because the sheet's callback fills it and the completion callback reads it,
    // both possibly after this method has returned.
    const auto changelog = std::make_shared<Ref<MetaDataStorageChangelog>>();
    const auto onLoaded = [this](const Ref<OverlayPanel>& panel) {
        overlayPanel = panel;
        panel->Setup(this);
    };
    const auto onBothLoaded = Bind(this, [this, changelog] {
        if (overlayPanel) overlayPanel->SetChangelog(*changelog);
    });
    // The overlay's handle becomes the parent of the changelog load below, which ties the sheet to
    // the panel.
    const Ref<IAssetHandle> overlayHandle =
        GetUiManager()->Load<OverlayPanel>("uiscene_overlay", {this, onLoaded}, parentHandle, onBothLoaded);
    GetAssetManager()->LoadAsset<MetaDataStorageChangelog>(
        "metadata_changelog", [changelog](const Ref<MetaDataStorageChangelog>& sheet) { *changelog = sheet; },
        overlayHandle);
}

void BasicTemplateGameManager::ShowMessage(const std::string& title, const std::string& body,
                                           const std::string& button) {
    overlayPanel->ShowMessage(title, body, button);
}

void BasicTemplateGameManager::DebugShowTestMessage() {
    ShowMessage("Test Message", "This is a debug test message", "OK");
}

void BasicTemplateGameManager::DebugHideTestMessage() {
    overlayPanel->SetMessageVisible(false);
}

void BasicTemplateGameManager::ResetBannerBackgroundColour() {
    overlayPanel->ResetBannerBackgroundColour();
}

VersionNumber BasicTemplateGameManager::ChangelogVersionNumber() const {
    return GetSaveGameManager()->GetVersionNumber(ChangelogVersionNumberKey);
}

void BasicTemplateGameManager::SetChangelogVersionNumber(const VersionNumber& value) {
    GetSaveGameManager()->SetVersionNumber(ChangelogVersionNumberKey, value);
}

bool BasicTemplateGameManager::ChangelogAvailable() const {
    // False until the overlay has loaded, so this can be asked at any time, unlike ShowChangelog.
    return overlayPanel && overlayPanel->ChangelogAvailable(ChangelogVersionNumber(), RunningVersion());
}

void BasicTemplateGameManager::ShowChangelog(Action onComplete) {
    overlayPanel->ShowChangelog(ChangelogVersionNumber(), RunningVersion(), Bind(this, [this, onComplete] {
                                    // The running version is stored before the caller's action, so
                                    // an action that asks ChangelogAvailable compares against the
                                    // new value.
                                    SkipChangelog();
                                    if (onComplete) onComplete();
                                }));
}

void BasicTemplateGameManager::SkipChangelog() {
    SetChangelogVersionNumber(RunningVersion());
}

}  // namespace Halvix::Template
