#pragma once

#include "idle/schemas/IdleNodes.h"
#include "ui/binding/Nodes.h"

namespace Halvix::Template {

/// The nodes of the HUD's purchase-error dialog, in a secondary storage. It also tells of trouble with the
/// save, in texts of its own.
class UiDataPanelIdleDialog : public UiDataStorageNodePanel {
public:
    static void Describe(Engine::Type<UiDataPanelIdleDialog>& type);

    Ref<UiDataStorageNodeSelectorIdleDialog> dialogSelector;
    Ref<UiDataStorageNodeButton> dialogButton;
    Ref<UiDataStorageNodeText> dialogTitle;
    Ref<UiDataStorageNodeText> dialogBody;
    Ref<UiDataStorageNodeImage> dialogIcon;
    Ref<UiDataStorageNodeSpriteValue> goodNewsIcon;  ///< In place of the warning, when saving works again.
    Ref<UiDataStorageNodeRawText>
        saveNoticeTime;  ///< When the copy that a restored save comes from was made.
};

/// The nodes of the HUD's bank, in a secondary storage.
class UiDataPanelIdleMainMenuExperiment : public UiDataStorageNodePanel {
public:
    static void Describe(Engine::Type<UiDataPanelIdleMainMenuExperiment>& type);

    Ref<UiDataStorageNodeStringValue> currencyPrefixString;
    Ref<UiDataStorageNodeSelectorToggle> experimentSelector;
    Ref<UiDataStorageNodeNumberCountText> bankCurrencyText;
    Ref<UiDataStorageNodeNumberText> bankRewardMultipier;
    Ref<UiDataStorageNodeButton> bankButton;
    Ref<UiDataStorageNodeButton> bankCollectButton;
    Ref<UiDataStorageNodeButton> bankCollectRewardedButton;
    Ref<UiDataStorageNodeNumberText> bankRewardedCurrencyText;
    Ref<UiDataStorageNodeBounce> bankCollectBounce;
    Ref<UiDataStorageNodeParticlePrefab> bankCollectCoins;
    Ref<UiDataStorageNodeFloatValue> bankCollectCoinsDelay;
};

/// The nodes of the hard-currency shop.
class UiDataPanelIdleIap : public UiDataStorageNodePanel {
public:
    /// One pack on offer.
    struct Iap {
        static void Describe(Engine::Type<Iap>& type);

        Ref<UiDataStorageNodeButton> button;
        Ref<UiDataStorageNodeImage> image;
        Ref<UiDataStorageNodeEnable> bannerEnable;
        Ref<UiDataStorageNodeImage> bannerBackground;
        Ref<UiDataStorageNodeImage> bannerForeground;
        Ref<UiDataStorageNodeText> bannerText;
        Ref<UiDataStorageNodeRawText> priceText;
        Ref<UiDataStorageNodeNumberText> valueText;
        Ref<UiDataStorageNodeParticlePrefab> gemParticles;
        Ref<UiDataStorageNodeTransform> gemTransform;
    };

    /// The localisation keys of one of the things that the shop's dialog can say.
    struct DialogText {
        static void Describe(Engine::Type<DialogText>& type);

        void Apply(UiDataPanelIdleIap& panelData) const;

        std::string title;
        std::string body;
        std::string button;
    };

    static void Describe(Engine::Type<UiDataPanelIdleIap>& type);

    Ref<UiDataStorageNodeCanvas> rootCanvas;
    Ref<UiDataStorageNodeButton> closeButton;
    Ref<UiDataStorageNodeNumberText> hardCurrencyText;
    Ref<UiDataStorageNodeList> earnList;
    Ref<UiDataStorageNodeBounce> currencyBounce;
    Ref<UiDataStorageNodeSelectorIdleIapPanelMode> modeSelector;
    Ref<UiDataStorageNodeButton> dialogButton;
    Ref<UiDataStorageNodeButton> dialogCloseButton;
    Ref<UiDataStorageNodeText> dialogTitle;
    Ref<UiDataStorageNodeText> dialogBody;
    Ref<UiDataStorageNodeText> dialogButtonText;
    std::vector<Iap> iapList;
    DialogText retryText;
    DialogText failedText;
    DialogText managerFailedText;
};

}  // namespace Halvix::Template
