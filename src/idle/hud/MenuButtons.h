#pragma once

#include "idle/hud/MainMenuPanel.h"

namespace Halvix::Template {

/// One row of a HUD menu, cloned from the list's template. A row keeps no value of the economy: each kind
/// reads them anew in its Refresh.
class MenuButton : public Engine::Object {
public:
    using Hud = IdleTemplateGameManager::MainMenuPanel;
    using List = Ref<UiDataStorageNodeList>;

    /// The title is a localisation key. The icon may be empty.
    MenuButton(Hud& panel, const List& list, const std::string& id, const std::string& titleKey,
               const Ref<UiDataStorageNodeSpriteValue>& icon);

    const List& GetList() const { return list; }
    const Ref<UiDataStorageNodeButton>& UiButton() const { return uiButton; }

protected:
    void SetEnabled(bool enabled) { uiButton->pressEnabled.SetValue(enabled); }
    /// At the maximum, the cost's node shows its own label.
    void SetCost(double value, bool maximum = false);
    void SetLocked(int requiredLevel);
    // The legacy layout has no nodes for these two.
    void SetBaseLevel(int value);
    void SetLevelState(IdleLevelState state);

    Ref<UiDataStorageNodeText> subtitle;
    Ref<UiDataStorageNodeNumberText> level;
    Ref<UiDataStorageNodeText> levelName;
    Ref<UiDataStorageNodeSelectorIdleUnlock> selector;
    Ref<UiDataStorageNodeEnable> enable;

private:
    List list;
    bool legacyUi;
    Ref<UiDataStorageNodeButton> uiButton;
    Ref<UiDataStorageNodeNumberText> baseLevel;
    Ref<UiDataStorageNodeNumberText> cost;
    Ref<UiDataStorageNodeNumberText> unlockLevel;
    Ref<UiDataStorageNodeSelectorIdleLevel> levelSelector;
};

/// The next level of an upgrade track.
class IdleUpgradeButton : public MenuButton {
public:
    IdleUpgradeButton(Hud& panel, const List& list, IdleUpgrade track);

    void Refresh(const IdleTemplateGameManager& game);
    void RefreshEnabled(const IdleTemplateGameManager& game);

private:
    IdleUpgrade track;
};

/// The next level of an ornament. It is hidden in other worlds.
class OrnamentButton : public MenuButton {
public:
    OrnamentButton(Hud& panel, const List& list, OrnamentKey key);

    const OrnamentKey& Key() const { return key; }
    /// True when the player can buy it now.
    bool Refresh(const IdleTemplateGameManager& game);

private:
    OrnamentKey key;
};

class WorldButton : public MenuButton {
public:
    WorldButton(Hud& panel, const List& list, int world, const std::string& titleKey);

    /// True when the player can go there.
    bool Refresh(const IdleTemplateGameManager& game);

private:
    int world;
};

class ZoneButton : public MenuButton {
public:
    ZoneButton(Hud& panel, const List& list, int zone, const std::string& titleKey);

    /// True when it is for sale, whether or not the player can pay.
    bool Refresh(const IdleTemplateGameManager& game);

private:
    int zone;
};

/// A row that the game defines. Its press does nothing until the game subscribes to it.
class GameButton : public MenuButton {
public:
    GameButton(Hud& panel, const List& list, const std::string& id)
        : MenuButton(panel, list, id, "Game Button", nullptr) {}
};

/// Refreshes every row, and says whether any calls for attention.
template <class Row>
bool RefreshAll(const std::vector<Ref<Row>>& rows, const IdleTemplateGameManager& game) {
    bool any = false;
    for (const Ref<Row>& row : rows) any |= row->Refresh(game);
    return any;
}

}  // namespace Halvix::Template
