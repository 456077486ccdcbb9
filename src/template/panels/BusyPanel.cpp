/*
 * Shows, dims and labels the busy cover by writing to the nodes of its schema; it starts dimmed,
 * and Setup hides it.
 */
#include "template/panels/BusyPanel.h"

#include "template/panels/PanelSchemas.h"

namespace Halvix::Template {

BusyPanel::BusyPanel(Ref<IScene> uiScene, Ref<UiDataStorage> uiData, DataList secondaryDataList)
    : Panel(std::move(uiScene), std::move(uiData), std::move(secondaryDataList)),
      panelData(GetPanelData<UiDataPanelBusy>()) {
    SetSolid(false);
}

void BusyPanel::SetVisible(bool value) {
    disabled = !value;
    panelData->rootCanvas->disabled.SetValue(disabled);
    // The text is withdrawn on hiding, so the next showing does not start with an old message.
    if (disabled) panelData->messageText->text.Unset();
}

bool BusyPanel::Solid() const {
    // An exact comparison works here because SetSolid writes either 1 or 0.5.
    return panelData->backgroundImage->colour.Value().a == 1;
}

void BusyPanel::SetSolid(bool value) {
    panelData->backgroundImage->colour.SetValue({0, 0, 0, value ? 1 : 0.5f});
}

void BusyPanel::SetMessage(const std::string& key) {
    panelData->messageText->text.SetValue(key);
}

}  // namespace Halvix::Template
