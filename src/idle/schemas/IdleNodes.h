#pragma once

#include "idle/IdleEnumerations.h"
#include "template/sheets/IdleMenuRows.h"
#include "template/sheets/IdleOpportunityRows.h"
#include "template/sheets/IdleWorldRows.h"
#include "ui/binding/selectors/UiDataStorageNodeSelector.h"

namespace Engine {
class TypeRegistry;
}

// The selectors that only an idle game's screens use.
namespace Halvix::Template {

enum class IdleDialogState { None, IapError, SaveNotice };
/// Whether a menu's row is out of reach, for sale, or the player's.
enum class IdleUnlockState { Locked, Purchase, Unlocked };
/// Which figures a menu's row shows.
enum class IdleLevelState { Level = 1, Value = 2, Unlock = 4 };
constexpr bool IsFlagSet(IdleLevelState) {
    return true;
}

class UiDataStorageNodeSelectorIdleDialog : public UiDataStorageNodeSelectorEnumeration<IdleDialogState> {
public:
    using Dialog = IdleDialogState;
};

class UiDataStorageNodeSelectorIdleUnlock : public UiDataStorageNodeSelectorEnumeration<IdleUnlockState> {
public:
    using State = IdleUnlockState;
};

class UiDataStorageNodeSelectorIdleLevel
    : public UiDataStorageNodeSelectorBitmaskEnumeration<IdleLevelState> {
public:
    using State = IdleLevelState;
};

// clang-format off
class UiDataStorageNodeSelectorIdleIapPanelMode : public UiDataStorageNodeSelectorBitmaskEnumeration<IapPanelMode> {};
class UiDataStorageNodeSelectorIdleMenu : public UiDataStorageNodeSelectorBitmaskEnumeration<MenuLayout> {};
class UiDataStorageNodeSelectorIdleSettings : public UiDataStorageNodeSelectorBitmaskEnumeration<SettingsLayout> {};
class UiDataStorageNodeSelectorIdleMenuState : public UiDataStorageNodeSelectorEnumeration<MenuState> {};
class UiDataStorageNodeSelectorIdleOfflineState : public UiDataStorageNodeSelectorEnumeration<OfflineState> {};
class UiDataStorageNodeSelectorIdleRequestType : public UiDataStorageNodeSelectorEnumeration<RequestType> {};
class UiDataStorageNodeSelectorIdleTab : public UiDataStorageNodeSelectorEnumeration<MetaDataStorageIdleTab::TabType> {};
class UiDataStorageNodeSelectorIdleUnlocksType : public UiDataStorageNodeSelectorEnumeration<MetaDataStorageIdleUnlocks::UnlocksType> {};
class UiDataStorageNodeSelectorTimedAdvert : public UiDataStorageNodeSelectorEnumeration<MetaDataStorageIdleBoostOpportunity::Type> {};
// clang-format on

/// Registers these selectors, and the schemas of the HUD and the shop.
void RegisterIdleNodeTypes(Engine::TypeRegistry& types);

}  // namespace Halvix::Template
