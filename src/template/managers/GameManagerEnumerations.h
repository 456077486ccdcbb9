#pragma once

// The enumerations of BaseTemplateGameManager, for those that do not need the manager itself.
namespace Halvix::Template {

enum class AdvertUnavailableReason { None, Purchased, Experiment, Unsupported, Unavailable };

enum class AdvertServedStatus { Default, Cancelled, Error };

/// Why an advert is shown. Analytics receive it with every display.
enum class AdvertServedReason {
    StartGame,
    Continue,
    Skip,
    ExtraLife,
    Unpaused,
    StopGame,
    Bonus,
    Store,
    NextTurn,
    Upgrade,
    LifeLost,
    RecoverLife,
    Boost,
    Fever,
    CloseMenu,
    Opportunity,
    LevelUp,
    Offline,
    Ornament,
    Skin,
    Collect,
    Campaign,
    Spin,
    Choice,
    Reward,
    Credit,
    Hint,
};

/// A screen of the consent panel.
enum class GdprMode {
    None,
    Welcome,
    Confirm,
    Settings,
    Information,
    Access,
    BasicWelcome,
    BasicConfirm,
    CcpaSettings,
    Tracking,
};

enum class DebugMenuMode { Disabled, DebugManager, Console, Stats };

}  // namespace Halvix::Template
