/*
 * Plays the bank, unlocks, offline, request, settings and generic dialogs, mostly from the touch
 * that opens them to the one that closes them. One options object, shared by pointer with the test
 * game, decides which features exist. Options, saved values and sheets are therefore set before
 * Boot, and what the dialogs show and pay is checked afterwards.
 */
#include "data/save/PreferencesHelper.h"
#include "idle/economy/IdleSaveKeys.h"
#include "idle/hud/MainMenuPanel.h"
#include "support/idle/TestIdleGame.h"
#include "support/play/DialogPlayTest.h"
#include "ui/populators/prefabs/PrefabPopulators.h"

namespace Halvix::Bowling {
namespace {

using namespace Template;

/// The shipped screens and sheets, under a game that has the features which bowling leaves off.
class SwitchedOffDialogs : public DialogPlayTest {
protected:
    // The source holds a pointer to this fixture's own member, so an option that a test changes
    // after construction is seen by the game too.
    SwitchedOffDialogs() {
        Register<TestIdleInitialiser>();
        Service<TestIdleOptionsSource>().options = &options;
        UseInitialiser("TestIdleInitialiser", "embeddedData: {defaultMetaData: metadata_idle}");
        firstScene = "TestGame";
        options.bank = false;
        options.banners = false;
        options.gameButtons = {};
    }

    static Ref<TestIdleGameManager> Game() {
        return TemplateInitialiser()->GetManager<TestIdleGameManager>();
    }

    // Gives exactly the experience that the level asks for, then claims the level and collects its
    // reward. Tests look for the unlocks dialog only after that.
    void LevelUp() {
        Game()->SetXp(Game()->LevelUpXp());
        Touch("Level/LevelUp");
        Touch("LevelUp/Content/Collect");
    }

    // Everything is saved before Boot so that the game starts with it. Money starts at 0, so the
    // balance at the end is just what the bank paid.
    void OpenABankOf100() {
        options.bank = true;
        SaveMoney(0);
        PreferencesHelper::SetDouble(IdleSaveKeys().GetBankCurrencyKey(0), 100);
        Boot();
        WaitForVideo();
        Touch("Bank/Button");
        See("Dialogs/Bank");
    }

    TestIdleOptions options;
};

TEST_F(SwitchedOffDialogs, TheBankPaysPlainly) {
    OpenABankOf100();
    EXPECT_EQ(TextOf("Bank/Content/Amount/Value"), "$100");
    Touch("Bank/Content/Collect");
    EXPECT_TRUE(Goes("Dialogs/Bank"));
    EXPECT_EQ(Game()->Currency(), 100);
}

TEST_F(SwitchedOffDialogs, TheBankPaysMoreAfterAVideo) {
    OpenABankOf100();
    Touch("Bonuses/Video");
    WatchVideo();
    See("Dialogs/BankTotal");
    Touch("BankTotal/Content/Collect");
    EXPECT_TRUE(Goes("Dialogs/BankTotal"));
    // The video multiplies the whole amount: with a multiplier of 3, the 100 in the bank would pay
    // 300.
    EXPECT_EQ(Game()->Currency(), 100 * Game()->BankCollectAdvertMultiplier());
}

TEST_F(SwitchedOffDialogs, ALevelUpTellsOfTheNextWorld) {
    // The sheet counts levels from zero, so the 9 here becomes level 10 in the text below.
    UseWorlds({"0,world_1,$,0", "9,world_2,$,0"});
    UseSheet("unlocks", "Type,Lockout,Level Interval\nWorld,0,0\n");
    AddContent("localisation/game/worlds.csv",
               "Key,en-us\nloc_worlds_world_1,Home\nloc_worlds_world_2,Moon Bowl\n");
    Boot();
    PassSeconds(3600);
    LevelUp();
    See("Dialogs/Unlocks");
    EXPECT_EQ(TextOf("Unlocks/Content/World"), "Reach level 10 to open Moon Bowl!");
    Touch("Unlocks/Content/Done");
    EXPECT_TRUE(Goes("Dialogs/Unlocks"));
}

TEST_F(SwitchedOffDialogs, ALevelUpTellsOfMoreDecor) {
    UseSheet("unlocks", "Type,Lockout,Level Interval\nOrnament,0,0\n");
    Boot();
    PassSeconds(3600);
    LevelUp();
    See("Dialogs/Unlocks");
    // Decor shares the dialog with worlds, but gets the general message while the world's text
    // stays hidden.
    EXPECT_TRUE(Shown("Unlocks/Content/Message"));
    EXPECT_FALSE(Shown("Unlocks/Content/World"));
}

TEST_F(SwitchedOffDialogs, ComingBackOffersNoManagerWhereNoneIsSold) {
    options.manager = false;
    Boot();
    EXPECT_FALSE(Shown("Manager/ForSale/Button"));
    GoAway(3600);
    See("Dialogs/Offline");
    EXPECT_FALSE(Shown("Offline/Content/Manager"));
    Touch("Offline/Content/Collect");
    EXPECT_TRUE(Goes("Dialogs/Offline"));
}

TEST_F(SwitchedOffDialogs, RequestsAreAnswered) {
    Boot();
    std::vector<bool> answers;
    // Waits until the dialog has gone before returning, so that the next request finds no other
    // one open and the answers are in the order of asking.
    const auto ask = [&](RequestType type, const std::string& body, const std::string& button) {
        Game()->GetMainMenuPanel()->MakeRequest(
            type, [&](bool agreed) { answers.push_back(agreed); }, body);
        See("Dialogs/Request");
        Touch("Request/Content/" + button);
        EXPECT_TRUE(Goes("Dialogs/Request"));
    };
    ask(RequestType::Review, "", "Deny");
    ask(RequestType::Notifications, "Shall we tell you when the till is full?", "Agree");
    EXPECT_EQ(answers, (std::vector{false, true}));
}

TEST_F(SwitchedOffDialogs, TheSoundSwitchAndTheGenericMenusWork) {
    AddContent("own_menu.yaml", "{template: ui/prize, name: OwnMenu}");
    Boot(Region::Ccpa);
    Touch("TopBar/Settings");
    Touch("Sound/Switch");
    See("Dialogs/Settings");
    EXPECT_FALSE(Game()->SoundEnabled());
    EXPECT_EQ(TextOf("Sound/Switch/Label"), "Off");
    EXPECT_EQ(TextOf("Privacy/Open/Label"), "CCPA");
    Touch("Settings/Close");

    // The names are std::string because a literal cannot be joined to a plain character pointer
    // with a plus sign.
    for (const std::string menu : {"Generic1", "Generic2"}) {
        Touch("MenuButtons/" + menu);
        See("Dialogs/" + menu);
        // The prefab is set while the dialog is already open. The populator must react to the new
        // value and build the menu beneath itself, where it is then found by name.
        const auto view = Shown(menu + "/Content/Menu")->GetComponent<UiPrefabPopulator>();
        view->Node().Cast<UiDataStorageNodePrefab>()->prefab.SetValue(
            Service<Engine::Resources>().Load<SceneObject>("own_menu"));
        See(menu + "/Content/Menu/OwnMenu");
        Touch(menu + "/Close");
        EXPECT_TRUE(Goes("Dialogs/" + menu));
    }
}

}  // namespace
}  // namespace Halvix::Bowling
