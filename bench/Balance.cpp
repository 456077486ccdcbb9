// usage: lanes_balance [HOURS [SEED]]
// Plays the shipped game as someone who buys the cheapest thing as soon as they can, levels up plainly and
// takes no offer, and says how the game's pace feels to them. scripts/balance runs it.

#include <cstdlib>
#include <deque>

#include "Measures.h"
#include "Session.h"
#include "engine/object/Time.h"

namespace Bench {
namespace {

using namespace Engine;
using Halvix::Template::IdleUpgrade;

constexpr double frameSeconds = 1.0 / 30;
constexpr double openingSeconds = 15 * 60;

// Makes one decision per call of Act, while the caller runs the frames in between. Times count
// from the first shot, which the handler in the constructor records along with the pins of each
// later shot.
class GreedyPlayer {
public:
    GreedyPlayer() {
        game.ProductHasProcessed.Add([this](int pins, double, const Ref<Object>&) {
            if (!firstShot) firstShot = Service<Time>().GameTime();
            recentShots.push_back({Now(), pins});
        });
    }

    /// Seconds since the first shot.
    double Now() const { return firstShot ? Service<Time>().GameTime() - *firstShot : 0; }

    void Act() {
        if (game.LevelUpAvailable()) {
            game.LevelUpSkipped()->Release();
            // Levels count from 0, so 1 is the level reached by the first level-up. Report adds 1
            // for the same reason.
            if (game.Level() == 1) Print("first_level_up_s", Now());
        }
        const std::optional<Offer> offer = CheapestOffer();
        // At most one purchase per call. When the cheapest offer costs too much, so does every
        // other, and the player waits.
        if (offer && offer->cost <= game.Currency()) Buy(*offer);
        // lastPurchase starts at 0, the time of the first shot, so the wait for the first purchase
        // counts too.
        if (Now() <= openingSeconds) longestOpeningWait = std::max(longestOpeningWait, Now() - lastPurchase);
    }

    void Report() const {
        Print("longest_opening_wait_s", longestOpeningWait);
        Print("least_offline_share", leastOfflineShare);
        Print("most_offline_share", mostOfflineShare);
        Print("purchases", purchases);
        Print("final_level", game.Level() + 1);
    }

private:
    struct Offer {
        double cost;
        std::function<void()> buy;
    };
    struct Shot {
        double time;
        int pins;
    };

    std::optional<Offer> CheapestOffer() {
        std::optional<Offer> cheapest;
        const auto consider = [&](Offer offer) {
            // The strict comparison keeps the earlier of two equal costs, so a track wins over an
            // ornament at the same price.
            if (!cheapest || offer.cost < cheapest->cost) cheapest = std::move(offer);
        };
        for (const IdleUpgrade track : soldTracks) {
            if (game.GetUpgradeLevel(track, 0, 0) == game.GetMaximumUpgradeLevel(track)) continue;
            consider({game.GetUpgradeCost(track, 0, 0), [this, track] { game.Upgrade(track, 0, 0); }});
        }
        for (const auto& [id, world] : game.OrnamentList()) {
            if (!game.GetOrnamentUnlocked(id, world)) continue;
            if (game.GetOrnamentLevel(id, world) >= game.GetMaximumOrnamentUpgradeLevel(id, world)) continue;
            consider({game.GetOrnamentUpgradeCost(id, world),
                      [this, id, world] { game.UpgradeOrnament(id, world); }});
        }
        return cheapest;
    }

    void Buy(const Offer& offer) {
        // Comes before the purchase, which may change the pin value and so the pay on both sides
        // of the comparison.
        CompareOfflinePay();
        const int lanes = game.ActiveAlleys();
        offer.buy();
        lastPurchase = Now();
        if (++purchases == 1) Print("first_purchase_s", Now());
        // Only some purchases open a lane, so the count is compared across the purchase. Going
        // from 3 lanes to 4 prints lane_4_min, in minutes.
        if (game.ActiveAlleys() > lanes) Print(fmt::format("lane_{}_min", lanes + 1).c_str(), Now() / 60);
    }

    /// Live pay is the pins of the last two minutes, at the present pin value.
    void CompareOfflinePay() {
        // Shots older than this are dropped, except that the latest one stays however old it is.
        constexpr double window = 120;
        constexpr double shortestWindow = 7;  // About one shot of a new lane.
        constexpr int absence = 1000;
        while (recentShots.size() > 1 && recentShots.front().time < Now() - window) recentShots.pop_front();
        double pins = 0;
        for (const Shot& shot : recentShots) pins += shot.pins;
        // Early on, less than the full window has passed, so the pins are divided by the time
        // played plus 7 seconds: 40 at 33 seconds, and the full 120 from 113 seconds on. The 7
        // also keeps the divisor above zero at the moment of the first shot.
        const double live = pins * game.ProductValue() / std::min(Now() + shortestWindow, window);
        // Both sides are pay per second. A share of 0.5 means that being away earns half of what
        // playing does.
        const double share = game.GetOfflineReward(absence) / absence / live;
        leastOfflineShare = std::min(leastOfflineShare, share);
        mostOfflineShare = std::max(mostOfflineShare, share);
    }

    Halvix::Bowling::IdleGameManager& game = Session::Game();
    std::optional<double> firstShot;
    std::deque<Shot> recentShots;
    double lastPurchase = 0;
    double longestOpeningWait = 0;
    double leastOfflineShare = Maths::Infinity;
    double mostOfflineShare = 0;
    int purchases = 0;
};

}  // namespace
}  // namespace Bench

int main(int count, char** arguments) {
    const double hours = count > 1 ? std::atof(arguments[1]) : 6;
    Bench::Session session(count > 2 ? std::strtoull(arguments[2], nullptr, 10) : 1);
    session.Start();
    // Must follow Start, since the player looks up the game's manager in the loaded scene as it is
    // made.
    Bench::GreedyPlayer player;
    while (player.Now() < hours * 3600) {
        // Fifteen frames of a thirtieth of a second put half a simulated second between decisions.
        // Now() stays 0 until the first shot, so the hours count from there.
        for (int frame = 0; frame < 15; ++frame) session.RunFrame(Bench::frameSeconds);
        player.Act();
    }
    player.Report();
}
