/*
 * Fills the two menu lists with a button per world or zone, sends presses to the game manager, and
 * later redraws buttons, badges and bounces from the game's state. The update methods walk the
 * lists that SetupWorldsAndZones fills, so they have nothing to refresh before it has run. A saved
 * boolean for each menu links the parts: opening the menu sets it, which stops the bounce, and
 * UpdateNextWorld clears the worlds one so that a later UpdateWorldButtons can start the bounce
 * again.
 */
#include "data/localisation/LocalisationHelper.h"
#include "data/save/SaveGameManager.h"
#include "idle/hud/MenuButtons.h"
#include "idle/hud/Subscriptions.h"

// The HUD's worlds and zones menus, and the teaser of the next world.
namespace Halvix::Template {

using MainMenuPanel = IdleTemplateGameManager::MainMenuPanel;

namespace {

void SetBouncing(UiDataStorageNodeBounce& bounce, bool bouncing) {
    if (bouncing) {
        bounce.animation.Unset();  // Back to the authored one.
    } else {
        bounce.animation.SetValue(UiDataStorageNodeBounce::Animation::None);
    }
}

}  // namespace

void MainMenuPanel::SetupWorldsAndZones() {
    for (int world = 0; world < gameManager->WorldCount(); ++world)
        SetupWorldButton(nodes->worldMenuList, world);
    // MenuLayout is a bitmask, so the Worlds and Zones parts are switched independently. Worlds
    // shows from two worlds on.
    nodes->topMenuSelector->SetState(MenuLayout::Worlds, gameManager->WorldCount() > 1);
    handlers->OnPress(nodes->worldsMenuButton, [this] {
        SetCurrentMenuState(MenuState::Worlds);
        // Must be saved before the refresh below, which reads it to decide whether the button
        // still bounces.
        gameManager->GetSaveGameManager()->SetBoolean(GameManagerMainMenuPanelWorldBounceKey, true);
        UpdateWorldButtons();
    });

    // Otherwise zoneButtonList stays empty and the Zones flag is left as it was.
    if (gameManager->HasZones() && gameManager->UseZonesMenu()) {
        for (int zone = 0; zone < gameManager->ZoneCount(); ++zone)
            SetupZoneButton(nodes->zoneMenuList, zone);
        nodes->topMenuSelector->SetState(MenuLayout::Zones);
    }
    handlers->OnPress(nodes->zonesMenuButton, [this] {
        SetCurrentMenuState(MenuState::Zones);
        gameManager->GetSaveGameManager()->SetBoolean(GameManagerMainMenuPanelZoneBounceKey, true);
        UpdateZoneButtons();
    });
}

void MainMenuPanel::SetupWorldButton(const List& list, int world) {
    const auto button =
        worldButtonList.emplace_back(New<WorldButton>(*this, list, world, GetWorldLocalisationKey(world)));
    // The lock is tested at the press and not at setup, since a world can unlock while its button
    // exists. A press on a locked world leaves the menu open.
    handlers->OnPress(button->UiButton(), [this, world] {
        if (!gameManager->GetWorldUnlocked(world)) return;
        gameManager->SelectWorld(world);
        SetCurrentMenuState(MenuState::None);
    });
    button->Refresh(*gameManager);
}

void MainMenuPanel::SetupZoneButton(const List& list, int zone) {
    const auto button =
        zoneButtonList.emplace_back(New<ZoneButton>(*this, list, zone, GetZoneLocalisationKey(zone)));
    // Unlocking and selecting take separate presses: the first unlocks the zone and keeps the menu
    // open, the next one selects it and closes the menu.
    handlers->OnPress(button->UiButton(), [this, zone] {
        if (gameManager->GetZoneUnlocked(zone)) {
            gameManager->SelectZone(zone);
            SetCurrentMenuState(MenuState::None);
        } else if (gameManager->CanUnlockZone(zone)) {
            gameManager->UnlockZone(zone);
        }
    });
    button->Refresh(*gameManager);
}

void MainMenuPanel::UpdateWorldButtons() {
    const bool any = RefreshAll(worldButtonList, *gameManager);
    nodes->worldsMenuActiveSelector->SetCurrentBooleanState(any);
    if (!LegacyUi()) nodes->worldsMenuButtonBadge->count.SetValue(gameManager->UnusedWorldCount());
    SetBouncing(*nodes->worldsMenuButtonBounce, any && !gameManager->GetSaveGameManager()->GetBoolean(
                                                           GameManagerMainMenuPanelWorldBounceKey));
}

void MainMenuPanel::UpdateZoneButtons() {
    const bool any = RefreshAll(zoneButtonList, *gameManager);
    nodes->zonesMenuActiveSelector->SetCurrentBooleanState(any);
    if (!LegacyUi()) nodes->zonesMenuButtonBadge->count.SetValue(gameManager->UnusedZoneCount());
    SetBouncing(*nodes->zonesMenuButtonBounce,
                any && !gameManager->GetSaveGameManager()->GetBoolean(GameManagerMainMenuPanelZoneBounceKey));
}

// Picks the world with the lowest unlock level above `level`; on a tie the lower index stays, as
// the comparison is strict. With unlock levels 0, 9 and 19, a call with 9 clears the bounce flag
// for world 1 and shows world 2 as next, with level 20 and selector index 3.
void MainMenuPanel::UpdateNextWorld(int level) {
    std::optional<int> next;
    for (int world = 0; world < gameManager->WorldCount(); ++world) {
        const int unlockLevel = gameManager->GetWorldUnlockLevel(world);
        if (unlockLevel == level)
            gameManager->GetSaveGameManager()->SetBoolean(GameManagerMainMenuPanelWorldBounceKey, false);
        if (unlockLevel > level && (!next || unlockLevel < gameManager->GetWorldUnlockLevel(*next)))
            next = world;
    }
    // With no world left to unlock, the teaser's nodes keep their last values.
    if (!next) return;
    nodes->nextWorldLevel->SetNumber(gameManager->GetWorldUnlockLevel(*next) + 1);
    nodes->nextWorldSelector->index.SetValue(*next + 1);
    nodes->nextWorldName->text.SetValue(GetWorldLocalisationKey(*next));
}

// The fallback counts from one: world 0 gives "world_1". Zone keys have no underscore, so zone 0
// gives "zone1".
std::string MainMenuPanel::GetWorldLocalisationKey(int world) const {
    const std::string key = gameManager->Globals()->useWorldId ? gameManager->GetWorld(world)->id
                                                               : "world_" + std::to_string(world + 1);
    return LocalisationHelper::FormatLocalisationKey("worlds", key);
}

std::string MainMenuPanel::GetZoneLocalisationKey(int zone) {
    return LocalisationHelper::FormatLocalisationKey("zones", "zone" + std::to_string(zone + 1));
}

}  // namespace Halvix::Template
