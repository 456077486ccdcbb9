/*
 * Registers the members of three panel schemas with their reflection types, each under a name.
 * Each Describe names the base class first and then chains one Field call for each member, pairing
 * a string with a pointer to the member. The compiler checks the pointer but not the string, and
 * it does not notice a member that has no call. A member added or renamed in PanelSchemas.h
 * therefore needs the same change here.
 */
#include "template/panels/PanelSchemas.h"

#include "engine/reflection/Type.h"

namespace Halvix::Template {

// Fills the type in place and returns nothing; the chain works because Base and each Field hand
// back something to call the next Field on.
void UiDataPanelBusy::Describe(Engine::Type<UiDataPanelBusy>& type) {
    type.Base<UiDataStorageNodePanel>()
        .Field("rootCanvas", &UiDataPanelBusy::rootCanvas)
        .Field("backgroundImage", &UiDataPanelBusy::backgroundImage)
        .Field("messageText", &UiDataPanelBusy::messageText);
}

// OverlayPanel reaches these nodes through GetPanelData and uses each one without testing it, so
// all eight have to be bound before its Setup runs.
void UiDataPanelOverlay::Describe(Engine::Type<UiDataPanelOverlay>& type) {
    type.Base<UiDataStorageNodePanel>()
        .Field("bannerEnable", &UiDataPanelOverlay::bannerEnable)
        .Field("bannerBackgroundImage", &UiDataPanelOverlay::bannerBackgroundImage)
        .Field("debugBannerEnable", &UiDataPanelOverlay::debugBannerEnable)
        .Field("messageEnable", &UiDataPanelOverlay::messageEnable)
        .Field("messageTitleText", &UiDataPanelOverlay::messageTitleText)
        .Field("messageBodyText", &UiDataPanelOverlay::messageBodyText)
        .Field("messageButtonText", &UiDataPanelOverlay::messageButtonText)
        .Field("messageButton", &UiDataPanelOverlay::messageButton);
}

// The last four members are std::string and not node references. Field takes them in the same way,
// since the pointer to member carries the type, so strings and nodes share one list.
void UiDataPanelGdpr::Describe(Engine::Type<UiDataPanelGdpr>& type) {
    type.Base<UiDataStorageNodePanel>()
        .Field("modeSelector", &UiDataPanelGdpr::modeSelector)
        .Field("fadeAnimate", &UiDataPanelGdpr::fadeAnimate)
        .Field("acceptButton", &UiDataPanelGdpr::acceptButton)
        .Field("rejectButton", &UiDataPanelGdpr::rejectButton)
        .Field("closeButton", &UiDataPanelGdpr::closeButton)
        .Field("settingsButton", &UiDataPanelGdpr::settingsButton)
        .Field("ageSwitch", &UiDataPanelGdpr::ageSwitch)
        .Field("analyticsSwitch", &UiDataPanelGdpr::analyticsSwitch)
        .Field("adsSwitch", &UiDataPanelGdpr::adsSwitch)
        .Field("informationButton", &UiDataPanelGdpr::informationButton)
        .Field("forgetButton", &UiDataPanelGdpr::forgetButton)
        .Field("accessButton", &UiDataPanelGdpr::accessButton)
        .Field("backButton", &UiDataPanelGdpr::backButton)
        .Field("accessTitleText", &UiDataPanelGdpr::accessTitleText)
        .Field("nameButton", &UiDataPanelGdpr::nameButton)
        .Field("nameText", &UiDataPanelGdpr::nameText)
        .Field("emailButton", &UiDataPanelGdpr::emailButton)
        .Field("emailText", &UiDataPanelGdpr::emailText)
        .Field("sendButton", &UiDataPanelGdpr::sendButton)
        .Field("idfaText", &UiDataPanelGdpr::idfaText)
        .Field("policyButton", &UiDataPanelGdpr::policyButton)
        .Field("partnerButton", &UiDataPanelGdpr::partnerButton)
        .Field("iosResetButton", &UiDataPanelGdpr::iosResetButton)
        .Field("androidResetButton", &UiDataPanelGdpr::androidResetButton)
        .Field("limitedSelector", &UiDataPanelGdpr::limitedSelector)
        .Field("attSelector", &UiDataPanelGdpr::attSelector)
        .Field("deviceSelector", &UiDataPanelGdpr::deviceSelector)
        .Field("deviceSettingsButton", &UiDataPanelGdpr::deviceSettingsButton)
        .Field("ccpaAllowSaleSwitch", &UiDataPanelGdpr::ccpaAllowSaleSwitch)
        .Field("webClose", &UiDataPanelGdpr::webClose)
        .Field("accessTitle", &UiDataPanelGdpr::accessTitle)
        .Field("deleteTitle", &UiDataPanelGdpr::deleteTitle)
        .Field("dataRequestAddress", &UiDataPanelGdpr::dataRequestAddress);
}

}  // namespace Halvix::Template
