/*
 * Tells the reflection system about the nodes of the dialog, bank and hard-currency shop panels,
 * and writes the shop's dialog texts into its nodes. Each Describe pairs a name with a member
 * pointer, so a field is known to its Type by that string and not by its place in the chain. The
 * panels state UiDataStorageNodePanel as their base before their own fields, while the nested Iap
 * and DialogText are plain records without a base. Apply is the one method here that touches live
 * nodes: it copies a DialogText into the panel it is given.
 */
#include "idle/schemas/IdleSchemas.h"

#include "engine/reflection/Type.h"

namespace Halvix::Template {

void UiDataPanelIdleDialog::Describe(Engine::Type<UiDataPanelIdleDialog>& type) {
    using Self = UiDataPanelIdleDialog;
    type.Base<UiDataStorageNodePanel>()
        .Field("dialogSelector", &Self::dialogSelector)
        .Field("dialogButton", &Self::dialogButton)
        .Field("dialogTitle", &Self::dialogTitle)
        .Field("dialogBody", &Self::dialogBody)
        .Field("dialogIcon", &Self::dialogIcon)
        .Field("goodNewsIcon", &Self::goodNewsIcon)
        .Field("saveNoticeTime", &Self::saveNoticeTime);
}

void UiDataPanelIdleMainMenuExperiment::Describe(Engine::Type<UiDataPanelIdleMainMenuExperiment>& type) {
    using Self = UiDataPanelIdleMainMenuExperiment;
    type.Base<UiDataStorageNodePanel>()
        .Field("currencyPrefixString", &Self::currencyPrefixString)
        .Field("experimentSelector", &Self::experimentSelector)
        .Field("bankCurrencyText", &Self::bankCurrencyText)
        .Field("bankRewardMultipier", &Self::bankRewardMultipier)
        .Field("bankButton", &Self::bankButton)
        .Field("bankCollectButton", &Self::bankCollectButton)
        .Field("bankCollectRewardedButton", &Self::bankCollectRewardedButton)
        .Field("bankRewardedCurrencyText", &Self::bankRewardedCurrencyText)
        .Field("bankCollectBounce", &Self::bankCollectBounce)
        .Field("bankCollectCoins", &Self::bankCollectCoins)
        .Field("bankCollectCoinsDelay", &Self::bankCollectCoinsDelay);
}

void UiDataPanelIdleIap::Describe(Engine::Type<UiDataPanelIdleIap>& type) {
    using Self = UiDataPanelIdleIap;
    // iapList needs exactly one element for each row of the game's IAP list, because the shop
    // panel's Setup throws when the sizes differ: four rows with three elements here is an error,
    // not a shorter shop.
    type.Base<UiDataStorageNodePanel>()
        .Field("rootCanvas", &Self::rootCanvas)
        .Field("closeButton", &Self::closeButton)
        .Field("hardCurrencyText", &Self::hardCurrencyText)
        .Field("earnList", &Self::earnList)
        .Field("currencyBounce", &Self::currencyBounce)
        .Field("modeSelector", &Self::modeSelector)
        .Field("dialogButton", &Self::dialogButton)
        .Field("dialogCloseButton", &Self::dialogCloseButton)
        .Field("dialogTitle", &Self::dialogTitle)
        .Field("dialogBody", &Self::dialogBody)
        .Field("dialogButtonText", &Self::dialogButtonText)
        .Field("iapList", &Self::iapList)
        .Field("retryText", &Self::retryText)
        .Field("failedText", &Self::failedText)
        .Field("managerFailedText", &Self::managerFailedText);
}

void UiDataPanelIdleIap::Iap::Describe(Engine::Type<Iap>& type) {
    type.Field("button", &Iap::button)
        .Field("image", &Iap::image)
        .Field("bannerEnable", &Iap::bannerEnable)
        .Field("bannerBackground", &Iap::bannerBackground)
        .Field("bannerForeground", &Iap::bannerForeground)
        .Field("bannerText", &Iap::bannerText)
        .Field("priceText", &Iap::priceText)
        .Field("valueText", &Iap::valueText)
        .Field("gemParticles", &Iap::gemParticles)
        .Field("gemTransform", &Iap::gemTransform);
}

void UiDataPanelIdleIap::DialogText::Describe(Engine::Type<DialogText>& type) {
    type.Field("title", &DialogText::title)
        .Field("body", &DialogText::body)
        .Field("button", &DialogText::button);
}

// The three nodes are dereferenced without a check, so they must be bound before a dialog is
// shown. The text itself stays unchanged, so the same DialogText can be applied again for a later
// dialog.
void UiDataPanelIdleIap::DialogText::Apply(UiDataPanelIdleIap& panelData) const {
    panelData.dialogTitle->text.SetValue(title);
    panelData.dialogBody->text.SetValue(body);
    // The label has a node of its own; dialogButton is the node that the shop panel listens to for
    // presses.
    panelData.dialogButtonText->text.SetValue(button);
}

}  // namespace Halvix::Template
