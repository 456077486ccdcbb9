/*
 * Drives the platform's cards through real gestures and key presses and checks which choices they
 * report, which card hears the back key, and how they are drawn. Cards opened through the fixture
 * report into one shared `choices` list, so a test reads the order of answers across cards from
 * it. Choosing does not close such a card: a test closes it itself or goes on tapping it.
 */
#include "engine/input/Input.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/widgets/Button.h"
#include "platform/desktop/store/StoreCatalogue.h"
#include "support/engine/Gestures.h"
#include "support/engine/Pictures.h"
#include "support/platform/PlatformTest.h"

namespace Platform {
namespace {

using Choice = Card::Choice;
using Engine::Ref;
using testing::ElementsAre;
namespace Gestures = Engine::Gestures;

class CardTest : public PlatformTest {
protected:
    // The callback notes the choice but not the card it came from. Tests that open several cards
    // therefore rely on the cards answering differently, or clear `choices` in between.
    Ref<Card> Open(const std::string& name) {
        const Ref<Card> card =
            Card::Open("platform/" + name, [this](Choice choice) { choices.push_back(choice); });
        RunFrames(1);
        return card;
    }

    std::vector<Choice> choices;
};

TEST_F(CardTest, ATapMustBeginAndEndOnOneButtonAndNeverReachesTheGame) {
    // The game's button is stretched over its whole canvas, so a tap that got past a card would be
    // counted in `gameClicks`.
    const auto game = Spawn(R"(
        rect: stretch
        components: [Canvas, CanvasRaycaster, EventSystem, InputModule]
        children: [{name: Button, rect: stretch, components: [Graphic, Button]}])");
    int gameClicks = 0;
    game->GetComponentInChildren<Engine::Button>()->Clicked.Add([&] { ++gameClicks; });

    const Ref<Card> card = Open("store_card");
    // Neither this drag from one button to another, nor the tap in the corner, nor the banner's
    // tap while the store card is open leaves a choice behind.
    Gestures::Drag(card->PositionOf(Choice::Decline), card->PositionOf(Choice::Accept));
    Gestures::Tap({5, 5});
    Tap(Open("banner"), Choice::Other);
    Tap(card, Choice::Accept);
    EXPECT_EQ(gameClicks, 0);

    // With the game's canvas and event system switched off the card still answers, so it does not
    // depend on them for its input.
    game->SetActive(false);
    Tap(card, Choice::Decline);
    EXPECT_THAT(choices, ElementsAre(Choice::Accept, Choice::Decline));
}

TEST_F(CardTest, TheRatePromptLeavesOutAnEmptyButton) {
    RatePromptSettings settings;
    // Only two texts are set here. A tap where Decline would be leaves the prompt open, and
    // postponing it through Other closes it.
    settings.rateButton = "Rate";
    settings.postponeButton = "Later";
    auto& prompt = StandIns().ratePrompt;
    prompt.Configure(settings);
    prompt.ForceShow();
    RunFrames(2);
    Tap(prompt.OpenCard(), Choice::Decline);
    ASSERT_TRUE(prompt.OpenCard());
    Tap(prompt.OpenCard(), Choice::Other);
    EXPECT_FALSE(prompt.OpenCard());
}

TEST_F(CardTest, TheBackKeyDoesWhatTheCardsCloseButtonDoesAtTheTime) {
    const Ref<Card> video = Open("video_card");
    // During the three seconds the back key gives Decline. By 3.2 seconds the count has run out,
    // and the same key gives Accept.
    video->CountDown(3, [] {});
    Gestures::TapKey(Engine::Key::Escape);
    RunSeconds(3.2);
    Gestures::TapKey(Engine::Key::Escape);
    EXPECT_THAT(choices, ElementsAre(Choice::Decline, Choice::Accept));

    // Only the card on top hears it, and only once the key is up again.
    choices.clear();
    const Ref<Card> store = Open("store_card");
    // The raised order puts the store card above the video card, so the single Decline after the
    // release comes from the store card.
    store->GetComponent<Engine::Canvas>()->SetSortingOrder(30001);
    Engine::Service<Engine::Input>().PressKey(Engine::Key::Escape);
    RunFrames(3);
    EXPECT_THAT(choices, testing::IsEmpty());
    Engine::Service<Engine::Input>().ReleaseKey(Engine::Key::Escape);
    RunFrames(2);
    EXPECT_THAT(choices, ElementsAre(Choice::Decline));

    // An interstitial shows its close button from the start, and the rate prompt is put off.
    store->Close();
    video->Close();
    for (const auto& [name, closing] :
         {std::pair{"advert_card", Choice::Decline}, {"rate_card", Choice::Other}}) {
        choices.clear();
        const Ref<Card> card = Open(name);
        Gestures::TapKey(Engine::Key::Escape);
        EXPECT_THAT(choices, ElementsAre(closing)) << name;
        card->Close();
    }
}

TEST_F(CardTest, OfTwoCardsAtOneOrderTheLastOpenedIsOnTopAndAloneHearsTheBackKey) {
    const Ref<Card> store = Open("store_card");
    const Ref<Card> prompt = Open("rate_card");
    // The tie is asserted first, since without it the test would say nothing about the order of
    // opening. The rate card answers Other and the store card Decline, so a lone Other shows which
    // one heard the key.
    ASSERT_EQ(store->GetComponent<Engine::Canvas>()->SortingOrder(),
              prompt->GetComponent<Engine::Canvas>()->SortingOrder());
    Gestures::TapKey(Engine::Key::Escape);
    EXPECT_THAT(choices, ElementsAre(Choice::Other));
}

TEST_F(CardTest, ThePlatformsContentLoads) {
    auto& resources = Engine::Service<Engine::Resources>();
    for (const std::string& path : resources.Paths()) {
        if (path.starts_with("platform/")) resources.Check(path);
    }
    const auto listing = StoreCatalogue::Load()->Find("any.prefix.gems_large");
    EXPECT_EQ(listing.value().priceText, "$19.99");
}

TEST_F(CardTest, EveryCardIsDrawnWhereItsButtonsAre) {
    std::vector<Engine::Bitmap> pictures;
    // Opens a card, prepares it, lets it run, then probes the picture 170 units left of the
    // button's position, where the button's own colour shows and not its label. The card is closed
    // at the end so that the next picture does not include it.
    const auto show = [&](const std::string& name, double seconds, Choice choice, const char* colour,
                          auto prepare) {
        const Ref<Card> card = Open(name);
        prepare(*card);
        RunSeconds(seconds);
        pictures.push_back(Engine::TakePicture());
        const Engine::Vector2 besideTheLabel = card->PositionOf(choice) - Engine::Vector2(170, 0);
        EXPECT_THAT(Probe(pictures.back(), besideTheLabel),
                    Engine::IsColour(Engine::Colour::Parse(colour).value()))
            << name;
        card->Close();
    };
    const auto countDown = [](Card& card) { card.CountDown(3, [] {}); };
    show("advert_card", 1.2, Choice::Decline, "#e3e8f2", countDown);
    // The video card is pictured on both sides of its three-second count: at 1.2 seconds with
    // Decline, at 3.2 with Accept.
    show("video_card", 1.2, Choice::Decline, "#e3e8f2", countDown);
    show("video_card", 3.2, Choice::Accept, "#1fa463", countDown);
    show("store_card", 0.1, Choice::Accept, "#1fa463", [](Card& card) {
        card.SetTitle("Bag of Gems");
        card.SetMessage("Enough gems for a good long game.");
        card.SetFigure("$4.99");
    });
    show("text_card", 0.1, Choice::Accept, "#1fa463", [](Card& card) { card.Edit("Lucky Strike", {}); });
    show("rate_card", 0.1, Choice::Other, "#e3e8f2", [](Card& card) {
        card.SetTitle("Enjoying the game?");
        card.SetMessage("Tell others what you think of it.");
        for (const Choice choice : Engine::EnumValues<Choice>())
            card.SetLabel(choice, Engine::EnumName(choice));
    });
    show("banner", 0.1, Choice::Other, "#fff3d6", [](Card&) {});
    Engine::SavePicture("cards", Engine::FilmStrip(pictures));
}

}  // namespace
}  // namespace Platform
