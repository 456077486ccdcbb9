/*
 * Plays the bowling game at random from a fixed seed and checks on the way that it reports no
 * errors, still answers touches and grants each store charge once. One generator makes all the
 * test's own choices, so an extra or reordered draw changes everything that follows it. Each antic
 * comes from a weighted table and leaves its name in the story, whose tail is printed on failure.
 * After every 50 antics the services are mended and the tabs must respond, and the auditor's tally
 * is checked after one last restart.
 */
#include <random>

#include "engine/input/Input.h"
#include "engine/maths/Random.h"
#include "engine/object/Clock.h"
#include "engine/ui/events/Handlers.h"
#include "engine/window/Screen.h"
#include "play/Cards.h"
#include "support/engine/Gestures.h"
#include "support/play/AuditedTest.h"
#include "support/play/Endurance.h"

namespace Halvix::Bowling {
namespace {

namespace Gestures = Engine::Gestures;
using Engine::Clock;
using Engine::Screen;

/// Does whatever a player, a phone and its services can do, in a random order. The parameter is the seed.
class MonkeyEndurance : public AuditedTest, public testing::WithParamInterface<int> {
protected:
    struct Antic {
        const char* name;
        int weight;
        void (MonkeyEndurance::*perform)();
    };

    void Begin() {
        region = OneOf({Region::Neither, Region::Gdpr, Region::Ccpa});
        Service<Engine::Random>().Seed(GetParam());
        SaveLanes(OneOf({1, 2, 3}));
        SaveMoney(OneOf({0.0, 1e3, 1e7}));
        Launch(region);
    }

    void PerformAnAntic() {
        static constexpr Antic antics[] = {
            {"touch a control", 36, &MonkeyEndurance::TouchAControl},
            {"hammer", 5, &MonkeyEndurance::Hammer},
            {"two fingers", 5, &MonkeyEndurance::TouchWithTwoFingers},
            {"touch anywhere", 4, &MonkeyEndurance::TouchAnywhere},
            {"drag", 4, &MonkeyEndurance::Drag},
            {"hold", 2, &MonkeyEndurance::HoldThroughAnotherAntic},
            {"back", 6, &MonkeyEndurance::PressBack},
            {"wait", 8, &MonkeyEndurance::Wait},
            {"resize", 2, &MonkeyEndurance::Resize},
            {"pause", 4, &MonkeyEndurance::Pause},
            {"set the clock", 3, &MonkeyEndurance::SetTheClock},
            {"upset a service", 6, &MonkeyEndurance::UpsetAService},
            {"mend the services", 3, &MonkeyEndurance::MendTheServices},
            {"windfall", 4, &MonkeyEndurance::Windfall},
            {"restart", 1, &MonkeyEndurance::RestartSomehow},
        };
        int total = 0;
        for (const Antic& antic : antics) total += antic.weight;
        const Antic* antic = antics;
        // Takes each weight off the roll until what is left falls within the current row. The
        // weights add up to 93, so a roll of 38 passes the 36 of the first row and lands on
        // "hammer" with 2 left. A roll is below the total, so the walk can't run off the table.
        for (int roll = Below(total); roll >= antic->weight; ++antic) roll -= antic->weight;
        // The name goes in before the antic runs, because AnyControl appends the path of what it
        // touches to the last entry.
        story.push_back(antic->name);
        (this->*antic->perform)();
        RunFrames(OneOf({0, 1, 3, 8}), 0.05);
        // Two times out of three the card stays open, so that later antics run into it.
        if (OpenCard() && Below(3) == 0) AnswerTheCard();
    }

    /// With the services in order again, someone who backs out of whatever is open must get to play.
    void ExpectToGetBackToPlay() {
        story.push_back("calm down");
        MendTheServices();
        bool answered = false;
        // Each attempt runs 5 frames of 0.1, which gives the game up to 100 seconds and more to
        // recover. An open card comes first, because the tabs are only tried without one.
        for (int attempt = 0; attempt < 200 && !answered; ++attempt) {
            RunFrames(5, 0.1);
            if (OpenCard()) {
                AnswerTheCard();
            } else if (Started() && !Game()->Busy() && Reach(Shown("Tab1"))) {
                answered = TabsAnswer();
            } else {
                Below(2) ? PressBack() : TouchAControl();
            }
        }
        ASSERT_TRUE(answered) << "Input is blocked for good";
    }

    /// The services answer at once from the next start, which is the latest that a charge may be granted.
    void StartAfresh() {
        // The test comes here straight after a round has ended in ExpectToGetBackToPlay, so the
        // services are already mended.
        Restart();
        Launch(region);
        ExpectToGetBackToPlay();
    }

    std::string LatestAntics() const {
        const auto count = std::min<std::size_t>(story.size(), 40);
        return fmt::format("{}", fmt::join(story.end() - count, story.end(), ", "));
    }

    std::set<std::string> controlsTouched;
    int restarts = 0;

private:
    // The standard distributions differ between libraries, and a seed should mean the same everywhere.
    int Below(std::size_t limit) { return static_cast<int>(random() % limit); }
    // A value listed twice comes up twice as often. The list must not be empty, as Below would
    // then divide by zero.
    template <class T>
    T OneOf(std::initializer_list<T> options) {
        return options.begin()[Below(options.size())];
    }

    // Braces evaluate from left to right, so x is drawn before y with every compiler. Plain
    // function arguments have no such order, and a seed could then differ between platforms.
    Vector2 AnyPoint() {
        const Screen& screen = Service<Screen>();
        return {static_cast<float>(Below(screen.Width())), static_cast<float>(Below(screen.Height()))};
    }

    // Picks among the click handlers for which Reach yields a point. If there are none, it falls
    // back to any point on the screen and records no path.
    Vector2 AnyControl() {
        std::vector<std::pair<Ref<SceneObject>, Vector2>> controls;
        for (const auto& handler : Service<Engine::Scenes>().FindComponents<Engine::IClickHandler>()) {
            const Ref<SceneObject> object = handler.Cast<Engine::Component>()->GetSceneObject();
            if (const auto point = Reach(object)) controls.emplace_back(object, *point);
        }
        if (controls.empty()) return AnyPoint();
        const auto& [object, point] = controls[Below(controls.size())];
        story.back() += " [" + object->Path() + "]";
        controlsTouched.insert(object->Path());
        return point;
    }

    // Touches Tab2 and then Tab1, so that one of them should be a change whichever was selected
    // before. The game is held in a local, so the handler is removed from the object it was added
    // to. It must go before the return, since it refers to the local counter.
    bool TabsAnswer() {
        int changes = 0;
        const Ref<IdleGameManager> game = Game();
        const auto token = game->TabHasChanged.Add([&] { ++changes; });
        for (const char* tab : {"Tab2", "Tab1"}) {
            TryTouch(Shown(tab));
            RunFrames(5, 0.1);
        }
        game->TabHasChanged.Remove(token);
        return changes > 0;
    }

    void TouchAControl() { Gestures::Tap(AnyControl()); }
    void TouchAnywhere() { Gestures::Tap(AnyPoint()); }
    void PressBack() { Gestures::TapKey(Engine::Key::Escape); }
    void Wait() { RunFrames(OneOf({10, 30, 80}), 0.1); }

    void Hammer() {
        const Vector2 point = AnyControl();
        for (int taps = 2 + Below(5); taps > 0; --taps) Gestures::Tap(point);
    }

    void TouchWithTwoFingers() {
        Engine::Input& input = Service<Engine::Input>();
        for (const int finger : {1, 2}) input.PressFinger(finger, AnyControl());
        RunFrames(2);
        for (const int finger : {1, 2}) {
            input.LiftFinger(finger);
            RunFrames(Below(2));
        }
    }

    void Drag() {
        const Vector2 from = Below(2) ? AnyControl() : AnyPoint();
        const Vector2 to = AnyPoint();
        Gestures::Drag(from, to, 1 + Below(12));
    }

    // Finger 3 is not used by TouchWithTwoFingers, so that antic can run while this one is still
    // pressing.
    void HoldThroughAnotherAntic() {
        constexpr int finger = 3;
        Gestures::Press(AnyControl(), finger);
        PerformAnAntic();
        Gestures::Lift(finger);
    }

    void AnswerTheCard() {
        story.push_back("answer the card");
        // Two times out of three an advert first gets 12 frames of 0.5, or 6 seconds. It may have
        // closed by then, so the card is looked up again below. An advert that is still open is
        // always declined, and any other card is accepted half the time.
        if (StandIns().adverts.OpenCard() && Below(3) > 0) RunFrames(12, 0.5);
        const bool offersAChoice = !StandIns().adverts.OpenCard();
        if (const auto card = OpenCard())
            Tap(card, offersAChoice && Below(2) ? Choice::Accept : Choice::Decline);
    }

    void Resize() {
        const auto [width, height] = OneOf<std::pair<int, int>>({{540, 960},
                                                                 {540, 960},
                                                                 {360, 800},
                                                                 {768, 1024},
                                                                 {1280, 720},
                                                                 {1440, 3200},
                                                                 {2000, 90},
                                                                 {16, 16}});
        Service<Screen>().SetSize(width, height);
    }

    double AnyAbsence() { return OneOf({0.0, 2.0, 90.0, 3600.0, 3e5, -90.0, -3e5}); }

    void Pause() {
        Service<Engine::Input>().Interrupt();
        GoAway(AnyAbsence());
    }

    void SetTheClock() {
        Clock& clock = Service<Clock>();
        clock.SetUtc(clock.Utc() + OneOf({30.0, 200.0, 200.0, 9e4, 4e7, -30.0, -9e4, -4e7}));
        if (Below(4) == 0) clock.SetZoneOffset((Below(25) - 12) * 3600);
    }

    static std::vector<Platform::Replies*> Services() {
        Platform::Desktop& all = StandIns();
        return {&all.adverts.replies,       &all.store.replies,           &all.backEnd.replies,
                &all.advertisingId.replies, &all.installReferrer.replies, &all.remoteConfiguration.replies,
                &all.launchLinks.replies,   &all.socialNetwork.replies,   &all.ratePrompt.replies,
                &all.keyboard.replies};
    }

    void UpsetAService() {
        const auto services = Services();
        // Half the picks are among the first two services and half among all 10. Adverts and the
        // store so get 1/4 + 1/20, or 30 percent each, and the others 5 percent each. The order in
        // Services matters for this.
        Platform::Replies& replies = *services[Below(Below(2) ? 2 : services.size())];
        replies.failing = Below(3) == 0;
        replies.delayFrames = OneOf({1, 5, 30, 120});
        Below(4) == 0 ? replies.Stall() : replies.Resume();
    }

    void MendTheServices() {
        for (Platform::Replies* replies : Services()) {
            replies->failing = false;
            replies->delayFrames = 1;
            replies->Resume();
        }
        // Resize may have left a screen of 16 by 16, where too little can be reached for a fair
        // check of the input.
        Service<Screen>().SetSize(540, 960);
    }

    /// Stands for a long time of play, so that there is something to buy and a level to collect.
    void Windfall() {
        if (!Started()) return;
        Game()->DebugMoney(Game()->GetUpgradeCost(IdleUpgrade::Product, 0, 0) * Below(4));
        if (Game()->Level() < Game()->MaximumLevel()) Game()->SetXp(Game()->LevelUpXp());
    }

    /// In the same process, after an orderly quit, or with no warning at all.
    void RestartSomehow() {
        ++restarts;
        const int way = Below(3);
        // This way returns without Launch. If no game has started, it falls through to the restart
        // without warning.
        if (way == 0 && Started()) return Game()->RestartTemplate();
        if (way == 1) GetRuntime().Quit();
        Restart(AnyAbsence());
        // Up to 4 upsets come before Launch, so that the launch itself can meet slow or failing
        // services.
        for (int count = Below(5); count > 0; --count) UpsetAService();
        Launch(region);
    }

    std::mt19937 random{static_cast<unsigned>(GetParam())};
    Region region = Region::Neither;
    std::vector<std::string> story;
};

// ctest keeps the list of tests that it first found, so the seeds are the same in both forms.
constexpr int seeds = 8;
constexpr int seedsOfTheShortForm = 3;

TEST_P(MonkeyEndurance, NothingCrashesBlocksInputOrIsChargedTwice) {
    if (!Testing::LongForm() && GetParam() > seedsOfTheShortForm)
        GTEST_SKIP() << "Only scripts/soak plays this seed";
    constexpr int anticsInARound = 50;
    const int rounds = Testing::LongForm() ? 30 : 4;
    Begin();
    for (int antic = 1; antic <= rounds * anticsInARound; ++antic) {
        PerformAnAntic();
        if (antic % anticsInARound == 0) ExpectToGetBackToPlay();
        EXPECT_THAT(TakeErrors(), testing::IsEmpty());
        // Stops at the first antic that went wrong. An ASSERT in a helper only leaves that helper,
        // and an EXPECT leaves nothing, so the loop has to look for failures itself.
        ASSERT_FALSE(HasFailure()) << "At antic " << antic << ", after: " << LatestAntics();
    }
    StartAfresh();
    auditor.ExpectEachChargeGrantedOnce();

    const Auditor::Tally& seen = auditor.Seen();
    fmt::print(
        "{} antics: {} different controls, {} restarts, {} levels bought, {} offers taken, "
        "{} payments in gems, {} charges by the store.\n",
        rounds * anticsInARound, controlsTouched.size(), restarts, seen.levelsBought, seen.offersTaken,
        seen.gemPayments, seen.storeCharges);
}

INSTANTIATE_TEST_SUITE_P(, MonkeyEndurance, testing::Range(1, seeds + 1));

}  // namespace
}  // namespace Halvix::Bowling
