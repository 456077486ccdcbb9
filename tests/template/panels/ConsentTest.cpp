#include "data/save/SaveGameManager.h"
#include "support/engine/Gestures.h"
#include "support/engine/Pictures.h"
#include "support/template/MinimalGameTest.h"

namespace Halvix::Template {
namespace {

using testing::HasSubstr;

class ConsentTest : public MinimalGameTest {
protected:
    // Doubles as a wait: later touches can rely on the page being there. The half second after it
    // appears lets the page settle before the picture is taken. A failed assertion here leaves
    // only this helper, so the test itself runs on.
    void Look(const std::string& page) {
        ASSERT_TRUE(RunUntil([&] { return !!Shown("Consent/" + page); })) << page;
        RunSeconds(0.5);
        Engine::SavePicture("template_consent_" + page);
    }
    // Waits for the game to have started as well as for the panel to report itself closed, then
    // gives the nodes one more second to disappear before checking that none is left.
    void WaitUntilClosed() {
        ASSERT_TRUE(RunUntil([] { return Started() && !Game().ShowingGdpr(); }));
        RunSeconds(1);
        EXPECT_FALSE(Shown("Consent"));
    }
    // The touch opens the keyboard card, and the text counts only once the card is accepted. The
    // text is typed exactly as given, spaces included; the last frames let the panel take it over
    // before the next touch.
    void Type(const std::string& field, const std::string& text) {
        Touch("Request/Content/" + field);
        ASSERT_TRUE(RunUntil([] { return !!StandIns().keyboard.OpenCard(); }));
        Engine::Gestures::TypeText(text);
        Tap(StandIns().keyboard.OpenCard(), Platform::Card::Choice::Accept);
        RunFrames(3);
    }
};

TEST_F(ConsentTest, WithoutTheGdprAnalyticsStartAndNobodyIsAsked) {
    for (const Region region : {Region::Neither, Region::Ccpa}) {
        Restart();
        // Taken before the launch, so that only entries made by this round's game can make the
        // journal differ.
        const std::string before = AnalyticsJournal();
        Launch(region);
        ASSERT_TRUE(RunUntil([] { return Started(); }));
        RunSeconds(1);
        EXPECT_NE(AnalyticsJournal(), before);
        EXPECT_EQ(Game().CcpaApplicable(), region == Region::Ccpa);
        EXPECT_FALSE(Game().CompletedGdpr());
    }
}

TEST_F(ConsentTest, NothingStartsOrIsReportedUntilThePlayerAccepts) {
    Launch(Region::Gdpr);
    Look("Welcome");
    // Logged while the question is still open. It must be held rather than dropped, since it has
    // to turn up in the journal after the player accepts.
    Game().LogAnalytics("HeldBack", {});
    // A long wait shows that the question does not time out into a start.
    RunSeconds(30);
    EXPECT_EQ(Script().setUps, 0);
    EXPECT_EQ(AnalyticsJournal(), "");

    Touch("Welcome/Content/Accept");
    WaitUntilClosed();
    EXPECT_EQ(Script().setUps, 1);
    EXPECT_THAT(AnalyticsJournal(), HasSubstr("HeldBack"));
    EXPECT_TRUE(StandIns().adverts.Told().consent);
    EXPECT_TRUE(Game().GetSaveGameManager()->GetBoolean("StandaloneGameManager_GDPR"));

    // Nothing is touched in this second launch, so it can only start if the stored acceptance is
    // enough.
    Restart();
    Launch(Region::Gdpr);
    EXPECT_TRUE(RunUntil([] { return Started(); }));
}

TEST_F(ConsentTest, ARefusalHoldsInLaterSessionsUntilItIsWithdrawn) {
    Launch(Region::Gdpr);
    // Rejecting does not close the panel but leads to the Choices page, where both switches begin
    // on. The two touches turn them off, and only Save ends the question.
    Touch("Welcome/Content/Reject");
    Touch("Analytics/Switch");
    Touch("Adverts/Switch");
    Look("Choices");
    Touch("Choices/Content/Save");
    WaitUntilClosed();
    Game().LogAnalytics("Secret", {});
    RunSeconds(15);
    EXPECT_FALSE(StandIns().adverts.Told().consent);
    // Refusing consent to adverts does not take the video rewards away.
    EXPECT_TRUE(Game().CanShowVideoReward("any"));

    // The new session starts with no question answered by hand, so an empty journal means the
    // refusal was read back from the save.
    Reboot(100, Region::Gdpr);
    RunSeconds(15);
    EXPECT_EQ(AnalyticsJournal(), "");

    EXPECT_TRUE(Game().ShowGdprSettings());
    // Only analytics is switched back on. The second Save must leave the refusal of adverts as it
    // was.
    Touch("Analytics/Switch");
    Touch("Choices/Content/Save");
    WaitUntilClosed();
    EXPECT_NE(AnalyticsJournal(), "");
    EXPECT_FALSE(Game().AcceptedGdprAds());
}

TEST_F(ConsentTest, AcceptingNeedsTheAgeAndThatIsRemembered) {
    Launch(Region::Gdpr);
    // The switch begins on, so this touch takes the age confirmation away and Accept must not
    // complete the question.
    Touch("Age/Switch");
    Touch("Welcome/Content/Accept");
    EXPECT_FALSE(Game().CompletedGdpr());

    // After the restart Accept fails again with no touch on the switch, which shows that its off
    // position was stored although the question was never completed.
    Restart();
    Launch(Region::Gdpr);
    Touch("Welcome/Content/Accept");
    EXPECT_FALSE(Game().CompletedGdpr());
    Touch("Age/Switch");
    Touch("Welcome/Content/Accept");
    WaitUntilClosed();
    EXPECT_TRUE(Game().AcceptedAllGdpr());
}

TEST_F(ConsentTest, APlayerUnderAgeGivesNoConsentToAdverts) {
    Launch(Region::Gdpr);
    Touch("Welcome/Content/Reject");
    // The full path picks the switch of this page, as the Welcome page has an age switch of its
    // own.
    Touch("Choices/Content/Age/Switch");
    // Touched after the age has been withdrawn: consent must come out as refused wherever this
    // switch ends up.
    Touch("Adverts/Switch");
    Touch("Choices/Content/Save");
    WaitUntilClosed();
    EXPECT_FALSE(Game().AcceptedGdprAds());
    EXPECT_FALSE(StandIns().adverts.Told().consent);
}

TEST_F(ConsentTest, WithdrawingTheAgeCountsEvenIfThePanelIsNeverClosed) {
    Boot(Region::Gdpr);
    Game().ShowGdprSettings();
    // No Save follows. The reboot comes with the panel still open, so the change has to be stored
    // at the touch itself.
    Touch("Age/Switch");
    Reboot(100, Region::Gdpr);
    EXPECT_FALSE(StandIns().adverts.Told().consent);
}

TEST_F(ConsentTest, TheFullWelcomeAsksAgainAfterARefusal) {
    Boot(Region::Gdpr);
    Game().ShowGdpr(GdprMode::Welcome);
    Touch("Adverts/Switch");
    // In this mode Save leads on to a Confirm page, and the panel closes only from there.
    Touch("Choices/Content/Save");
    Look("Confirm");
    Touch("Confirm/Content/Play");
    WaitUntilClosed();
    EXPECT_FALSE(Game().AcceptedAllGdpr());
}

TEST_F(ConsentTest, LimitedTrackingOverrulesConsentToAdverts) {
    // Set before the boot, so the game meets the limit from its very start.
    StandIns().advertisingId.limited = true;
    Boot(Region::Gdpr);
    EXPECT_FALSE(Game().AcceptedGdprAds());

    Game().ShowGdprSettings();
    // With tracking limited, the touch also opens the system's advertising settings. The choice
    // stands for the moment, and the limit is looked at again when the game resumes. Pausing and
    // resuming plays the trip to that screen and back; as the limit is still on, consent is
    // withdrawn.
    Touch("Adverts/Switch");
    EXPECT_EQ(StandIns().systemScreens.lastScreen,
              Platform::DesktopSystemScreens::Screen::AdvertisingSettings);
    EXPECT_TRUE(Game().AcceptedGdprAds());
    GetRuntime().SetPaused(true);
    GetRuntime().SetPaused(false);
    RunSeconds(1);
    EXPECT_FALSE(Game().AcceptedGdprAds());

    Touch("Choices/Content/Information");
    // With tracking limited, Delete explains the limit on the Information page and opens no
    // request form.
    Touch("Information/Content/Delete");
    RunSeconds(1);
    EXPECT_THAT(TextOf("Information/Content/Tracking"), HasSubstr("limited"));
    EXPECT_FALSE(Shown("Consent/Request"));
}

TEST_F(ConsentTest, UnderTheCcpaAPlayerCanRefuseTheSaleForGood) {
    Boot(Region::Ccpa);
    // The call returns false under the CCPA, yet it still opens a page, the one for the sale of
    // data.
    EXPECT_FALSE(Game().ShowGdprSettings());
    Look("Ccpa");
    Touch("Ccpa/Content/Information");
    Touch("Information/Back");
    Touch("Sale/Switch");
    Touch("Ccpa/Content/Save");
    WaitUntilClosed();
    EXPECT_TRUE(Game().CcpaDoNotSell());
    // Checked before and after the reboot, because the adverts service must be told of the refusal
    // anew in each session.
    const auto refusal = testing::Contains(testing::Pair("do_not_sell", "true"));
    EXPECT_THAT(StandIns().adverts.Told().metaData, refusal);

    Reboot(100, Region::Ccpa);
    EXPECT_THAT(StandIns().adverts.Told().metaData, refusal);
}

TEST_F(ConsentTest, ADataRequestIsMailedOnceItHasANameAndAnAddress) {
    Boot(Region::Gdpr);
    Game().ShowGdprSettings();
    Touch("Choices/Content/Policy");
    // Reads the link and empties it in one step. Otherwise the check after the first Send would
    // find this link and not show that Send opened nothing.
    EXPECT_EQ(std::exchange(StandIns().urlOpener.lastUrl, {}), "https://halvix.example/privacy");
    Touch("Choices/Content/Information");
    Look("Information");
    Touch("Information/Content/Delete");
    // The ampersand would end the body field of the mail link early if it were not escaped.
    Type("Name", "Ann & Bo");
    Look("Request");
    Touch("Request/Content/Send");
    EXPECT_EQ(StandIns().urlOpener.lastUrl, "");

    // The spaces around the address must be gone from the mail.
    Type("Email", " ann@example.com ");
    Touch("Request/Content/Send");
    const std::string id = StandIns().advertisingId.identifier;
    EXPECT_EQ(Engine::UnescapeUrl(StandIns().urlOpener.lastUrl),
              "mailto:privacy@halvix.example?subject=Delete my data [" + id +
                  "]&body=mode: Delete\nname: Ann & Bo\nemail: ann@example.com\nadvertising_identifier: [" +
                  id + "]\nplatform: Android\ngame: Halvix Lanes");
    RunSeconds(1);
    EXPECT_TRUE(Shown("Consent/Information"));
}

// Escape must reach the keyboard alone. If it also reached the panel, the Request page would step
// back to Information, and the second's wait gives such a step time to show.
TEST_F(ConsentTest, TheBackKeyOnTheKeyboardCancelsTheTypingAndNothingBehindIt) {
    Boot(Region::Gdpr);
    Game().ShowGdprSettings();
    Touch("Choices/Content/Information");
    Touch("Information/Content/Delete");
    Look("Request");
    Touch("Request/Content/Name");
    ASSERT_TRUE(RunUntil([] { return !!StandIns().keyboard.OpenCard(); }));
    Engine::Gestures::TypeText("Ann");
    Engine::Gestures::TapKey(Engine::Key::Escape);
    RunSeconds(1);
    EXPECT_FALSE(StandIns().keyboard.OpenCard());
    EXPECT_TRUE(Shown("Consent/Request"));
    EXPECT_FALSE(Shown("Consent/Information"));
}

}  // namespace
}  // namespace Halvix::Template
