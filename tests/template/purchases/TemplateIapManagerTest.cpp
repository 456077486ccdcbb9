#include "engine/format/DateTime.h"
#include "engine/object/Clock.h"
#include "support/template/MinimalGameTest.h"
#include "template/purchases/IapButton.h"
#include "template/purchases/TemplateIapManager.h"

namespace Halvix::Template {

namespace {

using Choice = Platform::Card::Choice;
using testing::ElementsAre;
using testing::HasSubstr;

const std::string Gems = "com.halvix.lanes.gems_small";

// Writes every callback into one list. Tests add words of their own to it, so the order between
// listener calls, events and completions can be checked as one sequence.
struct Listener : Engine::Object, IIapListener {
    void OnInitializeSuccess() override { notes.push_back("ready"); }
    void OnInitializeFailure() override { notes.push_back("unavailable"); }
    void OnRestorePurchasesComplete(bool) override { notes.push_back("restored"); }
    void OnPurchaseFailure(const std::string&, PurchaseFailureReason reason) override {
        notes.push_back(EnumName(reason));
    }
    bool OnPurchaseComplete(const std::string&) override {
        notes.push_back("bought");
        return true;
    }

    std::vector<std::string> notes;
};

class TemplateIapManagerTest : public MinimalGameTest {
protected:
    static TemplateIapManager& Iap() { return *Root().GetIapManager(); }

    // The card opens some time after the purchase call, and the result needs a few more frames
    // after the tap.
    void Answer(Choice choice) {
        ASSERT_TRUE(RunUntil([] { return bool(StandIns().store.OpenCard()); }));
        Platform::Tap(StandIns().store.OpenCard(), choice);
        RunFrames(10);
    }
};

TEST_F(TemplateIapManagerTest, ConsumablesAreCountedAndFinishEitherWay) {
    Boot();
    const auto listener = New<Listener>();
    Iap().RegisterListener(listener);
    // Registering twice must not double the calls: each event appears once in the notes.
    Iap().RegisterListener(listener);
    Iap().OnConsumablePurchased.Add([=] { listener->notes.push_back("granted"); });
    EXPECT_FALSE(Iap().HasPurchases());

    // An accepted purchase notes granted, finished, bought; a declined one notes finished, then
    // UserCancelled. The completion therefore runs either way, but only the two accepted purchases
    // count, at 0.99 each for a total of 1.98.
    for (const Choice choice : {Choice::Accept, Choice::Decline, Choice::Accept}) {
        ASSERT_TRUE(Iap().PurchaseConsumable(Gems, [=] { listener->notes.push_back("finished"); }));
        Answer(choice);
    }
    // Restoring grants no consumable again, so the count stays at 2.
    Iap().RestorePurchases({});
    RunFrames(3);

    EXPECT_THAT(listener->notes, ElementsAre("ready", "granted", "finished", "bought", "finished",
                                             "UserCancelled", "granted", "finished", "bought", "restored"));
    EXPECT_EQ(Iap().GetConsumablePurchasedCount(Gems), 2);
    EXPECT_DOUBLE_EQ(Iap().TotalPurchases(), 1.98);
    EXPECT_TRUE(Iap().HasPurchases());
    EXPECT_THAT(AnalyticsJournal(), HasSubstr("LT_5_USD"));
}

TEST_F(TemplateIapManagerTest, APriceWithNoCurrencyLeavesTheCountAlone) {
    Boot();
    // The price carries an amount but no currency. Two purchases at 2.50 must still give a count
    // of 2 and a total of 5.
    Platform::Product product{.definition = {Gems}, .metadata = {.price = Platform::Price::Parse("2.50")}};
    for (int purchase = 0; purchase < 2; ++purchase)
        Iap().ConfirmPurchase(New<IapManager::Receipt>(&Iap(), product, "", false));
    EXPECT_EQ(Iap().GetConsumablePurchasedCount(Gems), 2);
    EXPECT_EQ(Iap().GetConsumableTotal(Gems, ""), 5);
}

TEST_F(TemplateIapManagerTest, TypedProductsStayBoughtAndAnAliasCounts) {
    Boot();
    EXPECT_THROW(Iap().PurchaseDoubleMoney(), InvalidOperationError);
    // The gems are sold as a consumable, so buying them as the other kind is an error and not a
    // quiet refusal.
    EXPECT_THROW(Iap().PurchaseNonConsumable(Gems), InvalidOperationError);
    int announcements = 0;
    Iap().OnNoAdsPurchased.Add([&] { ++announcements; });
    Iap().PurchaseNoAds();
    Answer(Choice::Accept);
    EXPECT_EQ(announcements, 1);

    Reboot();
    EXPECT_TRUE(Iap().NoAdsPurchased());
    EXPECT_FALSE(Iap().ManagerPurchased());
    // The manager was never bought. The alias makes the owned no-ads product count for it.
    Iap().AddIapAlias("com.halvix.lanes.manager", "com.halvix.lanes.noads");
    EXPECT_TRUE(Iap().ManagerPurchased());
}

TEST_F(TemplateIapManagerTest, ASlowStoreIsDelayedAndHasNoPricesUntilItAnswers) {
    // Stalled before the boot, so the manager starts without an answer. Until one comes, a
    // purchase returns false and the price is a placeholder text.
    StandIns().store.replies.Stall();
    Boot();
    EXPECT_TRUE(Iap().Delayed());
    EXPECT_EQ(Iap().NoAdsPrice(), "Coming soon");
    EXPECT_FALSE(Iap().PurchaseNoAds());

    StandIns().store.replies.Resume();
    RunFrames(5);
    EXPECT_THAT(Iap().NoAdsPrice(), HasSubstr("2.99"));
}

TEST_F(TemplateIapManagerTest, APriceExperimentNeedsARealDateAndReportsItsExpiryOnce) {
    // A value is a name, an underscore and a date as day, month and year. The day itself still
    // counts, so b_31122030 ends as 2031 begins. The three gems values are turned down: 31
    // February does not exist, one has text after the date, and one is a digit short.
    SetRemoteConfiguration(R"({"noads": "b_31122030", "manager": "a_01012030", "gems_small": "c_31022031",
                               "gems_medium": "d_31122031_x", "gems_large": "e_3112203"})");
    Boot();
    const double end = Engine::DateTime(2031, 1, 1).EpochSeconds();
    EXPECT_EQ(Iap().HasActiveExperiment(), (PriceExperiment::Trial{"b", end}));
    EXPECT_TRUE(Iap().GetManagerExperiment());
    for (const char* size : {"small", "medium", "large"})
        EXPECT_FALSE(Iap().GetExperiment(std::string("com.halvix.lanes.gems_") + size));

    std::vector<std::string> changed;
    Iap().ExperimentHasChanged.Add([&](const std::string& id) { changed.push_back(id); });
    // One minute before the end, the no-ads experiment still runs and only the manager's, dated a
    // year earlier, has expired. Three frames pass, but its expiry is reported once.
    Service<Engine::Clock>().SetUtc(end - 60);
    RunFrames(3);
    EXPECT_THAT(changed, ElementsAre("com.halvix.lanes.manager"));
}

TEST_F(TemplateIapManagerTest, TheRestoreButtonDoesNothingWithoutAManager) {
    // The game is never booted here, so the button finds no manager to call.
    EXPECT_NO_THROW(SceneObject::Create("Restore")->AddComponent<RestorePurchasesButton>()->OnPressed());
}

}  // namespace

}  // namespace Halvix::Template
