/*
 * Declares the schemas of the busy, overlay and consent panels: classes that hold references to
 * nodes and leave the behaviour to the panel that fetches them. OverlayPanel, for one, keeps a
 * UiDataPanelOverlay and writes through its members. Each class's Describe registers its members
 * by name, so a new member belongs both here and in PanelSchemas.cpp.
 */
#pragma once

#include "template/panels/TemplateSelectors.h"
#include "ui/binding/Nodes.h"

namespace Halvix::Template {

/// The nodes of the busy panel.
class UiDataPanelBusy : public UiDataStorageNodePanel {
public:
    static void Describe(Engine::Type<UiDataPanelBusy>& type);

    Ref<UiDataStorageNodeCanvas> rootCanvas;
    Ref<UiDataStorageNodeImage> backgroundImage;
    Ref<UiDataStorageNodeText> messageText;
};

/// The nodes of the banner area and the message box.
class UiDataPanelOverlay : public UiDataStorageNodePanel {
public:
    static void Describe(Engine::Type<UiDataPanelOverlay>& type);

    Ref<UiDataStorageNodeEnable> bannerEnable;
    // Its `disabled` flag has the opposite sense to the `enabledSelf` of the enable nodes, so
    // OverlayPanel negates the value it is given.
    Ref<UiDataStorageNodeImage> bannerBackgroundImage;
    // The debug node is separate from bannerEnable: OverlayPanel turns it off in Setup, while
    // bannerEnable follows the game manager.
    Ref<UiDataStorageNodeEnable> debugBannerEnable, messageEnable;
    Ref<UiDataStorageNodeText> messageTitleText;
    // Raw, unlike the title and the button text, because the changelog arrives as finished text
    // with markup and not as a localisation key.
    Ref<UiDataStorageNodeRawText> messageBodyText;
    Ref<UiDataStorageNodeText> messageButtonText;
    Ref<UiDataStorageNodeButton> messageButton;
};

/// The nodes of the consent panel.
class UiDataPanelGdpr : public UiDataStorageNodePanel {
public:
    static void Describe(Engine::Type<UiDataPanelGdpr>& type);

    Ref<UiDataStorageNodeSelectorGdprMode> modeSelector;
    Ref<UiDataStorageNodeAnimate> fadeAnimate;
    Ref<UiDataStorageNodeButton> acceptButton, rejectButton, closeButton, settingsButton;
    Ref<UiDataStorageNodeSwitch> ageSwitch, analyticsSwitch, adsSwitch;
    Ref<UiDataStorageNodeButton> informationButton, forgetButton, accessButton, backButton;
    Ref<UiDataStorageNodeText> accessTitleText;
    Ref<UiDataStorageNodeTextEntryButton> nameButton;
    Ref<UiDataStorageNodeRawText> nameText;
    Ref<UiDataStorageNodeTextEntryButton> emailButton;
    Ref<UiDataStorageNodeRawText> emailText;
    Ref<UiDataStorageNodeButton> sendButton;
    Ref<UiDataStorageNodeRawText> idfaText;
    Ref<UiDataStorageNodeUrlButton> policyButton, partnerButton, iosResetButton, androidResetButton;
    Ref<UiDataStorageNodeSelectorToggle> limitedSelector, attSelector;
    Ref<UiDataStorageNodeSelectorDevice> deviceSelector;
    Ref<UiDataStorageNodeButton> deviceSettingsButton;
    Ref<UiDataStorageNodeSwitch> ccpaAllowSaleSwitch;

    // Localisation keys.
    std::string webClose = "Close";
    std::string accessTitle = "Access my data";
    std::string deleteTitle = "Delete my data";

    std::string dataRequestAddress;  ///< Where a request to see or delete a player's data is mailed.
};

}  // namespace Halvix::Template
