#pragma once

namespace Halvix::Template {

/// The menu or dialog that the HUD shows. Views select their states by these names.
enum class MenuState {
    None,
    UpgradeMenu1,
    UpgradeMenu2,
    Settings,
    OfflineRewards1,
    OfflineRewards2,
    LevelUp1,
    LevelUp2,
    Ornaments,
    Worlds,
    Zones,
    Reward,
    Manager,
    Unlocks,
    Generic1,
    Generic2,
    BankCollect1,
    BankCollect2,
    GameMenu,
    Request,
};

/// The buttons of the HUD's top menu.
enum class MenuLayout {
    UpgradeMenu1 = 1,
    UpgradeMenu2 = 2,
    Ornaments = 4,
    Worlds = 8,
    Manager = 16,
    Generic1 = 32,
    Generic2 = 64,
    Zones = 128,
    Game = 256,
};
constexpr bool IsFlagSet(MenuLayout) {
    return true;
}

/// The rows of the settings dialog.
enum class SettingsLayout { Haptic = 1, Sound = 2, RestorePurchase = 4, Gdpr = 8, Privacy = 16 };
constexpr bool IsFlagSet(SettingsLayout) {
    return true;
}

/// What the offline dialog says of the manager: that there is none, that one is for sale, or that it is
/// owned.
enum class OfflineState { Normal, ManagerAdvert, Manager };

enum class RequestType { Review, Notifications };

enum class IapPanelMode { Store = 1, Dialog = 2 };
constexpr bool IsFlagSet(IapPanelMode) {
    return true;
}

/// Old saves had one key for a track's level in world 1 and in zone 1. This says which of them a game meant.
enum class PatchMode { None, World, Zone };

}  // namespace Halvix::Template
