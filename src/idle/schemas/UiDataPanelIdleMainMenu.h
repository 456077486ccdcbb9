/*
 * Holds the HUD's nodes as typed Refs, so that code can reach a button, text or selector as a
 * member instead of searching for it by name. The static Describe methods expose the members to
 * the reflection system, and apart from legacyUi's default the header gives them no values. Most
 * nodes are public and used directly. The sprites are private and are reached through four
 * getters, which choose by upgrade, by name or by index. The nested records group nodes that occur
 * more than once or belong together.
 */
#pragma once

#include "idle/schemas/IdleNodes.h"
#include "ui/binding/Nodes.h"

namespace Halvix::Template {

/// The nodes of the idle HUD. A row's own copy of a menuButton node is found with its cell's FindNode.
class UiDataPanelIdleMainMenu : public UiDataStorageNodePanel {
public:
    // One tab's nodes. It is a record and not a bare Ref, so a tab can gain further nodes without
    // a change to tabList's type.
    struct Tab {
        static void Describe(Engine::Type<Tab>& type);

        Ref<UiDataStorageNodeText> text;
    };

    /// The nodes of a dialog that hands out a reward.
    struct Menu {
        static void Describe(Engine::Type<Menu>& type);

        Ref<UiDataStorageNodeButton> collectButton;
        Ref<UiDataStorageNodeButton> multiplierButton;
        // Each of the three buttons is a separate way out of the dialog in the schema; nothing
        // here says which of them a given dialog uses.
        Ref<UiDataStorageNodeButton> hardCurrencyButton;
        Ref<UiDataStorageNodeNumberText> rewardText;
        Ref<UiDataStorageNodeParticlePrefab> collectEffect;
        // A node and not a float, so the delay is a bound value that is read through the node.
        Ref<UiDataStorageNodeFloatValue> collectEffectDelay;
    };

    static void Describe(Engine::Type<UiDataPanelIdleMainMenu>& type);

    // UpgradeSprites is private, so this is the way in for other classes. It throws
    // NotImplementedError for an upgrade that GetSprite has no case for, and may return an empty
    // Ref for one whose sprite is unbound.
    Ref<UiDataStorageNodeSpriteValue> GetUpgradeSprite(IdleUpgrade upgrade) const {
        // upgradeSprites is declared further down, which is fine, as member function bodies are
        // compiled with the whole class in view.
        return upgradeSprites.GetSprite(upgrade);
    }
    /// Empty when no sprite has that name.
    Ref<UiDataStorageNodeSpriteValue> GetOrnamentSprite(std::string_view id) const;
    // The world is passed on as the position in worldSpriteList, without an offset, and the range
    // is left to At. The list's order is therefore part of the data's meaning.
    Ref<UiDataStorageNodeSpriteValue> GetWorldSprite(int world) const { return At(worldSpriteList, world); }
    // Takes the zone alone, without a world, so zones of different worlds share a sprite if they
    // have the same number.
    Ref<UiDataStorageNodeSpriteValue> GetZoneSprite(int zone) const { return At(zoneSpriteList, zone); }

    /// The layout without tabs, badges, base levels and level states.
    bool legacyUi = false;

    // Balances
    Ref<UiDataStorageNodeNumberCountText> currencyText;
    // Both balances are count texts, while most other numbers in this panel are plain number
    // texts.
    Ref<UiDataStorageNodeNumberCountText> hardCurrencyText;
    Ref<UiDataStorageNodeStringValue> currencyPrefixString;
    Ref<UiDataStorageNodeSelectorToggle> hardCurrencySelector;
    Ref<UiDataStorageNodeNumberText> productValueText;
    Ref<UiDataStorageNodeBounce> currencyBounce;
    Ref<UiDataStorageNodeBounce> hardCurrencyBounce;
    // The shop panel has an earnList and a currencyBounce too, and joins them in its earn effect
    // list. Those are separate nodes, so a change here does not reach the shop.
    Ref<UiDataStorageNodeList> earnList;
    Ref<UiDataStorageNodeList> earnHardCurrencyList;
    Ref<UiDataStorageNodeTransform> earnTransform;

    // Level
    Ref<UiDataStorageNodeNumberText> levelText;
    Ref<UiDataStorageNodeProgress> levelUpProgress;
    Ref<UiDataStorageNodeSelectorToggle> levelUpSelector;
    // Separate from the levelUp record below, which has the nodes of the dialog, including buttons
    // of its own.
    Ref<UiDataStorageNodeButton> levelUpButton;
    Ref<UiDataStorageNodeNumberText> levelMultiplierText;
    Ref<UiDataStorageNodeNumberText> levelHardCurrencyMultiplierText;
    Ref<UiDataStorageNodeNumberText> levelHardCurrencyCostText;
    Ref<UiDataStorageNodeSelectorIdleUnlocksType> unlocksSelector;

    // Top menu
    Ref<UiDataStorageNodeSelectorIdleMenuState> menuStateSelector;
    Ref<UiDataStorageNodeButton> closeMenuButton;
    Ref<UiDataStorageNodeSelectorIdleMenu> topMenuSelector;
    Ref<UiDataStorageNodeButton> upgradeMenu1Button;
    // The layout that legacyUi stands for has no badges, so code that uses the badge nodes has to
    // take that flag into account.
    Ref<UiDataStorageNodeBadge> upgradeMenu1ButtonBadge;
    Ref<UiDataStorageNodeSelectorToggle> upgradeMenu1ActiveSelector;
    Ref<UiDataStorageNodeButton> upgradeMenu2Button;
    Ref<UiDataStorageNodeBadge> upgradeMenu2ButtonBadge;
    Ref<UiDataStorageNodeSelectorToggle> upgradeMenu2ActiveSelector;
    Ref<UiDataStorageNodeButton> ornamentsMenuButton;
    // The ornaments menu has a button and this selector like the two upgrade menus, but no badge.
    Ref<UiDataStorageNodeSelectorToggle> ornamentsMenuActiveSelector;
    // A bound value like Menu's collectEffectDelay, so the timing is data and not a constant in
    // the code.
    Ref<UiDataStorageNodeFloatValue> ornamentUpgradeEffectDelay;
    Ref<UiDataStorageNodeButton> genericMenu1Button;
    Ref<UiDataStorageNodeButton> genericMenu2Button;
    Ref<UiDataStorageNodeButton> settingsButton;

    // Worlds and zones
    Ref<UiDataStorageNodeButton> worldsMenuButton;
    Ref<UiDataStorageNodeBounce> worldsMenuButtonBounce;
    Ref<UiDataStorageNodeBadge> worldsMenuButtonBadge;
    Ref<UiDataStorageNodeSelectorToggle> worldsMenuActiveSelector;
    Ref<UiDataStorageNodeButton> zonesMenuButton;
    Ref<UiDataStorageNodeBounce> zonesMenuButtonBounce;
    Ref<UiDataStorageNodeBadge> zonesMenuButtonBadge;
    Ref<UiDataStorageNodeSelectorToggle> zonesMenuActiveSelector;
    // An index selector, as is nextWorldSelector, where the menus' active selectors are plain
    // toggles.
    Ref<UiDataStorageNodeSelectorIndex> worldSelector;
    Ref<UiDataStorageNodeSelectorIndex> nextWorldSelector;
    Ref<UiDataStorageNodeNumberText> nextWorldLevel;
    Ref<UiDataStorageNodeText> nextWorldName;

    // Menus
    Ref<UiDataStorageNodeList> bottomMenuList;
    Ref<UiDataStorageNodeList> sideMenu1List;
    Ref<UiDataStorageNodeList> sideMenu2List;
    Ref<UiDataStorageNodeList> ornamentMenuList;
    Ref<UiDataStorageNodeList> worldMenuList;
    Ref<UiDataStorageNodeList> zoneMenuList;
    Ref<UiDataStorageNodeList> gameMenuList;
    // The tab view, its selector and its list belong to the layout with tabs, so they are of no
    // use while legacyUi is set.
    Ref<UiDataStorageNodeTabView> menuTabView;
    Ref<UiDataStorageNodeSelectorIdleTab> menuTabSelector;
    Ref<UiDataStorageNodeList> menuTabList;

    // The template of a menu's row
    Ref<UiDataStorageNodeButton> menuButton;
    Ref<UiDataStorageNodeText> menuButtonTitle;
    Ref<UiDataStorageNodeText> menuButtonSubtitle;
    Ref<UiDataStorageNodeImage> menuButtonIcon;
    Ref<UiDataStorageNodeNumberText> menuButtonLevel;
    // Kept apart from menuButtonLevel because a row can show both numbers; the legacyUi layout
    // does without this one.
    Ref<UiDataStorageNodeNumberText> menuButtonBaseLevel;
    Ref<UiDataStorageNodeText> menuButtonLevelName;
    Ref<UiDataStorageNodeNumberText> menuButtonCost;
    Ref<UiDataStorageNodeSelectorIdleUnlock> menuButtonSelector;
    // A number of its own, not a second use of menuButtonLevel, so writing the one leaves the
    // other as it was.
    Ref<UiDataStorageNodeNumberText> menuButtonUnlockLevel;
    Ref<UiDataStorageNodeEnable> menuButtonEnable;
    Ref<UiDataStorageNodeParticlePrefab> menuButtonPressEffect;
    Ref<UiDataStorageNodeText> menuButtonLevelText;
    // Selects the row's level state, which the legacyUi layout lacks. It is independent of
    // menuButtonSelector, which holds the unlock state.
    Ref<UiDataStorageNodeSelectorIdleLevel> menuButtonLevelSelector;

    // Offers and boosts
    Ref<UiDataStorageNodeResizableLayoutElement> multiplierAdvertLayoutElement;
    Ref<UiDataStorageNodeButton> multiplierAdvertButton;
    Ref<UiDataStorageNodeNumberText> multiplierAdvertRewardText;
    // One of two timer nodes for the multiplier; multiplierTimer below is the other. They have the
    // same type, so the compiler will not notice if they are swapped.
    Ref<UiDataStorageNodeTimer> multiplierAdvertDuration;
    Ref<UiDataStorageNodeResizableLayoutElement> multiplierTimerLayoutElement;
    Ref<UiDataStorageNodeTimer> multiplierTimer;
    Ref<UiDataStorageNodeNumberText> multiplierAdvertTimerRewardText;
    Ref<UiDataStorageNodeResizableLayoutElement> boostAdvertLayoutElement;
    Ref<UiDataStorageNodeButton> boostAdvertButton;
    Ref<UiDataStorageNodeSelectorTimedAdvert> boostAdvertSelector;
    Ref<UiDataStorageNodeNumberText> boostMultiplierText;
    Ref<UiDataStorageNodeProgress> boostProgress;
    Ref<UiDataStorageNodeAnimate> xpBoostAnimation;
    Ref<UiDataStorageNodeAnimate> moneyBoostAnimation;
    Ref<UiDataStorageNodeButton> bounceAdvertButton;
    Ref<UiDataStorageNodeSelectorToggle> bounceAdvertSelector;
    Ref<UiDataStorageNodeButton> rewardAdvertButton;

    // Other adverts
    Ref<UiDataStorageNodeSelectorToggle> noAdsSelector;
    Ref<UiDataStorageNodeButton> noAdsButton;
    Ref<UiDataStorageNodeSelectorToggle> bannerSelector;
    Ref<UiDataStorageNodeResizableLayoutElement> crossPromotionLayoutElement;
    Ref<UiDataStorageNodeButton> crossPromotionButton;
    Ref<UiDataStorageNodeVideoPlayer> crossPromotionVideoPlayer;

    // Offline earnings and the manager
    Ref<UiDataStorageNodeNumberText> offlineMultiplierText;
    Ref<UiDataStorageNodeNumberText> offlineHardCurrencyMultiplierText;
    Ref<UiDataStorageNodeNumberText> offlineHardCurrencyCostText;
    Ref<UiDataStorageNodeButton> offlinePrefabButton;
    Ref<UiDataStorageNodeSelectorToggle> managerSelector;
    Ref<UiDataStorageNodeSelectorIdleOfflineState> offlineSelector;
    Ref<UiDataStorageNodeButton> managerMenuButton;
    // Raw text and not a number, like the shop's priceText, which is given a price that is already
    // localised. menuButtonCost, by contrast, takes a number.
    Ref<UiDataStorageNodeRawText> managerCost;
    Ref<UiDataStorageNodeButton> purchaseManagerButton;
    Ref<UiDataStorageNodeNumberText> managerManagedOfflineReward;
    Ref<UiDataStorageNodeNumberText> managerMaximumOfflineReward;
    Ref<UiDataStorageNodeNumberText> managerMaximumManagedOfflineReward;
    Ref<UiDataStorageNodeProgress> managerEarningsProgress;

    // Settings
    Ref<UiDataStorageNodeSelectorIdleSettings> settingSelector;
    Ref<UiDataStorageNodeButton> soundButton;
    Ref<UiDataStorageNodeSelectorToggle> soundEnabledSelector;
    Ref<UiDataStorageNodeButton> hapticButton;
    Ref<UiDataStorageNodeSelectorToggle> hapticEnabledSelector;
    Ref<UiDataStorageNodeButton> gdprButton;
    Ref<UiDataStorageNodeRawText> gdprButtonText;
    Ref<UiDataStorageNodeButton> restorePurchasesButton;
    Ref<UiDataStorageNodeButton> privacyButton;

    // Requests
    Ref<UiDataStorageNodeSelectorIdleRequestType> requestSelector;
    Ref<UiDataStorageNodeText> requestTitle;
    Ref<UiDataStorageNodeText> requestBody;
    Ref<UiDataStorageNodeButton> requestButton;
    Ref<UiDataStorageNodeButton> requestDeniedButton;

    // Records with a text node for each tab, whereas menuTabList is a single list node.
    std::vector<Tab> tabList;
    // The three dialogs have the same shape, so code written for a Menu can serve each of them.
    Menu levelUp;
    Menu offlineReward;
    Menu reward;

private:
    struct UpgradeSprites {
        static void Describe(Engine::Type<UpgradeSprites>& type);

        // Gives back a copy of the Ref, not a reference to the member, so a caller cannot rebind
        // the sprite through it.
        Ref<UiDataStorageNodeSpriteValue> GetSprite(IdleUpgrade upgrade) const;

        Ref<UiDataStorageNodeSpriteValue> inputRateSprite;
        Ref<UiDataStorageNodeSpriteValue> inputCapacity1Sprite;
        Ref<UiDataStorageNodeSpriteValue> inputCapacity2Sprite;
        Ref<UiDataStorageNodeSpriteValue> productSprite;
        Ref<UiDataStorageNodeSpriteValue> processingRateSprite;
        Ref<UiDataStorageNodeSpriteValue> processingCapacity1Sprite;
        Ref<UiDataStorageNodeSpriteValue> processingCapacity2Sprite;
        Ref<UiDataStorageNodeSpriteValue> outputRateSprite;
        Ref<UiDataStorageNodeSpriteValue> outputCapacity1Sprite;
        Ref<UiDataStorageNodeSpriteValue> outputCapacity2Sprite;
        Ref<UiDataStorageNodeSpriteValue> deliveryRateSprite;
        Ref<UiDataStorageNodeSpriteValue> deliveryCapacity1Sprite;
        Ref<UiDataStorageNodeSpriteValue> deliveryCapacity2Sprite;
    };

    UpgradeSprites upgradeSprites;
    // Named sprites, as ornaments are found by name. The order matters only if a name occurs
    // twice, when the first entry is the one returned.
    std::vector<Ref<UiDataStorageNodeNamedSpriteValue>> ornamentSpriteList;
    // These have no names and are told apart by position alone, so inserting an entry in the
    // middle shifts the sprites of the worlds after it.
    std::vector<Ref<UiDataStorageNodeSpriteValue>> worldSpriteList;
    std::vector<Ref<UiDataStorageNodeSpriteValue>> zoneSpriteList;
};

}  // namespace Halvix::Template
