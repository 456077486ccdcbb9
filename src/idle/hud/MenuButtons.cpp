/*
 * Builds the rows of the HUD's menus and redraws them from the game. The MenuButton constructor
 * clones a cell and looks up its nodes once; each kind's Refresh then reads the game's current
 * values and sets those nodes, mostly through the shared setters. Refresh also picks the locked,
 * unlocked or purchase look, and the boolean that some kinds return tells the caller whether the
 * row calls for attention.
 */
#include "idle/hud/MenuButtons.h"

#include "data/localisation/LocalisationHelper.h"

namespace Halvix::Template {

namespace {

using LocalisationHelper::FormatLocalisationKey;

void SetOrUnset(UiDataStorageNodeText& node, const std::optional<std::string>& key) {
    if (key && !key->empty()) {
        node.text.SetValue(*key);
    } else {
        // Clears what an earlier refresh may have left, for instance when the new world or zone
        // has no such text.
        node.text.Unset();
    }
}

}  // namespace

MenuButton::MenuButton(Hud& panel, const List& list, const std::string& id, const std::string& titleKey,
                       const Ref<UiDataStorageNodeSpriteValue>& icon)
    : list(list), legacyUi(panel.LegacyUi()) {
    const UiDataPanelIdleMainMenu& schema = *panel.PanelData();
    const auto cell = panel.GetManager()->CloneListElement<UiDataStorageNodeCell>(&panel, list, id);
    uiButton = cell->FindNode(schema.menuButton);
    subtitle = cell->FindNode(schema.menuButtonSubtitle);
    level = cell->FindNode(schema.menuButtonLevel);
    baseLevel = cell->FindNode(schema.menuButtonBaseLevel);
    levelName = cell->FindNode(schema.menuButtonLevelName);
    cost = cell->FindNode(schema.menuButtonCost);
    selector = cell->FindNode(schema.menuButtonSelector);
    unlockLevel = cell->FindNode(schema.menuButtonUnlockLevel);
    enable = cell->FindNode(schema.menuButtonEnable);
    levelSelector = cell->FindNode(schema.menuButtonLevelSelector);

    cell->FindNode(schema.menuButtonTitle)->text.SetValue(titleKey);
    // Without an assigned sprite the cell keeps the one it was cloned with.
    if (icon && icon->Assigned())
        cell->FindNode(schema.menuButtonIcon)->sprite.SetValue(icon->AssignedValue());
    if (const auto pressEffect = cell->FindNode(schema.menuButtonPressEffect)) {
        uiButton->pressedAction.Add(pressEffect, &UiDataStorageNodeParticlePrefab::Trigger);
    }
}

void MenuButton::SetCost(double value, bool maximum) {
    cost->SetNumber(value);
    cost->SetBypassFormatting(maximum);
}

void MenuButton::SetLocked(int requiredLevel) {
    // Levels count from zero in the code and from one on the screen, so a required level of 4
    // shows as 5.
    unlockLevel->SetNumber(requiredLevel + 1);
    selector->SetCurrentState(IdleUnlockState::Locked);
}

void MenuButton::SetBaseLevel(int value) {
    if (!legacyUi) baseLevel->SetNumber(value);
}

void MenuButton::SetLevelState(IdleLevelState state) {
    if (legacyUi) return;
    // Cleared first so that no flag of the former state stays: a row that goes from Unlock to
    // Level shows Level alone.
    levelSelector->ClearState();
    levelSelector->SetState(state);
}

IdleUpgradeButton::IdleUpgradeButton(Hud& panel, const List& list, IdleUpgrade track)
    : MenuButton(panel, list, EnumName(track), FormatLocalisationKey("idle", EnumName(track)),
                 panel.PanelData()->GetUpgradeSprite(track)),
      track(track) {
    // Set once here, as Refresh never changes these flags.
    SetLevelState(IdleLevelState::Level | IdleLevelState::Value);
}

void IdleUpgradeButton::Refresh(const IdleTemplateGameManager& game) {
    const int world = game.World();
    const int zone = game.Zone();
    const int current = game.GetUpgradeLevel(track, world, zone);
    SetOrUnset(*subtitle, game.GetUpgradeSubtitle(track));
    // The level shown is the game's own display value, while the base level below is the plain
    // count from one, so level 0 gives 1.
    level->SetNumber(game.GetUpgradeLevelDisplay(track, world, zone));
    SetBaseLevel(current + 1);
    SetOrUnset(*levelName, game.GetUpgradeLevelDisplayName(track, world, zone));
    SetCost(game.GetUpgradeCost(track, world, zone), current == game.GetMaximumUpgradeLevel(track));
    RefreshEnabled(game);
    selector->SetCurrentState(IdleUnlockState::Unlocked);
}

// Touches only whether the button can be pressed, which is enough when the player's means have
// changed but the level has not.
void IdleUpgradeButton::RefreshEnabled(const IdleTemplateGameManager& game) {
    SetEnabled(game.CanUpgrade(track, game.World(), game.Zone()));
}

// The key can be moved into the member because the base, which reads key.first, is initialised
// before it.
OrnamentButton::OrnamentButton(Hud& panel, const List& list, OrnamentKey key)
    : MenuButton(panel, list, key.first, FormatLocalisationKey("ornaments", key.first),
                 panel.PanelData()->GetOrnamentSprite(key.first)),
      key(std::move(key)) {}

bool OrnamentButton::Refresh(const IdleTemplateGameManager& game) {
    const auto& [id, world] = key;
    enable->enabledSelf.SetValue(world == game.World());
    // A hidden row returns false, so it cannot call for attention, and its other nodes keep their
    // old values until a refresh in its own world.
    if (world != game.World()) return false;

    const int current = game.GetOrnamentLevel(id, world);
    level->SetNumber(current + 1);
    SetBaseLevel(current + 1);
    if (!game.GetOrnamentUnlocked(id, world)) {
        SetLocked(game.GetOrnamentUnlockLevel(id, world));
        SetLevelState(IdleLevelState::Unlock);
        SetEnabled(false);
        return false;
    }
    const bool affordable = game.CanUpgradeOrnament(id, world);
    SetCost(game.GetOrnamentUpgradeCost(id, world),
            current == game.GetMaximumOrnamentUpgradeLevel(id, world));
    SetEnabled(affordable);
    selector->SetCurrentState(IdleUnlockState::Unlocked);
    SetLevelState(IdleLevelState::Level);
    return affordable;
}

WorldButton::WorldButton(Hud& panel, const List& list, int world, const std::string& titleKey)
    : MenuButton(panel, list, std::to_string(world), titleKey, panel.PanelData()->GetWorldSprite(world)),
      world(world) {}

bool WorldButton::Refresh(const IdleTemplateGameManager& game) {
    if (!game.GetWorldUnlocked(world)) {
        SetLocked(game.GetWorldUnlockLevel(world));
        return false;
    }
    // With worlds 0 and 1 unlocked and the player in 0, only the row of world 1 can be pressed and
    // returns true.
    const bool elsewhere = world != game.World();
    selector->SetCurrentState(IdleUnlockState::Unlocked);
    SetEnabled(elsewhere);
    return elsewhere;
}

ZoneButton::ZoneButton(Hud& panel, const List& list, int zone, const std::string& titleKey)
    : MenuButton(panel, list, std::to_string(zone), titleKey, panel.PanelData()->GetZoneSprite(zone)),
      zone(zone) {}

bool ZoneButton::Refresh(const IdleTemplateGameManager& game) {
    if (game.GetZoneUnlocked(zone)) {
        selector->SetCurrentState(IdleUnlockState::Unlocked);
        SetEnabled(zone != game.Zone());
        return false;
    }
    // Leaving the cost out tells a zone that is not yet on offer from one that is merely too dear.
    // The latter falls through: it shows its price with the button disabled, and still returns
    // true.
    if (!game.CanUnlockZone(zone, /*ignoreCost=*/true)) {
        SetLocked(game.GetZoneUnlockLevel(zone));
        return false;
    }
    SetEnabled(game.CanUnlockZone(zone));
    SetCost(game.GetZoneUnlockCost(zone));
    selector->SetCurrentState(IdleUnlockState::Purchase);
    return true;
}

}  // namespace Halvix::Template
