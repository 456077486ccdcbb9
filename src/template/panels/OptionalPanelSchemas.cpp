/*
 * Describes the node fields of the optional panels to the reflection system. Each Describe fills
 * the type object it is given, first naming UiDataStorageNodePanel as the base and then pairing a
 * text name with a member pointer. The functions share no state and do not depend on one another.
 */
#include "template/panels/OptionalPanelSchemas.h"

#include "engine/reflection/Type.h"

namespace Halvix::Template {

void UiDataPanelBonus::Describe(Engine::Type<UiDataPanelBonus>& type) {
    // Each text equals the name of its member. The compiler checks the pointer but not the text,
    // so renaming a member means changing both by hand.
    type.Base<UiDataStorageNodePanel>()
        .Field("rootCanvas", &UiDataPanelBonus::rootCanvas)
        .Field("bonusAnimate", &UiDataPanelBonus::bonusAnimate)
        .Field("closeButton", &UiDataPanelBonus::closeButton)
        .Field("proceedButton", &UiDataPanelBonus::proceedButton);
}

void UiDataPanelCrossPromotion::Describe(Engine::Type<UiDataPanelCrossPromotion>& type) {
    // A field left out of such a chain still compiles, but reflection is not told about it. A new
    // member needs its own entry here.
    type.Base<UiDataStorageNodePanel>()
        .Field("canvasGroup", &UiDataPanelCrossPromotion::canvasGroup)
        .Field("transform", &UiDataPanelCrossPromotion::transform)
        .Field("videoPlayer", &UiDataPanelCrossPromotion::videoPlayer)
        .Field("button", &UiDataPanelCrossPromotion::button);
}

void UiDataPanelDebugMenu::Describe(Engine::Type<UiDataPanelDebugMenu>& type) {
    // The text input and the slider each have their own toggle, cancel button and accept button.
    // Swapping two members of the same type would compile, so keep each text beside its own
    // pointer.
    type.Base<UiDataStorageNodePanel>()
        .Field("modeSelector", &UiDataPanelDebugMenu::modeSelector)
        .Field("debugButtonCell", &UiDataPanelDebugMenu::debugButtonCell)
        .Field("debugButtonList", &UiDataPanelDebugMenu::debugButtonList)
        .Field("debugButton", &UiDataPanelDebugMenu::debugButton)
        .Field("debugButtonText", &UiDataPanelDebugMenu::debugButtonText)
        .Field("debugFPSText", &UiDataPanelDebugMenu::debugFPSText)
        .Field("debugTestText", &UiDataPanelDebugMenu::debugTestText)
        .Field("debugInfoText", &UiDataPanelDebugMenu::debugInfoText)
        .Field("debugCloseButton", &UiDataPanelDebugMenu::debugCloseButton)
        .Field("debugInputToggle", &UiDataPanelDebugMenu::debugInputToggle)
        .Field("debugInput", &UiDataPanelDebugMenu::debugInput)
        .Field("debugInputText", &UiDataPanelDebugMenu::debugInputText)
        .Field("debugInputCancelButton", &UiDataPanelDebugMenu::debugInputCancelButton)
        .Field("debugInputAcceptButton", &UiDataPanelDebugMenu::debugInputAcceptButton)
        .Field("debugSliderToggle", &UiDataPanelDebugMenu::debugSliderToggle)
        .Field("debugInputSlider", &UiDataPanelDebugMenu::debugInputSlider)
        .Field("debugSliderMin", &UiDataPanelDebugMenu::debugSliderMin)
        .Field("debugSliderMax", &UiDataPanelDebugMenu::debugSliderMax)
        .Field("debugSliderProgress", &UiDataPanelDebugMenu::debugSliderProgress)
        .Field("debugSliderCancelButton", &UiDataPanelDebugMenu::debugSliderCancelButton)
        .Field("debugSliderAcceptButton", &UiDataPanelDebugMenu::debugSliderAcceptButton);
}

void UiDataPanelGdprBanner::Describe(Engine::Type<UiDataPanelGdprBanner>& type) {
    // Holds its own closeButton and settingsButton, registered apart from those that GdprPanel
    // uses, as the two panels have separate schemas.
    type.Base<UiDataStorageNodePanel>()
        .Field("rootCanvas", &UiDataPanelGdprBanner::rootCanvas)
        .Field("closeButton", &UiDataPanelGdprBanner::closeButton)
        .Field("settingsButton", &UiDataPanelGdprBanner::settingsButton);
}

void UiDataPanelInGame::Describe(Engine::Type<UiDataPanelInGame>& type) {
    // One selector is all this panel adds to its base.
    type.Base<UiDataStorageNodePanel>().Field("bannerSelector", &UiDataPanelInGame::bannerSelector);
}

void UiDataPanelStreak::Describe(Engine::Type<UiDataPanelStreak>& type) {
    // The names are matched as text, so their exact form counts: streakDayCount and streakDaysText
    // differ by more than their endings.
    type.Base<UiDataStorageNodePanel>()
        .Field("backButton", &UiDataPanelStreak::backButton)
        .Field("streakButton", &UiDataPanelStreak::streakButton)
        .Field("uploadButton", &UiDataPanelStreak::uploadButton)
        .Field("gamesSectionTransform", &UiDataPanelStreak::gamesSectionTransform)
        .Field("aspectRatioFitter", &UiDataPanelStreak::aspectRatioFitter)
        .Field("pageList", &UiDataPanelStreak::pageList)
        .Field("gridList", &UiDataPanelStreak::gridList)
        .Field("gameCell", &UiDataPanelStreak::gameCell)
        .Field("streakDayCount", &UiDataPanelStreak::streakDayCount)
        .Field("streakDaysText", &UiDataPanelStreak::streakDaysText)
        .Field("gameIcon", &UiDataPanelStreak::gameIcon)
        .Field("gameHighScore", &UiDataPanelStreak::gameHighScore)
        .Field("gameButton", &UiDataPanelStreak::gameButton)
        .Field("gamePlayedToggle", &UiDataPanelStreak::gamePlayedToggle);
}

void UiDataPanelTips::Describe(Engine::Type<UiDataPanelTips>& type) {
    // Registers the canvas and its group as separate fields, and likewise pageNumber, pageCount
    // and pageSelector, so each needs its own entry.
    type.Base<UiDataStorageNodePanel>()
        .Field("rootCanvas", &UiDataPanelTips::rootCanvas)
        .Field("rootCanvasGroup", &UiDataPanelTips::rootCanvasGroup)
        .Field("tapButton", &UiDataPanelTips::tapButton)
        .Field("titleText", &UiDataPanelTips::titleText)
        .Field("bodyText", &UiDataPanelTips::bodyText)
        .Field("pageNumber", &UiDataPanelTips::pageNumber)
        .Field("pageCount", &UiDataPanelTips::pageCount)
        .Field("titleSelector", &UiDataPanelTips::titleSelector)
        .Field("pageSelector", &UiDataPanelTips::pageSelector);
}

}  // namespace Halvix::Template
