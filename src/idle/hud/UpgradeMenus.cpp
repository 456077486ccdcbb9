/*
 * Builds the rows for upgrades and ornaments and keeps their state and badges up to date. Fixed
 * menus are filled once by SetupMenus, while the tab list is emptied and rebuilt by OnTabChanged;
 * rows of both sorts live in the same two button lists, told apart by the list they belong to.
 * SetupMenus has to run before SetupTabs, because it loads the tabs. A press on an ornament in the
 * menu is put in a queue and carried out when the menu selector completes a state, whereas one in
 * a tab upgrades at once.
 */
#include <algorithm>

#include "idle/hud/MenuButtons.h"
#include "idle/hud/Subscriptions.h"

// The HUD's upgrade and ornament menus, and the tabs that show the same rows.
namespace Halvix::Template {

using MainMenuPanel = IdleTemplateGameManager::MainMenuPanel;

namespace {

using Tab = MetaDataStorageIdleTab;

bool ListsOrnament(const Tab& tab, const std::string& id) {
    return tab.type == Tab::TabType::Ornament && std::ranges::count(tab.itemList, id, &Tab::Item::id) > 0;
}

}  // namespace

void MainMenuPanel::SetupMenus() {
    for (IdleUpgrade track : gameManager->BottomButtonList())
        SetupIdleUpgradeButton(nodes->bottomMenuList, track);
    for (IdleUpgrade track : gameManager->UpgradeButton1List())
        SetupIdleUpgradeButton(nodes->sideMenu1List, track);
    for (IdleUpgrade track : gameManager->UpgradeButton2List())
        SetupIdleUpgradeButton(nodes->sideMenu2List, track);

    // Loaded before the ornaments are sorted below. With the legacy UI the list is left as it is,
    // and SetupTabs does nothing if it is empty.
    if (!LegacyUi()) tabs = gameManager->TabList();
    for (const OrnamentKey& key : gameManager->OrnamentList()) {
        // An ornament that some tab lists gets its row when that tab opens, so it is kept out of
        // the ornament menu.
        const bool inTab =
            std::ranges::any_of(tabs, [&](const Ref<Tab>& tab) { return ListsOrnament(*tab, key.first); });
        if (!inTab) SetupOrnamentButton(nodes->ornamentMenuList, key, false);
    }
    handlers->On(nodes->menuStateSelector, &UiDataStorageNodeSelector::stateCompleteAction,
                 [this] { UpgradeWaitingOrnaments(); });

    for (const std::string& id : gameManager->GameButtonList())
        New<GameButton>(*this, nodes->gameMenuList, id);

    nodes->topMenuSelector->SetState(MenuLayout::UpgradeMenu1, gameManager->CanShowUpgradeButton1());
    nodes->topMenuSelector->SetState(MenuLayout::UpgradeMenu2, gameManager->CanShowUpgradeButton2());
    // Has to come after the loop above: if the tabs took all the ornaments, the list is empty and
    // the menu is not offered.
    nodes->topMenuSelector->SetState(MenuLayout::Ornaments,
                                     gameManager->CanShowOrnamentButton() && !ornamentButtonList.empty());
}

void MainMenuPanel::SetupIdleUpgradeButton(const List& list, IdleUpgrade track) {
    const auto button = upgradeButtonList.emplace_back(New<IdleUpgradeButton>(*this, list, track));
    // World and zone are read when the button is pressed, so the row stays valid after the player
    // moves to another world or zone.
    handlers->OnPress(button->UiButton(),
                      [this, track] { gameManager->Upgrade(track, ActiveWorld(), ActiveZone()); });
    button->Refresh(*gameManager);
}

// The tabButton flag chooses what a press does, as a tab stays open while the ornament menu closes
// first.
void MainMenuPanel::SetupOrnamentButton(const List& list, const OrnamentKey& key, bool tabButton) {
    const auto button = ornamentButtonList.emplace_back(New<OrnamentButton>(*this, list, key));
    handlers->OnPress(button->UiButton(), [this, id = key.first, tabButton] {
        if (tabButton) {
            gameManager->UpgradeOrnament(id, ActiveWorld());
        } else {
            OnOrnamentPressed(id);
        }
    });
    button->Refresh(*gameManager);
}

void MainMenuPanel::OnOrnamentPressed(const std::string& id) {
    // The world is stored with the id, because the player may be in another one by the time the
    // queue is worked through.
    waitingOrnaments.emplace_back(id, ActiveWorld());
    DelayedActionBlocked(nodes->ornamentUpgradeEffectDelay->AssignedValue(),
                         Bind(this, [this] { SetCurrentMenuState(MenuState::None); }));
}

void MainMenuPanel::UpgradeWaitingOrnaments() {
    // The queue is emptied before the loop, so an upgrade that leads back here finds nothing to
    // repeat and cannot disturb the iteration.
    for (const auto& [id, world] : std::exchange(waitingOrnaments, {})) {
        // Presses made for a world that has been left are dropped. The price is checked again for
        // each entry: two quick presses with means for one upgrade give two entries, and the
        // second is passed over.
        if (world == ActiveWorld() && gameManager->CanUpgradeOrnament(id, world))
            gameManager->UpgradeOrnament(id, world);
    }
}

void MainMenuPanel::OnOrnamentLevelChanged(const OrnamentKey& key) {
    for (const Ref<OrnamentButton>& button : ornamentButtonList) {
        // The key joins id and world, so the same ornament in another world is not refreshed.
        if (button->Key() == key) button->Refresh(*gameManager);
    }
    UpdateProductValue();
    UpdateUpgradeButtons();
}

void MainMenuPanel::SetupTabs() {
    if (tabs.empty()) return;
    const int count = static_cast<int>(tabs.size());
    nodes->menuTabView->count.SetValue(count);
    // Connected before the current tab is set at the end, so that this change can build the first
    // tab's rows.
    handlers->On(nodes->menuTabView, &UiDataStorageNodeTabView::InstanceCurrentHasChanged,
                 [this] { OnTabChanged(); });
    for (int i = 0; i < count; ++i) At(nodes->tabList, i).text->text.SetValue(tabs[i]->NameKey());
    UpdateBadges(Tab::TabType::Upgrade);
    UpdateBadges(Tab::TabType::Ornament);
    nodes->menuTabView->current.SetValue(0);
}

void MainMenuPanel::OnTabChanged() {
    const int index = nodes->menuTabView->FirstInstanceCurrent();
    // A negative index means that no tab is current, and the rows stay as they are.
    if (index < 0) return;
    const Ref<Tab> tab = At(tabs, index);
    nodes->menuTabSelector->SetCurrentState(tab->type);
    // The old rows go first, even if the new tab cannot be shown, in which case the view is
    // minimised and left without rows.
    ClearTabButtons();

    const bool shown = gameManager->CanShowTab(tab);
    nodes->menuTabView->minimised.SetValue(!shown);
    if (shown && tab->type == Tab::TabType::Upgrade) {
        for (const Tab::Item& item : tab->itemList) SetupIdleUpgradeButton(nodes->menuTabList, item.upgrade);
    } else if (shown) {
        for (const OrnamentKey& key : gameManager->OrnamentList()) {
            if (ListsOrnament(*tab, key.first)) SetupOrnamentButton(nodes->menuTabList, key, true);
        }
    }
    gameManager->TabHasChanged(tab);
}

void MainMenuPanel::ClearTabButtons() {
    // Iterates over a copy, because removing an element changes the list's own nodes.
    for (const auto& row : std::vector(nodes->menuTabList->Nodes()))
        GetManager()->RemoveListElement<UiDataStorageNodeCell>(this, nodes->menuTabList, row);
    // Buttons of the removed rows must leave the shared lists too, or later refreshes would still
    // reach them. Those of the fixed menus belong to other lists and stay.
    const auto inTab = [this](const auto& button) { return button->GetList() == nodes->menuTabList; };
    std::erase_if(upgradeButtonList, inTab);
    std::erase_if(ornamentButtonList, inTab);
}

void MainMenuPanel::UpdateUpgradeButtons() {
    for (const Ref<IdleUpgradeButton>& button : upgradeButtonList) button->Refresh(*gameManager);
    UpdateBadges(Tab::TabType::Upgrade);
}

void MainMenuPanel::UpdateOrnamentButtons() {
    const bool any = RefreshAll(ornamentButtonList, *gameManager);
    UpdateBadges(Tab::TabType::Ornament);
    nodes->ornamentsMenuActiveSelector->SetCurrentBooleanState(any);
}

void MainMenuPanel::UpdateUpgradeMenuButtons() {
    const int count1 =
        gameManager->GetUpgradeCount(gameManager->UpgradeButton1List(), ActiveWorld(), ActiveZone());
    const int count2 =
        gameManager->GetUpgradeCount(gameManager->UpgradeButton2List(), ActiveWorld(), ActiveZone());
    nodes->upgradeMenu1ActiveSelector->SetCurrentBooleanState(count1 > 0);
    nodes->upgradeMenu2ActiveSelector->SetCurrentBooleanState(count2 > 0);
    // The selectors above serve both layouts; the badges are set only outside the legacy UI.
    if (LegacyUi()) return;
    nodes->upgradeMenu1ButtonBadge->count.SetValue(count1);
    nodes->upgradeMenu2ButtonBadge->count.SetValue(count2);
}

void MainMenuPanel::UpdateBadges(Tab::TabType type) {
    const int world = ActiveWorld();
    const auto canBuy = [&](const Tab::Item& item) {
        if (type == Tab::TabType::Upgrade) return gameManager->CanUpgrade(item.upgrade, world, ActiveZone());
        // A tab lists the ornaments of all worlds.
        return std::ranges::count(gameManager->OrnamentList(), OrnamentKey(item.id, world)) > 0 &&
               gameManager->GetOrnamentUnlocked(item.id, world) &&
               gameManager->CanUpgradeOrnament(item.id, world);
    };
    // The index is both the tab's place in the list and its badge number, so tabs of the other
    // type are skipped but still counted. For upgrade, ornament, upgrade, a call for upgrades sets
    // badges 0 and 2.
    for (int i = 0; i < std::ssize(tabs); ++i) {
        if (tabs[i]->type != type) continue;
        nodes->menuTabView->SetBadgeCount(i,
                                          static_cast<int>(std::ranges::count_if(tabs[i]->itemList, canBuy)));
    }
}

}  // namespace Halvix::Template
