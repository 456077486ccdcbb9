/*
 * Checks the rows, badges and bouncing buttons of the upgrade, ornament, tab, world and zone
 * menus. Each test boots the game, changes currency or level, or presses a row, and then reads
 * both the row's nodes and the game state behind them. Rows are addressed by index, so the tests
 * first confirm the order of the ids where several kinds are listed. Some purchases take effect at
 * once, while ornaments in their own menu wait for an effect and a transition that the test has to
 * finish.
 */
#include "support/idle/HudTest.h"

namespace Halvix::Template {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MenusTest : public HudTest {
protected:
    // Reports a selected index as the tab view itself would, so the panel's handler for a tab
    // change runs without a real tab.
    static void ChooseTab(int index) { Nodes().menuTabView->RegisterInstance("tabs", index); }
    static bool Bouncing(const Ref<UiDataStorageNodeBounce>& bounce) {
        return bounce->animation.Value() != UiDataStorageNodeBounce::Animation::None;
    }
    // Fills the XP to exactly what the next level needs before each LevelUp, and does nothing if
    // the level is already reached. Levels count from 0 here but from 1 on screen.
    static void ReachLevel(int level) {
        while (Game()->Level() < level) {
            Game()->SetXp(Game()->LevelUpXp());
            Game()->LevelUp(0.0);
        }
    }
};

TEST_F(MenusTest, AnUpgradeRowFollowsItsTrackToTheMaximum) {
    Boot();
    const List list = Nodes().bottomMenuList;
    ASSERT_THAT(RowIds(list), ElementsAre("InputRate", "Product"));
    EXPECT_THAT(RowIds(Nodes().gameMenuList), ElementsAre("photo"));
    EXPECT_EQ(KeyOf(Row(list, 1, Nodes().menuButtonTitle)), "loc_idle_product");
    EXPECT_EQ(Row(list, 1, Nodes().menuButtonIcon)->sprite.Value(),
              Nodes().GetUpgradeSprite(IdleUpgrade::Product)->Value());
    EXPECT_EQ(Row(list, 1, Nodes().menuButtonLevelSelector)->CurrentStateString(), "Level,Value");
    // Two rows can be afforded, so the badge shows 2. It counts purchases within reach, not rows,
    // and drops to 0 below when 9 coins buy neither.
    EXPECT_EQ(Nodes().upgradeMenu1ButtonBadge->count.Value(), 2);

    const auto cost = Row(list, 1, Nodes().menuButtonCost);
    PressRow(list, 1);
    EXPECT_TRUE(Row(list, 1, Nodes().menuButtonPressEffect)->active.Value());
    EXPECT_EQ(cost->AssignedText(), "20");
    // This node carries the track's value, the same 10 that productValueText shows. The level
    // itself is in the base level node, which reads 2 after one purchase because it counts from 1.
    EXPECT_EQ(Row(list, 1, Nodes().menuButtonLevel)->Number(), 10);
    EXPECT_EQ(Row(list, 1, Nodes().menuButtonBaseLevel)->Number(), 2);
    EXPECT_EQ(Nodes().productValueText->Number(), 10);

    Game()->SetCurrency(9);
    EXPECT_FALSE(RowEnabled(list, 0));
    EXPECT_EQ(Nodes().upgradeMenu1ButtonBadge->count.Value(), 0);
    EXPECT_FALSE(Nodes().upgradeMenu1ActiveSelector->CurrentBooleanState());

    Game()->SetCurrency(1000);
    // Two more purchases reach the end of the track. Row 0 is still enabled afterwards, which
    // shows that row 1 is closed by its maximum and not by a lack of money.
    PressRow(list, 1);
    PressRow(list, 1);
    EXPECT_THAT(cost->AssignedText(), testing::EndsWith("MAX"));
    EXPECT_FALSE(RowEnabled(list, 1));
    EXPECT_TRUE(RowEnabled(list, 0));
}

TEST_F(MenusTest, OrnamentRowsAreLockedHiddenOrForSale) {
    Boot();
    const List list = Nodes().ornamentMenuList;
    // The statue is absent because a tab lists it. The two plants are separate rows for different
    // worlds.
    ASSERT_THAT(RowIds(list), ElementsAre("plant", "lamp", "plant"));
    EXPECT_TRUE(RowEnabled(list, 0));
    EXPECT_TRUE(Nodes().ornamentsMenuActiveSelector->CurrentBooleanState());
    EXPECT_EQ(RowState(list, 1), IdleUnlockState::Locked);
    // Shown level 2 is level 1 in the game, so ReachLevel(1) is enough to unlock the lamp.
    EXPECT_EQ(Row(list, 1, Nodes().menuButtonUnlockLevel)->Number(), 2);
    EXPECT_FALSE(RowEnabled(list, 1));
    // An ornament of another world is hidden and not removed, so the indexes of the other rows
    // stay the same. It appears once that world is chosen.
    EXPECT_FALSE(Row(list, 2, Nodes().menuButtonEnable)->enabledSelf.Value());

    ReachLevel(1);
    EXPECT_EQ(RowState(list, 1), IdleUnlockState::Unlocked);
    EXPECT_EQ(Row(list, 1, Nodes().menuButtonLevelSelector)->CurrentStateString(), "Level");
}

TEST_F(MenusTest, AnOrnamentIsBoughtOnceItsMenuHasClosedIfItStillCanBe) {
    Boot();
    Press(Nodes().ornamentsMenuButton);
    PressRow(Nodes().ornamentMenuList, 0);
    EXPECT_EQ(State(), MenuState::Ornaments);
    // The end of the press effect closes the menu, but the level is still 0 at this point. The
    // purchase itself waits for the transition.
    FinishEffect();
    EXPECT_EQ(State(), MenuState::None);
    EXPECT_EQ(Game()->GetOrnamentLevel("plant", 0), 0);
    FinishTransition();
    FinishTransition();
    EXPECT_EQ(Game()->GetOrnamentLevel("plant", 0), 1);
    EXPECT_EQ(Row(Nodes().ornamentMenuList, 0, Nodes().menuButtonCost)->Number(), 60);

    PressRow(Nodes().ornamentMenuList, 0);
    FinishEffect();
    // The balance is set one short of the price of 60 before the transition ends. The purchase
    // must then be dropped, with the level still 1 and the 59 untouched.
    Game()->SetCurrency(59);
    FinishTransition();
    EXPECT_EQ(Game()->GetOrnamentLevel("plant", 0), 1);
    EXPECT_EQ(Game()->Currency(), 59);
}

TEST_F(MenusTest, ATabReplacesTheRowsOfTheLast) {
    Boot();
    Game()->TabHasChanged.Add([this](const auto& tab) { Note("{0}", tab->id); });
    const List list = Nodes().menuTabList;
    EXPECT_EQ(KeyOf(Nodes().tabList[1].text), "loc_idle_tab_decor");
    EXPECT_EQ(Nodes().menuTabView->GetBadgeCount(0), 2);
    EXPECT_EQ(Nodes().menuTabView->GetBadgeCount(1), 1);

    ChooseTab(0);
    ASSERT_THAT(RowIds(list), ElementsAre("Product", "DeliveryRate"));
    // Kept from the first tab so that it can be read after its row has gone. With no currency, a
    // button that was still refreshed would be disabled.
    const auto oldButton = Row(list, 0, Nodes().menuButton);
    ChooseTab(1);
    ASSERT_THAT(RowIds(list), ElementsAre("statue"));
    PressRow(list, 0);
    EXPECT_EQ(Game()->GetOrnamentLevel("statue", 0), 1);
    Game()->SetCurrency(0);
    EXPECT_TRUE(oldButton->pressEnabled.Value()) << "A removed row is no longer refreshed";
    EXPECT_EQ(Nodes().menuTabView->GetBadgeCount(0), 0);
    EXPECT_EQ(Nodes().menuTabView->GetBadgeCount(1), 0);

    // A hidden tab can still be selected. It gives no rows and minimises the view, yet the change
    // is announced, hence the second "lanes" in the notes.
    options.hiddenTab = "lanes";
    ChooseTab(0);
    EXPECT_THAT(RowIds(list), IsEmpty());
    EXPECT_TRUE(Nodes().menuTabView->minimised.Value());
    EXPECT_THAT(TakeNotes(), ElementsAre("lanes", "decor", "lanes"));
}

TEST_F(MenusTest, TheLegacyLayoutHasNoTabsOrBadgesAndListsEveryOrnament) {
    const auto asset = Service<Engine::Resources>().Load<UiDataStorageAsset>("ui/idle_nodes");
    // Set before Boot, because the panel builds its lists and badges from this flag. With no tabs
    // to hold it, the statue moves into the ornament list and makes four rows.
    Service<Engine::Resources>().Load<UiDataPanelIdleMainMenu>("ui/idle_nodes@panel")->legacyUi = true;
    Boot();
    EXPECT_THAT(RowIds(Nodes().ornamentMenuList), ElementsAre("plant", "lamp", "statue", "plant"));
    EXPECT_FALSE(Nodes().menuTabView->count.Assigned());
    EXPECT_FALSE(Nodes().upgradeMenu1ButtonBadge->count.Assigned());
    EXPECT_TRUE(Row(Nodes().bottomMenuList, 0, Nodes().menuButtonLevelSelector)->StateEmpty());
}

TEST_F(MenusTest, OnlyAnUnlockedWorldCanBeChosen) {
    Boot();
    Game()->SetCurrency(50);  // So that the first world counts as used.
    const List list = Nodes().worldMenuList;
    EXPECT_EQ(KeyOf(Row(list, 1, Nodes().menuButtonTitle)), "loc_worlds_world_2");
    EXPECT_FALSE(RowEnabled(list, 0));
    Press(Nodes().worldsMenuButton);
    // The press on a locked row must leave no trace: the menu stays open, and the world is still 0
    // after the level that unlocks the row is reached.
    PressRow(list, 1);
    EXPECT_EQ(State(), MenuState::Worlds);
    ReachLevel(2);
    EXPECT_EQ(Game()->World(), 0);
    EXPECT_EQ(Nodes().worldsMenuButtonBadge->count.Value(), 1);

    PressRow(list, 1);
    EXPECT_EQ(Game()->World(), 1);
    EXPECT_EQ(State(), MenuState::None);
    // The new world has its own balance, here 7, and its own currency prefix. The selector counts
    // worlds from 1, so world index 1 is state "2".
    EXPECT_EQ(Nodes().currencyText->CurrentValue(), 7);
    EXPECT_EQ(Nodes().currencyPrefixString->AssignedValue(), "M");
    EXPECT_EQ(Nodes().worldSelector->CurrentStateString(), "2");
    EXPECT_TRUE(Row(Nodes().ornamentMenuList, 2, Nodes().menuButtonEnable)->enabledSelf.Value());
    EXPECT_EQ(Nodes().menuTabView->GetBadgeCount(1), 0) << "That tab's ornament is not in this world";
}

TEST_F(MenusTest, TheWorldsButtonBouncesUntilItsMenuIsOpenedAndAgainForANewWorld) {
    Boot();
    EXPECT_FALSE(Bouncing(Nodes().worldsMenuButtonBounce));
    ReachLevel(3);
    EXPECT_TRUE(Bouncing(Nodes().worldsMenuButtonBounce));
    Press(Nodes().worldsMenuButton);
    EXPECT_FALSE(Bouncing(Nodes().worldsMenuButtonBounce));
    // That the menu was opened is remembered across a restart, so world 2 does not make the button
    // bounce again. Level 5 is past the unlock of world 3 (level 4 in the game, shown as 5), which
    // starts it anew.
    Reboot();
    EXPECT_FALSE(Bouncing(Nodes().worldsMenuButtonBounce));
    ReachLevel(5);
    EXPECT_TRUE(Bouncing(Nodes().worldsMenuButtonBounce));
}

TEST_F(MenusTest, TheTeaserNamesTheLowestWorldAboveThePlayer) {
    Boot();
    // Each entry is the game level, the world named and the level shown. At level 2 world 2 has
    // just unlocked, so the teaser moves on to world 3 at shown level 5. At level 4 world 3 is
    // reached too, and the teaser stays on it.
    for (const auto& [level, world, shownLevel] : {std::tuple{0, "2", 3}, {2, "3", 5}, {4, "3", 5}}) {
        ReachLevel(level);
        EXPECT_EQ(Nodes().nextWorldSelector->CurrentStateString(), world) << level;
        EXPECT_EQ(KeyOf(Nodes().nextWorldName), std::string("loc_worlds_world_") + world);
        EXPECT_EQ(Nodes().nextWorldLevel->Number(), shownLevel);
    }
}

TEST_F(MenusTest, AZoneIsBoughtInTurnAndThenChosen) {
    Boot();
    const List list = Nodes().zoneMenuList;
    EXPECT_EQ(KeyOf(Row(list, 1, Nodes().menuButtonTitle)), "loc_zones_zone2");
    EXPECT_EQ(RowState(list, 1), IdleUnlockState::Purchase);
    EXPECT_FALSE(RowEnabled(list, 1));
    EXPECT_TRUE(Bouncing(Nodes().zonesMenuButtonBounce));

    Game()->SetCurrency(5000);
    Press(Nodes().zonesMenuButton);
    EXPECT_FALSE(Bouncing(Nodes().zonesMenuButtonBounce));
    EXPECT_TRUE(RowEnabled(list, 1));
    // The third zone is locked while the second is not yet owned, so this press costs nothing. Of
    // the 5000, only the 200 for the second zone is spent.
    PressRow(list, 2);
    EXPECT_EQ(RowState(list, 2), IdleUnlockState::Locked);
    PressRow(list, 1);
    EXPECT_EQ(Game()->Currency(), 4800);
    EXPECT_EQ(State(), MenuState::Zones);

    // The first press on the row bought the zone and left the menu open. The second press on the
    // same row chooses it and closes the menu.
    PressRow(list, 1);
    EXPECT_EQ(Game()->Zone(), 1);
    EXPECT_EQ(State(), MenuState::None);
    EXPECT_TRUE(RowEnabled(list, 0));
    EXPECT_EQ(Nodes().productValueText->Number(), 10);
}

}  // namespace
}  // namespace Halvix::Template
