#include <malloc.h>

#include "engine/object/ObjectHeap.h"
#include "engine/object/Time.h"
#include "game/presentation/RewardManager.h"
#include "play/Cards.h"
#include "support/engine/Gestures.h"
#include "support/play/AuditedTest.h"
#include "support/play/Endurance.h"

namespace Halvix::Bowling {
namespace {

namespace Gestures = Engine::Gestures;
using Template::MenuState;

/// The least that the game has held over a stretch of play. Bowlers, balls and coins come and go, but only a
/// leak raises the floor.
struct Floor {
    static constexpr double Unmeasured = std::numeric_limits<double>::infinity();

    void Measure(const Engine::ObjectHeap& heap) {
        double holdsNow = 0;
        for (const Engine::Object* object : heap.Objects())
            holdsNow += Engine::ObjectHeap::HoldCount(*object);
        const auto memory = mallinfo2();  // It sees nothing under the sanitizers, which have their own heap.
        if (heap.Count() < objects) {
            objects = heap.Count();
            objectsByType.clear();
            for (const Engine::Object* object : heap.Objects()) ++objectsByType[&object->TypeName()];
        }
        holds = std::min(holds, holdsNow);
        kibibytes = std::min<double>(kibibytes, (memory.uordblks + memory.hblkhd) / 1024);
    }

    std::string GrowthSince(Floor earlier) const {
        std::string text;
        for (const auto& [type, count] : objectsByType) {
            if (const int growth = count - earlier.objectsByType[type]; growth > 0)
                text += fmt::format("{} +{} ", *type, growth);
        }
        return text;
    }

    std::map<const std::string*, int> objectsByType;
    double objects = Unmeasured;
    double holds = Unmeasured;  ///< Every handler, callback and routine holds its object, and so counts here.
    double kibibytes = Unmeasured;
};

/// One sitting of a player who takes every offer, and does all else that the game has once in each round.
class SoakEndurance : public AuditedTest {
protected:
    static double Now() { return Service<Engine::Time>().RealTimeSinceStart(); }

    void PlayRound(double seconds, Floor& floor) {
        const double end = Now() + seconds;
        BuyUpgrades();
        LevelUp();
        BuyGems();
        LeaveAndCollect();
        LookAround();
        while (Now() < end && !HasFailure()) {
            TakeOffers();
            Idle(2);
            floor.Measure(GetRuntime().Heap());
        }
        ++round;
    }

private:
    void Idle(double seconds) { RunFrames(static_cast<int>(seconds * 30), 1.0 / 30); }

    /// Watches any advert to its end, and pays for anything that the store asks about.
    void SitThrough() {
        const double limit = Now() + 60;
        for (Idle(0.7); OpenCard() || Game()->Busy(); Idle(0.7)) {
            ASSERT_LT(Now(), limit) << "The game stays busy";
            if (StandIns().adverts.OpenCard()) Idle(StandIns().adverts.videoSeconds);
            if (OpenCard()) Tap(OpenCard(), StandIns().store.OpenCard() ? Choice::Accept : Choice::Decline);
        }
    }

    bool Use(const Ref<SceneObject>& control) {
        if (!TryTouch(control)) return false;
        SitThrough();
        return true;
    }

    void CloseDialogs() {
        for (int presses = 0; Game()->CurrentMenuState() != MenuState::None || Game()->IapVisible();
             ++presses) {
            ASSERT_LT(presses, 20) << "A dialog will not close";
            if (Use(Shown("Content/Collect"))) continue;
            Gestures::TapKey(Engine::Key::Escape);
            SitThrough();
        }
    }

    /// Those that leave the number of things in the alley as it is. At its top a track starts again.
    void BuyUpgrades() {
        const std::tuple<const char*, const char*, IdleUpgrade> upgrades[] = {
            {"Tab2", "Accuracy", IdleUpgrade::ProcessingCapacity2},
            {"Tab1", "Pin Value", IdleUpgrade::Product}};
        for (const auto& [tab, title, track] : upgrades) {
            if (Game()->GetUpgradeLevel(track, 0, 0) == Game()->GetMaximumUpgradeLevel(track))
                Game()->ForceUpgrade(track, 0, 0, 0);
            Game()->DebugMoney(Game()->GetUpgradeCost(track, 0, 0));
            Use(Shown(tab));
            EXPECT_TRUE(Use(CardIn(Shown("Play/Stage"), title))) << title;
        }
    }

    /// In turn by video, by gems and plainly.
    void TakeABonus() {
        if (round % 3 < 2) Use(Shown(round % 3 == 0 ? "Bonuses/Video" : "Bonuses/Gems"));
        CloseDialogs();
    }

    void LevelUp() {
        // The levels would run out. The HUD hears only of experience that is gained.
        Game()->SetLevel(1 + round % 5);
        Game()->SetXp(0);
        Game()->SetXp(Game()->LevelUpXp());
        Idle(1);
        EXPECT_TRUE(Use(Shown("Level/LevelUp")));
        TakeABonus();
    }

    void BuyGems() {
        Game()->ShowIapStorePanel();
        Idle(1);
        EXPECT_TRUE(Use(Shown("Small/Buy")));
        CloseDialogs();
    }

    void LeaveAndCollect() {
        GoAway(90);
        Idle(1);
        TakeABonus();
    }

    void LookAround() {
        Use(Shown("MenuButtons/Ornaments/Button"));
        CloseDialogs();
        Use(Shown("TopBar/Settings"));
        CloseDialogs();
        const Vector2 left{100, 480}, right{450, 480};
        round % 8 < 4 ? Gestures::Drag(right, left) : Gestures::Drag(left, right);
    }

    void TakeOffers() {
        for (const char* offer : {"Offers/Multiplier/Button", "Offers/Boost/Button", "Sky/Bubble"})
            Use(Shown(offer));
        for (const auto& button : Service<Engine::Scenes>().FindComponents<RewardButton>())
            Use(button->GetSceneObject());
        CloseDialogs();
    }

    int round = 0;
};

TEST_F(SoakEndurance, NoLaneStallsAndObjectsHandlersAndMemoryStayFlat) {
    const bool longForm = Testing::LongForm();
    const int stretches = longForm ? 8 : 3;
    const double stretchSeconds = longForm ? 3600 : 240;
    const double roundSeconds = longForm ? 120 : 80;
    SaveLanes(longForm ? 10 : 2);
    for (const auto track : {IdleUpgrade::InputRate, IdleUpgrade::ProcessingRate, IdleUpgrade::OutputRate})
        SaveLevel(track, TopLevel);
    Boot();

    std::vector<Floor> floors(stretches);
    for (Floor& floor : floors) {
        for (int round = 0; round < stretchSeconds / roundSeconds; ++round) {
            PlayRound(roundSeconds, floor);
            ASSERT_THAT(TakeErrors(), testing::IsEmpty());
            ASSERT_FALSE(HasFailure()) << "After " << Now() << " s";
        }
        fmt::print("To minute {:.0f}: {} objects, {} holds, {} KiB.\n", Now() / 60, floor.objects,
                   floor.holds, floor.kibibytes);
        std::fflush(stdout);
    }
    const Auditor::Tally& seen = auditor.Seen();
    fmt::print(
        "{} shots, at most {:.1f} s apart on a lane; {} levels bought, {} offers taken, {} payments in gems, "
        "{} charges by the store.\n",
        seen.shots, seen.longestLaneWait, seen.levelsBought, seen.offersTaken, seen.gemPayments,
        seen.storeCharges);
    auditor.ExpectEachChargeGrantedOnce();
    EXPECT_GE(seen.offersTaken, stretches);

    // The first stretch fills the pools and the caches. The margins are worth a dozen bowlers.
    EXPECT_LE(floors.back().objects, floors[1].objects + 150) << floors.back().GrowthSince(floors[1]);
    EXPECT_LE(floors.back().holds, floors[1].holds + 600);
    EXPECT_LE(floors.back().kibibytes, floors[1].kibibytes + 256);
}

}  // namespace
}  // namespace Halvix::Bowling
