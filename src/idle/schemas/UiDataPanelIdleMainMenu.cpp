/*
 * Describes the idle HUD's nodes to the reflection system and looks up the sprites that its menus
 * show. The Describe methods hand over pairs of a name and a member pointer, both for the panel
 * and for the records nested in it: Tab, Menu and UpgradeSprites. The lookups then read the
 * members so described, and they differ in how they treat a miss. An upgrade is matched by a
 * switch that throws for a value it does not list, while an ornament is searched for by name and a
 * miss gives an empty Ref.
 */
#include "idle/schemas/UiDataPanelIdleMainMenu.h"

#include "engine/reflection/Type.h"

namespace Halvix::Template {

// As a static member of the panel, this method may form pointers to the private members too, which
// is how upgradeSprites and the ornament, world and zone sprite lists can be described without
// being open to other classes. A new node takes two edits: the member in the header and a Field
// call here. Without the second one the member still compiles, but the Type is never told of it.
void UiDataPanelIdleMainMenu::Describe(Engine::Type<UiDataPanelIdleMainMenu>& type) {
    using Self = UiDataPanelIdleMainMenu;
    // The chain does not follow the header's order, and it need not, since each call names its own
    // member: levelUpSelector comes before levelUpProgress here and after it in the header. What
    // must agree is the string and the pointer within one call. A string paired with a neighbour's
    // pointer of the same node type would still compile, for example the two upgrade menu badges.
    // legacyUi is a plain bool, whereas the other entries are node Refs, nested records or vectors
    // of these.
    type.Base<UiDataStorageNodePanel>()
        .Field("legacyUi", &Self::legacyUi)
        .Field("currencyText", &Self::currencyText)
        .Field("hardCurrencyText", &Self::hardCurrencyText)
        .Field("currencyPrefixString", &Self::currencyPrefixString)
        .Field("hardCurrencySelector", &Self::hardCurrencySelector)
        .Field("noAdsSelector", &Self::noAdsSelector)
        .Field("noAdsButton", &Self::noAdsButton)
        .Field("bannerSelector", &Self::bannerSelector)
        .Field("bottomMenuList", &Self::bottomMenuList)
        .Field("sideMenu1List", &Self::sideMenu1List)
        .Field("sideMenu2List", &Self::sideMenu2List)
        .Field("ornamentMenuList", &Self::ornamentMenuList)
        .Field("worldMenuList", &Self::worldMenuList)
        .Field("zoneMenuList", &Self::zoneMenuList)
        .Field("gameMenuList", &Self::gameMenuList)
        .Field("menuButton", &Self::menuButton)
        .Field("menuButtonTitle", &Self::menuButtonTitle)
        .Field("menuButtonSubtitle", &Self::menuButtonSubtitle)
        .Field("menuButtonIcon", &Self::menuButtonIcon)
        .Field("menuButtonLevel", &Self::menuButtonLevel)
        .Field("menuButtonBaseLevel", &Self::menuButtonBaseLevel)
        .Field("menuButtonLevelName", &Self::menuButtonLevelName)
        .Field("menuButtonCost", &Self::menuButtonCost)
        .Field("menuButtonSelector", &Self::menuButtonSelector)
        .Field("menuButtonUnlockLevel", &Self::menuButtonUnlockLevel)
        .Field("menuButtonEnable", &Self::menuButtonEnable)
        .Field("menuButtonPressEffect", &Self::menuButtonPressEffect)
        .Field("menuButtonLevelText", &Self::menuButtonLevelText)
        .Field("menuButtonLevelSelector", &Self::menuButtonLevelSelector)
        .Field("topMenuSelector", &Self::topMenuSelector)
        .Field("multiplierAdvertButton", &Self::multiplierAdvertButton)
        .Field("boostAdvertButton", &Self::boostAdvertButton)
        .Field("rewardAdvertButton", &Self::rewardAdvertButton)
        .Field("upgradeMenu1Button", &Self::upgradeMenu1Button)
        .Field("upgradeMenu1ButtonBadge", &Self::upgradeMenu1ButtonBadge)
        .Field("upgradeMenu2Button", &Self::upgradeMenu2Button)
        .Field("upgradeMenu2ButtonBadge", &Self::upgradeMenu2ButtonBadge)
        .Field("ornamentsMenuButton", &Self::ornamentsMenuButton)
        .Field("ornamentUpgradeEffectDelay", &Self::ornamentUpgradeEffectDelay)
        .Field("worldsMenuButton", &Self::worldsMenuButton)
        .Field("worldsMenuButtonBounce", &Self::worldsMenuButtonBounce)
        .Field("worldsMenuButtonBadge", &Self::worldsMenuButtonBadge)
        .Field("zonesMenuButton", &Self::zonesMenuButton)
        .Field("zonesMenuButtonBounce", &Self::zonesMenuButtonBounce)
        .Field("zonesMenuButtonBadge", &Self::zonesMenuButtonBadge)
        .Field("settingsButton", &Self::settingsButton)
        .Field("bounceAdvertButton", &Self::bounceAdvertButton)
        .Field("bounceAdvertSelector", &Self::bounceAdvertSelector)
        .Field("menuStateSelector", &Self::menuStateSelector)
        .Field("closeMenuButton", &Self::closeMenuButton)
        .Field("multiplierAdvertLayoutElement", &Self::multiplierAdvertLayoutElement)
        .Field("multiplierAdvertRewardText", &Self::multiplierAdvertRewardText)
        .Field("multiplierAdvertTimerRewardText", &Self::multiplierAdvertTimerRewardText)
        .Field("multiplierAdvertDuration", &Self::multiplierAdvertDuration)
        .Field("multiplierTimerLayoutElement", &Self::multiplierTimerLayoutElement)
        .Field("multiplierTimer", &Self::multiplierTimer)
        .Field("boostAdvertLayoutElement", &Self::boostAdvertLayoutElement)
        .Field("boostAdvertSelector", &Self::boostAdvertSelector)
        .Field("boostProgress", &Self::boostProgress)
        .Field("earnList", &Self::earnList)
        .Field("earnHardCurrencyList", &Self::earnHardCurrencyList)
        .Field("earnTransform", &Self::earnTransform)
        .Field("currencyBounce", &Self::currencyBounce)
        .Field("hardCurrencyBounce", &Self::hardCurrencyBounce)
        .Field("crossPromotionLayoutElement", &Self::crossPromotionLayoutElement)
        .Field("crossPromotionButton", &Self::crossPromotionButton)
        .Field("crossPromotionVideoPlayer", &Self::crossPromotionVideoPlayer)
        .Field("settingSelector", &Self::settingSelector)
        .Field("soundButton", &Self::soundButton)
        .Field("hapticButton", &Self::hapticButton)
        .Field("restorePurchasesButton", &Self::restorePurchasesButton)
        .Field("gdprButton", &Self::gdprButton)
        .Field("gdprButtonText", &Self::gdprButtonText)
        .Field("privacyButton", &Self::privacyButton)
        .Field("soundEnabledSelector", &Self::soundEnabledSelector)
        .Field("hapticEnabledSelector", &Self::hapticEnabledSelector)
        .Field("levelUpSelector", &Self::levelUpSelector)
        .Field("levelUpProgress", &Self::levelUpProgress)
        .Field("levelUpButton", &Self::levelUpButton)
        .Field("levelText", &Self::levelText)
        .Field("levelMultiplierText", &Self::levelMultiplierText)
        .Field("levelHardCurrencyMultiplierText", &Self::levelHardCurrencyMultiplierText)
        .Field("levelHardCurrencyCostText", &Self::levelHardCurrencyCostText)
        .Field("productValueText", &Self::productValueText)
        .Field("offlineMultiplierText", &Self::offlineMultiplierText)
        .Field("offlineHardCurrencyMultiplierText", &Self::offlineHardCurrencyMultiplierText)
        .Field("offlineHardCurrencyCostText", &Self::offlineHardCurrencyCostText)
        .Field("offlinePrefabButton", &Self::offlinePrefabButton)
        .Field("managerSelector", &Self::managerSelector)
        .Field("offlineSelector", &Self::offlineSelector)
        .Field("managerMenuButton", &Self::managerMenuButton)
        .Field("managerCost", &Self::managerCost)
        .Field("purchaseManagerButton", &Self::purchaseManagerButton)
        .Field("managerManagedOfflineReward", &Self::managerManagedOfflineReward)
        .Field("managerMaximumOfflineReward", &Self::managerMaximumOfflineReward)
        .Field("managerMaximumManagedOfflineReward", &Self::managerMaximumManagedOfflineReward)
        .Field("managerEarningsProgress", &Self::managerEarningsProgress)
        .Field("boostMultiplierText", &Self::boostMultiplierText)
        .Field("xpBoostAnimation", &Self::xpBoostAnimation)
        .Field("moneyBoostAnimation", &Self::moneyBoostAnimation)
        .Field("upgradeMenu1ActiveSelector", &Self::upgradeMenu1ActiveSelector)
        .Field("upgradeMenu2ActiveSelector", &Self::upgradeMenu2ActiveSelector)
        .Field("ornamentsMenuActiveSelector", &Self::ornamentsMenuActiveSelector)
        .Field("worldsMenuActiveSelector", &Self::worldsMenuActiveSelector)
        .Field("zonesMenuActiveSelector", &Self::zonesMenuActiveSelector)
        .Field("unlocksSelector", &Self::unlocksSelector)
        .Field("worldSelector", &Self::worldSelector)
        .Field("nextWorldSelector", &Self::nextWorldSelector)
        .Field("nextWorldLevel", &Self::nextWorldLevel)
        .Field("nextWorldName", &Self::nextWorldName)
        .Field("genericMenu1Button", &Self::genericMenu1Button)
        .Field("genericMenu2Button", &Self::genericMenu2Button)
        .Field("menuTabView", &Self::menuTabView)
        .Field("menuTabSelector", &Self::menuTabSelector)
        .Field("menuTabList", &Self::menuTabList)
        .Field("requestTitle", &Self::requestTitle)
        .Field("requestBody", &Self::requestBody)
        .Field("requestSelector", &Self::requestSelector)
        .Field("requestButton", &Self::requestButton)
        .Field("requestDeniedButton", &Self::requestDeniedButton)
        .Field("tabList", &Self::tabList)
        .Field("levelUp", &Self::levelUp)
        .Field("offlineReward", &Self::offlineReward)
        .Field("reward", &Self::reward)
        .Field("upgradeSprites", &Self::upgradeSprites)
        .Field("ornamentSpriteList", &Self::ornamentSpriteList)
        .Field("worldSpriteList", &Self::worldSpriteList)
        .Field("zoneSpriteList", &Self::zoneSpriteList);
}

// This describes one element of tabList, not the list itself, which the panel's own Describe adds
// as a vector. A field added here therefore turns up in each tab.
void UiDataPanelIdleMainMenu::Tab::Describe(Engine::Type<Tab>& type) {
    type.Field("text", &Tab::text);
}

// The panel holds three of these records, levelUp, offlineReward and reward, so a change to this
// chain changes the schema of all three dialogs at once. The names are relative to the record:
// each dialog has its own collectButton, and nothing is shared between them.
void UiDataPanelIdleMainMenu::Menu::Describe(Engine::Type<Menu>& type) {
    // No base is stated, unlike in the panel's Describe, because Menu is a plain struct that
    // derives from nothing.
    type.Field("collectButton", &Menu::collectButton)
        .Field("multiplierButton", &Menu::multiplierButton)
        .Field("hardCurrencyButton", &Menu::hardCurrencyButton)
        .Field("rewardText", &Menu::rewardText)
        .Field("collectEffect", &Menu::collectEffect)
        .Field("collectEffectDelay", &Menu::collectEffectDelay);
}

// The names follow a grid: input, processing, output and delivery each have a rate and two
// capacities, which makes twelve, and the product sprite is the thirteenth. GetSprite has one case
// for each of them, so the two lists have to grow together.
void UiDataPanelIdleMainMenu::UpgradeSprites::Describe(Engine::Type<UpgradeSprites>& type) {
    type.Field("inputRateSprite", &UpgradeSprites::inputRateSprite)
        .Field("inputCapacity1Sprite", &UpgradeSprites::inputCapacity1Sprite)
        .Field("inputCapacity2Sprite", &UpgradeSprites::inputCapacity2Sprite)
        .Field("productSprite", &UpgradeSprites::productSprite)
        .Field("processingRateSprite", &UpgradeSprites::processingRateSprite)
        .Field("processingCapacity1Sprite", &UpgradeSprites::processingCapacity1Sprite)
        .Field("processingCapacity2Sprite", &UpgradeSprites::processingCapacity2Sprite)
        .Field("outputRateSprite", &UpgradeSprites::outputRateSprite)
        .Field("outputCapacity1Sprite", &UpgradeSprites::outputCapacity1Sprite)
        .Field("outputCapacity2Sprite", &UpgradeSprites::outputCapacity2Sprite)
        .Field("deliveryRateSprite", &UpgradeSprites::deliveryRateSprite)
        .Field("deliveryCapacity1Sprite", &UpgradeSprites::deliveryCapacity1Sprite)
        .Field("deliveryCapacity2Sprite", &UpgradeSprites::deliveryCapacity2Sprite);
}

// Returns the member as it stands. A sprite that was never bound therefore comes back as an empty
// Ref without an exception; the throw is for upgrades that have no case, not for those that have
// no sprite. Callers outside the panel reach this through GetUpgradeSprite, as the struct is
// private.
Ref<UiDataStorageNodeSpriteValue> UiDataPanelIdleMainMenu::UpgradeSprites::GetSprite(
    IdleUpgrade upgrade) const {
    // The mapping is spelled out by name and does not use the enumerator's numeric value, so
    // reordering IdleUpgrade leaves it intact. ProcessingCapacity2, for instance, gives
    // processingCapacity2Sprite wherever it stands in the enum.
    switch (upgrade) {
        case IdleUpgrade::InputRate: return inputRateSprite;
        case IdleUpgrade::InputCapacity1: return inputCapacity1Sprite;
        case IdleUpgrade::InputCapacity2: return inputCapacity2Sprite;
        // The product has one sprite and no rate or capacity variants, so it stands alone between
        // the input and processing groups.
        case IdleUpgrade::Product: return productSprite;
        case IdleUpgrade::ProcessingRate: return processingRateSprite;
        case IdleUpgrade::ProcessingCapacity1: return processingCapacity1Sprite;
        case IdleUpgrade::ProcessingCapacity2: return processingCapacity2Sprite;
        case IdleUpgrade::OutputRate: return outputRateSprite;
        case IdleUpgrade::OutputCapacity1: return outputCapacity1Sprite;
        case IdleUpgrade::OutputCapacity2: return outputCapacity2Sprite;
        case IdleUpgrade::DeliveryRate: return deliveryRateSprite;
        case IdleUpgrade::DeliveryCapacity1: return deliveryCapacity1Sprite;
        case IdleUpgrade::DeliveryCapacity2: return deliveryCapacity2Sprite;
        // Reached by an enumerator without a case above as well as by a number cast to the enum.
        // Because this default exists, compilers do not usually warn about a missing case, so a
        // forgotten upgrade shows up only when its sprite is asked for. Adding one takes a member
        // in UpgradeSprites, its Field call and a case here.
        default: throw NotImplementedError("Upgrade type: " + EnumName(upgrade) + ": is not yet implemented");
    }
}

// Searches from the front on each call, so the cost grows with the number of ornaments. Nothing is
// cached, which means that a changed list or sprite name takes effect at the next call.
Ref<UiDataStorageNodeSpriteValue> UiDataPanelIdleMainMenu::GetOrnamentSprite(std::string_view id) const {
    // The loop takes each Ref by reference and so makes no copy of the handle while it searches.
    // It dereferences each entry that it reaches, so the list must not hold empty Refs.
    for (const Ref<UiDataStorageNodeNamedSpriteValue>& sprite : ornamentSpriteList) {
        // The first match wins: if two entries bear the same name, the later one is never
        // returned. The named node is handed out as its more general sprite value type, so the
        // caller no longer sees the name.
        if (sprite->spriteName == id) return sprite;
    }
    // Unlike GetSprite, a miss is an ordinary result here, so callers have to test the Ref before
    // they use it.
    return nullptr;
}

}  // namespace Halvix::Template
