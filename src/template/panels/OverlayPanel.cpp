/*
 * Drives the overlay's nodes: the banner, the message box, and a changelog shown in that box.
 * Setup must run first, since it fetches the panelData that the setters write to without a check.
 * ShowChangelog passes its text to ShowMessage, which keeps the completion in MessageHasClosed
 * until SetMessageVisible(false) hides the box and runs it. The button handler added in Setup
 * takes that same path, so a press and a call from code end a message alike.
 */
#include "template/panels/OverlayPanel.h"

#include <fmt/format.h>

#include <algorithm>

#include "template/managers/BasicTemplateGameManager.h"
#include "template/panels/PanelSchemas.h"
#include "template/sheets/MetaDataStorageChangelog.h"

namespace Halvix::Template {

void OverlayPanel::Setup(const Ref<BasicTemplateGameManager>& manager) {
    panelData = GetPanelData<UiDataPanelOverlay>();
    gameManager = manager;
    // The handler added below hears only later changes, so the present state is applied here.
    SetBannerVisible(manager->BannerVisible());
    SetBannerBackgroundVisible(false);
    panelData->debugBannerEnable->enabledSelf.SetValue(false);
    manager->BannerVisibilityHasChanged.Add(this, &OverlayPanel::SetBannerVisible);
    panelData->messageButton->pressedAction.Add(this, [this] { SetMessageVisible(false); });
}

void OverlayPanel::OnShutdown() {
    // The manager is set only in Setup, after panelData, so an empty one means that Setup has not
    // run and there is nothing to detach.
    if (!gameManager.Empty()) {
        gameManager->BannerVisibilityHasChanged.RemoveAll(this);
        panelData->messageButton->pressedAction.RemoveAll(this);
    }
    // Dropped without being run, so a message still open at shutdown does not complete.
    MessageHasClosed.Clear();
    Panel::OnShutdown();
}

void OverlayPanel::SetBannerVisible(bool value) {
    panelData->bannerEnable->enabledSelf.SetValue(value);
}

void OverlayPanel::SetBannerBackgroundVisible(bool value) {
    panelData->bannerBackgroundImage->disabled.SetValue(!value);
}

void OverlayPanel::SetBannerBackgroundColour(Colour value) {
    panelData->bannerBackgroundImage->colour.SetValue(value);
}

void OverlayPanel::ResetBannerBackgroundColour() {
    panelData->bannerBackgroundImage->colour.Unset();
}

void OverlayPanel::ShowMessage(const std::string& title, const std::string& body, const std::string& button,
                               std::function<void()> onComplete) {
    SetMessageVisible(true);
    panelData->messageTitleText->text.SetValue(title);
    panelData->messageBodyText->text.SetValue(body);
    panelData->messageButtonText->text.SetValue(button);
    // Calling an empty std::function throws, so one is not added.
    if (onComplete) MessageHasClosed.Add(std::move(onComplete));
}

void OverlayPanel::SetMessageVisible(bool value) {
    panelData->messageEnable->enabledSelf.SetValue(value);
    // Taken first, since a completion may show the next message.
    if (!value) std::exchange(MessageHasClosed, {})();
}

std::vector<Ref<MetaDataStorageNodeChangelog>> OverlayPanel::Changes(const VersionNumber& previous,
                                                                     const VersionNumber& current) const {
    if (!changelog) return {};
    std::vector<Ref<MetaDataStorageNodeChangelog>> rows =
        changelog->GetDataStorage<MetaDataStorageNodeChangelog>();
    // With previous 1.2 and current 1.4, rows 1.2 and 1.5 go while 1.3 and 1.4 stay.
    std::erase_if(rows,
                  [&](const auto& row) { return row->Version() <= previous || row->Version() > current; });
    // Newest first, so 1.4 comes before 1.3; rows of equal version keep the order they were read
    // in.
    std::ranges::stable_sort(rows, [](const auto& a, const auto& b) { return a->Version() > b->Version(); });
    return rows;
}

bool OverlayPanel::ChangelogAvailable(const VersionNumber& previous, const VersionNumber& current) const {
    return !Changes(previous, current).empty();
}

std::string OverlayPanel::FormatChangelog(const VersionNumber& previous, const VersionNumber& current) const {
    std::string text;
    for (const auto& row : Changes(previous, current)) {
        text += fmt::format("<size=75%><alpha=#7f>v{}<alpha=#ff></size><br>{}<br><br>",
                            row->Version().ToString(), row->changes);
    }
    return text;
}

void OverlayPanel::ShowChangelog(const VersionNumber& previous, const VersionNumber& current,
                                 std::function<void()> onComplete) {
    // Each row adds markup even when its changes are blank, so the text is empty only when no row
    // is in range.
    if (const std::string text = FormatChangelog(previous, current); !text.empty()) {
        ShowMessage("loc_changelog_title", text, "loc_changelog_button", std::move(onComplete));
    } else if (onComplete) {
        onComplete();
    }
}

}  // namespace Halvix::Template
