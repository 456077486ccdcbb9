/*
 * Names a selector node for each of four enumerations, so that a panel schema can hold one as a
 * member, with the navigation buttons as flags that combine.
 */
#pragma once

#include "template/configuration/RuntimeConfiguration.h"
#include "template/managers/GameManagerEnumerations.h"
#include "ui/binding/selectors/UiDataStorageNodeSelector.h"

// The selectors over the template's enumerations.
namespace Halvix::Template {

class UiDataStorageNodeSelectorBannerSetting
    : public UiDataStorageNodeSelectorEnumeration<RuntimeConfiguration::BannerSetting> {};

class UiDataStorageNodeSelectorDebugMenuMode : public UiDataStorageNodeSelectorEnumeration<DebugMenuMode> {};

class UiDataStorageNodeSelectorGdprMode : public UiDataStorageNodeSelectorEnumeration<GdprMode> {};

enum class NavigationButtonId {
    None = 0,
    NoAds = 1,
    Leaderboards = 4,
    Like = 8,
    Upload = 16,
    Rate = 32,
    StoreBasic = 64,
    StorePremium = 128,
    StoreEnvironment = 256,
    Reward = 512,
    Settings = 1024,
    StoreCombined = 2048,
    StoreSpecial = 4096,
    // Bits 0 to 12, which is 8192 - 1. The buttons above add up to 8189, as none has the value 2,
    // and a button at 8192 would need a larger mask.
    All = 8191,
};
// Answers for the type and not for a value: the argument is ignored and only picks this overload.
constexpr bool IsFlagSet(NavigationButtonId) {
    return true;
}

/// Which buttons a navigation bar offers.
class UiDataStorageNodeSelectorNavigationBarBitmask
    : public UiDataStorageNodeSelectorBitmaskEnumeration<NavigationButtonId> {
public:
    using ButtonId = NavigationButtonId;
};

}  // namespace Halvix::Template
