#pragma once

#include "ui/manager/UiManager.h"

namespace Halvix::Template {

class UiDataPanelBusy;

/// Covers the screen and swallows touches while an advert, a purchase or a restart is under way.
class BusyPanel : public UiManager::Panel {
public:
    BusyPanel(Ref<IScene> uiScene, Ref<UiDataStorage> uiData, DataList secondaryDataList);

    const Ref<UiDataPanelBusy>& PanelData() const { return panelData; }
    void Setup() { SetVisible(false); }

    bool Visible() const { return !disabled; }
    /// Hiding it withdraws the message.
    void SetVisible(bool value);
    /// Whether it hides the game, or only dims it.
    bool Solid() const;
    void SetSolid(bool value);
    void SetMessage(const std::string& key);

private:
    Ref<UiDataPanelBusy> panelData;
    bool disabled = false;
};

}  // namespace Halvix::Template
