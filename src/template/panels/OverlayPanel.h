#pragma once

#include "core/utilities/VersionNumber.h"
#include "ui/manager/UiManager.h"

namespace Halvix::Template {

class BasicTemplateGameManager;
class MetaDataStorageChangelog;
class MetaDataStorageNodeChangelog;
class UiDataPanelOverlay;

/// Lies over the game's screens, with the ground behind the banner advert and a one-button message box.
class OverlayPanel : public UiManager::Panel {
public:
    using Panel::Panel;

    const Ref<UiDataPanelOverlay>& PanelData() const { return panelData; }
    void Setup(const Ref<BasicTemplateGameManager>& manager);

    void SetBannerVisible(bool value);
    void SetBannerBackgroundVisible(bool value);
    void SetBannerBackgroundColour(Colour value);
    void ResetBannerBackgroundColour();

    /// Title and button are localisation keys. A second message replaces the first, and both complete when
    /// the box is hidden.
    void ShowMessage(const std::string& title, const std::string& body, const std::string& button,
                     std::function<void()> onComplete = {});
    void SetMessageVisible(bool value);

    /// Without one there are no changes to show.
    const Ref<MetaDataStorageChangelog>& Changelog() const { return changelog; }
    void SetChangelog(const Ref<MetaDataStorageChangelog>& value) { changelog = value; }
    /// These three look at the versions after `previous`, up to and including `current`.
    bool ChangelogAvailable(const VersionNumber& previous, const VersionNumber& current) const;
    std::string FormatChangelog(const VersionNumber& previous, const VersionNumber& current) const;
    /// Completes at once when there are none.
    void ShowChangelog(const VersionNumber& previous, const VersionNumber& current,
                       std::function<void()> onComplete);

protected:
    void OnShutdown() override;

private:
    std::vector<Ref<MetaDataStorageNodeChangelog>> Changes(const VersionNumber& previous,
                                                           const VersionNumber& current) const;

    Ref<UiDataPanelOverlay> panelData;
    Ref<BasicTemplateGameManager> gameManager;
    Ref<MetaDataStorageChangelog> changelog;
    Event<> MessageHasClosed;
};

}  // namespace Halvix::Template
