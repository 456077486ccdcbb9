#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/IdleGameManager.h"

namespace Halvix::Bowling {

/// Looks at the shipped game after every frame, through all its restarts, and fails the test when a balance
/// is negative or no number, when a charge does not match what was bought, when a lane stalls, or when the
/// saved moment that the game last ran falls behind while it plays.
class Auditor {
public:
    struct Tally {
        int shots = 0;
        int levelsBought = 0;
        int gemPayments = 0;
        int storeCharges = 0;
        int offersTaken = 0;
        double longestLaneWait = 0;  ///< In game seconds, from one shot to the next.
    };

    /// Call it for each runtime before its first frame. The auditor must outlive that runtime.
    void Watch(Engine::Runtime& runtime);
    /// For when no answer of the store is outstanding.
    void ExpectEachChargeGrantedOnce() const;

    const Tally& Seen() const { return tally; }

private:
    /// An upgrade or an ornament.
    struct Ware {
        int level;
        double price;
    };

    void Inspect();
    void Follow(const Ref<IdleGameManager>& newGame);
    std::vector<Ware> Wares() const;
    void CheckMoneyPayments();
    void CheckGemPayments();
    void CheckLanes();
    void CheckRunningMoment() const;
    void ReadStoreLedger();

    Tally tally;
    Ref<IdleGameManager> game;
    std::vector<Ware> wares;
    int playerLevel = 0;
    int offlineBonusesOnSale = 0;
    std::vector<double> moneyPayments, gemPayments;  ///< Of this frame.
    std::map<int, double> lastShots;                 ///< By lane.

    bool storeWasAsking = false;
    std::map<std::string, int> chargesByProduct;
    std::map<std::string, std::string> lastTransactions;
    double gemsSpent = 0;
};

}  // namespace Halvix::Bowling
