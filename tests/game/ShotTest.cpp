#include "engine/text/widgets/WorldText.h"
#include "game/balls/ShotController.h"
#include "support/game/LanesTest.h"

namespace Halvix::Bowling {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

class ShotTest : public LanesTest {
protected:
    /// With no bowlers, so that the test can bowl.
    void OpenEmpty() {
        Open();
        for (const Ref<Alley>& lane : Lanes()) lane->GetComponent<CharacterManager>()->SetEnabled(false);
    }

    /// Bowls on one lane, and returns when its pins stand again. `atCredit` runs as the shot ends.
    void Bowl(int lane, const ShotPath& path, Engine::FunctionRef<void()> atCredit) {
        const Ref<Alley> alley = At(Lanes(), lane);
        ASSERT_TRUE(RunUntil([&] { return !PartOf<BallReturnController>(lane)->AvailableBalls().empty(); }));
        alley->occupied = true;
        PartOf<ShotController>(lane)->Shoot(alley->GetBall(), path, path.Hits(), 1);
        const std::size_t before = shots.size();
        bool strayed = false;
        const auto watchPins = [&] {
            for (const Ref<Pin>& pin : StandingPins(lane)) {
                const Vector3 offset = pin->GetTransform()->Position() - alley->GetTransform()->Position();
                strayed |= std::abs(offset.x) > Alley::Spacing / 2 || offset.y < -1.5f || offset.z < 10;
            }
        };
        ASSERT_TRUE(RunUntil([&] { return watchPins(), shots.size() > before; }));
        atCredit();
        ASSERT_TRUE(RunUntil([&] { return watchPins(), !alley->occupied; }));
        EXPECT_FALSE(strayed) << "A pin left its deck";
        RunSeconds(0.6);
    }

    static std::vector<Ref<ShotPath>> Paths(int lane) {
        return PartOf<ShotController>(lane)->GetComponentsInChildren<ShotPath>();
    }

    void ExpectEveryPathToFellExactlyItsPins(bool timeToTopple) {
        for (const Ref<ShotPath>& path : Paths(0)) {
            SCOPED_TRACE(path->GetSceneObject()->Name());
            Bowl(0, *path, [&] {
                if (timeToTopple) RunSeconds(0.4);  // The scoop is about to take hold.
                for (std::size_t i = 0; i < StrikePins; ++i) {
                    const Pin& pin = *At(StandingPins(0), i);
                    EXPECT_EQ(pin.KnockedDown(), path->HitsPin(i)) << "pin " << i;
                    const bool upright = pin.GetTransform()->Up().y > 0.95f;
                    if (timeToTopple) {
                        EXPECT_NE(upright, path->HitsPin(i)) << "pin " << i;
                    }
                }
            });
        }
    }

    /// Gives the balls that the first lane's return holds a trigger that meets nothing.
    void MeetNone() {
        ASSERT_TRUE(RunUntil([] { return PartOf<BallReturnController>(0)->AvailableBalls().size() == 2; }));
        for (const Ref<Ball>& ball : PartOf<BallReturnController>(0)->AvailableBalls()) {
            ball->GetComponentInChildren<Engine::BoxCollider>()->SetSize(Vector3::One() * 0.001f);
        }
    }

    /// From the shot's end until the first lane's set stands again: just the path's pins are down as the
    /// scoop takes hold, the others never moved, and each struck pin lies, not pushed into the deck, when the
    /// bar drags it away or the set is reset; and, if `resting`, one flat on the deck neither floats nor
    /// sinks.
    void ExpectTheStruckPinsToLie(const ShotPath& path, bool resting = false) {
        const auto& pins = StandingPins(0);
        ASSERT_TRUE(RunUntil(
            [&] { return std::ranges::none_of(pins, [](const auto& pin) { return pin->active; }); }));
        for (std::size_t i = 0; i < StrikePins; ++i) {
            EXPECT_EQ(At(pins, i)->KnockedDown(), path.HitsPin(i)) << "pin " << i;
            if (!path.HitsPin(i)) {
                EXPECT_GT(At(pins, i)->GetTransform()->Up().y, 0.999f) << "pin " << i << " moved";
            }
        }
        const float deck = PartOf<PinRestoreController>(0)->StandingSet()->GetTransform()->Position().y;
        // As it was in the set's last frame: whether it lay, how far it leant, and how high its origin was
        // over the deck in its own units, in which its body is 0.062 in radius.
        struct Seen {
            bool lying = false;
            float tilt = 0, height = 0;
        };
        std::array<Seen, StrikePins> last{};
        ASSERT_TRUE(RunUntil([&] {
            if (std::ranges::none_of(pins, [](const auto& pin) { return pin->KnockedDown(); })) return true;
            for (std::size_t i = 0; i < StrikePins; ++i) {
                const Ref<Transform> transform = At(pins, i)->GetTransform();
                const Vector3 up = transform->Up();
                last[i] = {At(pins, i)->Lying(), Vector3::Angle(Vector3::Up(), up.y >= 0 ? up : -up),
                           (transform->Position().y - deck) / transform->WorldScale().y};
            }
            return false;
        }));
        for (std::size_t i = 0; i < StrikePins; ++i) {
            if (!path.HitsPin(i)) continue;
            EXPECT_TRUE(last[i].lying)
                << "pin " << i << " leans " << last[i].tilt << " degrees, " << last[i].height << " up";
            EXPECT_GT(last[i].height, 0.04f) << "pin " << i << " is pushed into the deck";
            // Flat on the deck, its body's radius under its origin.
            if (resting && last[i].tilt > 85 && last[i].height < 0.1f) {
                EXPECT_NEAR(last[i].height, 0.062f, 0.02f) << "pin " << i << " does not rest on the deck";
            }
        }
    }
};

TEST_F(ShotTest, EveryPathFellsExactlyItsPinsAtTheSlowestSpeed) {
    OpenEmpty();
    for (int hits = 0; hits <= StrikePins; ++hits) {
        EXPECT_GE(std::ranges::count(Paths(0), hits, [](const auto& path) { return path->Hits(); }), 2)
            << hits;
    }
    ExpectEveryPathToFellExactlyItsPins(true);
}

TEST_F(ShotTest, EveryPathFellsExactlyItsPinsAtTheFastestSpeed) {
    SaveLevel(IdleUpgrade::OutputRate, TopLevel);
    OpenEmpty();
    Game()->SpeedBoostHasStarted(2);
    ExpectEveryPathToFellExactlyItsPins(false);
    // The scoop comes soon after the ball's end, so it may take hold of pins still going down.
    for (const Ref<ShotPath>& path : Paths(0)) {
        SCOPED_TRACE(path->GetSceneObject()->Name());
        Bowl(0, *path, [&] { ExpectTheStruckPinsToLie(*path); });
    }

    Game()->BowlingRewardHasStarted(RewardedAd::BigBalls);
    Bowl(0, *Paths(0).back(), [&] {
        EXPECT_EQ(PartOf<PinRestoreController>(0)->StandingSet()->KnockedDownPins(), 10);
        ExpectTheStruckPinsToLie(*Paths(0).back());
    });
}

// The big balls' reward makes the pins bigger, or smaller again, whenever it starts or ends.
TEST_F(ShotTest, StruckPinsLieOnTheDeckWhenThePinsChangeSizeAsTheyFall) {
    OpenEmpty();
    const auto resize = [&](bool bigger) {
        if (bigger) {
            Game()->BowlingRewardHasStarted(RewardedAd::BigBalls);
        } else {
            Game()->BowlingRewardHasFinished(RewardedAd::BigBalls);
        }
    };
    // Each shot starts at one size and changes to the other as it ends.
    for (const bool bigger : {true, false}) {
        SCOPED_TRACE(bigger ? "bigger" : "smaller");
        for (const Ref<ShotPath>& path : Paths(0)) {
            SCOPED_TRACE(path->GetSceneObject()->Name());
            resize(!bigger);
            Bowl(0, *path, [&] {
                resize(bigger);
                ExpectTheStruckPinsToLie(*path, true);
            });
        }
    }
}

// Whether the ball's edge meets a pin, or a falling pin the next, can turn on rounding that differs between
// processors; a ball that meets no pin at all stands for the worst of that.
TEST_F(ShotTest, EveryPathFellsExactlyItsPinsWhenTheBallMeetsNone) {
    OpenEmpty();
    MeetNone();
    ExpectEveryPathToFellExactlyItsPins(true);
}

// The frame rate changes where the ball is at each physics step, and so when and from where each pin is
// struck and how it bounces; whatever it is, just the path's pins go down, each lies on the deck by the time
// the scoop takes it, and no other pin moves.
class ShotAtFrameRateTest : public ShotTest, public testing::WithParamInterface<double> {};

TEST_P(ShotAtFrameRateTest, EveryPathFellsExactlyItsPinsWhichLieWhenTheScoopTakesThem) {
    frameSeconds = GetParam();
    OpenEmpty();
    for (const bool meetsNone : {false, true}) {
        SCOPED_TRACE(meetsNone ? "a ball that meets no pin" : "the ball");
        if (meetsNone) MeetNone();
        for (const Ref<ShotPath>& path : Paths(0)) {
            SCOPED_TRACE(path->GetSceneObject()->Name());
            Bowl(0, *path, [&] { ExpectTheStruckPinsToLie(*path); });
        }
    }
}

INSTANTIATE_TEST_SUITE_P(FrameRates, ShotAtFrameRateTest,
                         testing::Values(1.0 / 144, 1.0 / 60, 1.0 / 30, 0.1, 0.2), [](const auto& info) {
                             return std::to_string(std::lround(1 / info.param)) + "fps";
                         });

// A pin laid down over one that lies comes to rest on it, not through it and not over nothing.
TEST_F(ShotTest, APinLaidDownOverALyingPinRestsOnIt) {
    OpenEmpty();
    const Ref<Pin> under = At(StandingPins(0), 4), over = At(StandingPins(0), 7);
    const Ref<Engine::Collider> blow = At(StandingPins(0), 0)->GetComponent<Engine::Collider>();
    // In the pins' own units the body is 0.062 in radius and its origin 0.06 over its foot.
    const float scale = under->GetTransform()->WorldScale().y, radius = 0.062f * scale;
    const Vector3 home = under->GetTransform()->Position();
    under->KnockDownPin(blow);
    under->GetTransform()->SetPosition({home.x, radius, home.z});
    under->GetTransform()->SetRotation(Quaternion::AngleAxis(-90, Vector3::Forward()));  // Along x.
    RunSeconds(1);
    const Vector3 rested = under->GetTransform()->Position();
    ASSERT_NEAR(rested.y, radius, 0.25f * radius);
    // Leaning 20 degrees towards +z, the middle of its foot's rounded end half a radius over the lying pin.
    over->KnockDownPin(blow);
    over->GetTransform()->SetRotation(Quaternion::AngleAxis(20, Vector3::Right()));
    over->GetTransform()->SetPosition(Vector3{rested.x, rested.y + 2.5f * radius, rested.z} +
                                      over->GetTransform()->Up() * ((0.06f - 0.062f) * scale));
    over->LieDown();
    RunSeconds(0.5);
    EXPECT_GT(over->Tilt(), 85);
    EXPECT_NEAR(over->GetTransform()->Position().y, rested.y + 2 * radius, 0.25f * radius);
    const Vector3 now = under->GetTransform()->Position();
    EXPECT_NEAR(now.y, radius, 0.25f * radius) << "the one under it was pressed";
    EXPECT_NEAR(std::hypot(now.x - rested.x, now.z - rested.z), 0, 0.25f * radius)
        << "the one under it moved";
}

TEST_F(ShotTest, TheMegaSetIsCountedAndAGiantBallKeepsToItsOwnLane) {
    SaveLanes(3);
    OpenEmpty();
    const Ref<ShotPath> giant = Paths(1).back();
    Game()->BowlingRewardHasStarted(RewardedAd::BigBalls);
    Bowl(1, *giant, [] { EXPECT_EQ(PartOf<PinRestoreController>(1)->StandingSet()->KnockedDownPins(), 10); });
    Game()->BowlingRewardHasFinished(RewardedAd::BigBalls);

    Game()->BowlingRewardHasStarted(RewardedAd::OopsAllPins);
    for (const int lane : {0, 1, 2}) Bowl(lane, *Paths(lane).front(), [] {});
    ASSERT_GT(StandingPins(1).size(), 20u);

    for (const bool giantBall : {false, true}) {
        if (giantBall) Game()->BowlingRewardHasStarted(RewardedAd::BigBalls);
        Bowl(1, giantBall ? *giant : *PartOf<ShotController>(1)->GetPath(3), [&] {
            EXPECT_GT(shots.back().pins, StrikePins);
            EXPECT_EQ(shots.back().pins, PartOf<PinRestoreController>(1)->StandingSet()->KnockedDownPins());
        });
        for (const int lane : {0, 2}) {
            EXPECT_EQ(PartOf<PinRestoreController>(lane)->StandingSet()->KnockedDownPins(), 0);
        }
    }

    Game()->BowlingRewardHasFinished(RewardedAd::OopsAllPins);
    Bowl(1, *giant, [] {});
    EXPECT_EQ(StandingPins(1).size(), 10u);
}

TEST_F(ShotTest, ABeginnersLaneOpensWithAGoodShotAndAStrikeWhichItsScreenShows) {
    Open();
    const auto text = [](const char* path) { return Shown(path)->GetComponent<Engine::WorldText>()->Text(); };
    const Shot first = NextShot();
    RunSeconds(0.2);
    EXPECT_THAT(first.pins, AllOf(Ge(6), Le(8)));
    EXPECT_EQ(text("Screen/Score/Count"), std::to_string(first.pins));
    EXPECT_EQ(text("Screen/Money"), "+$" + std::to_string(std::lround(first.pins * first.pinValue)));
    EXPECT_EQ("+" + text("Lane/Popup"), text("Screen/Money"));
    EXPECT_FALSE(Shown("Strike/Burst"));

    EXPECT_EQ(NextShot().pins, StrikePins);
    RunSeconds(0.2);
    EXPECT_TRUE(Shown("Screen/Strike"));
    EXPECT_TRUE(Shown("Strike/Burst"));
}

TEST_F(ShotTest, AccuracyRaisesTheMeanOfTheDraw) {
    SavePlayerLevel(1);
    OpenEmpty();
    // Clamping to 0..10 pulls both means inwards.
    for (const auto& [level, expected] : {std::pair(0, 3.5), {9, 5.9}, {19, 8.25}}) {
        SaveLevel(IdleUpgrade::ProcessingCapacity2, level);
        const Ref<ShotController> controller = PartOf<ShotController>(0);
        double total = 0;
        for (int i = 0; i < 4000; ++i) total += controller->ShotValue();
        EXPECT_NEAR(total / 4000, expected, 0.15);
    }
}

TEST_F(ShotTest, ACountWithoutAPathGetsTheDefaultAndAWarningAndOnlyAGiantTakesTheGiantsPath) {
    OpenEmpty();
    const Ref<ShotController> controller = PartOf<ShotController>(0);
    EXPECT_EQ(controller->GetPath(11)->GetSceneObject()->Name(), "Straight");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("No paths with 11 hits found!"));
    for (int i = 0; i < 100; ++i)
        EXPECT_NE(controller->GetPath(StrikePins)->GetSceneObject()->Name(), "Giant");
}

}  // namespace
}  // namespace Halvix::Bowling
