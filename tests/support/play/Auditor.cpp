/*
 * Audits a running game from a step at the end of each frame. Handlers on the game's events
 * collect falls in the balances, shots and bonuses as they happen, and Inspect then sets them
 * against the levels, prices and clock it reads for itself. Each check compares with what the
 * frame before left behind, so Follow must take a first reading before any check runs. Charges
 * come from the store's own ledger file, and their counts outlive the game being followed, so they
 * can be totalled across restarts.
 */
#include "support/play/Auditor.h"

#include <nlohmann/json.hpp>

#include "engine/object/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "game/lanes/Alley.h"
#include "idle/opportunities/IdleTemplateOpportunityManager.h"
#include "platform/desktop/Desktop.h"
#include "platform/desktop/LocalFiles.h"
#include "platform/desktop/cards/Card.h"

namespace Halvix::Bowling {
namespace {

// In game seconds. A wait of exactly this long already fails.
constexpr double StallSeconds = 60;

double GameTime() {
    return Service<Engine::Time>().GameTime();
}

// A fall from 500 to 380 is kept as a payment of 120, and rises are ignored. The handler holds a
// reference, so the list must outlive the event.
auto RecordFallsIn(std::vector<double>& payments) {
    return [&payments](double before, double after) {
        if (after < before) payments.push_back(before - after);
    };
}

}  // namespace

void Auditor::Watch(Engine::Runtime& runtime) {
    game = nullptr;
    runtime.AddStep(Engine::FrameStage::Cleanup, [this] { Inspect(); });
}

void Auditor::ExpectEachChargeGrantedOnce() const {
    // With 50 gems at first, 20 spent and a pack of 100 charged once, the balance must be 130.
    // Packs are erased as they are added up, which leaves only the products that grant something
    // else.
    double gems = game->Globals()->initialHardCurrency - gemsSpent;
    std::map<std::string, int> others = chargesByProduct;
    for (const auto& pack : game->IapList()) {
        gems += others[pack->id] * pack->value;
        others.erase(pack->id);
    }
    EXPECT_EQ(game->HardCurrency(), gems);
    // Each remaining product must show as one of these two grants, so a charge without its grant
    // fails, and so does a grant without its charge.
    EXPECT_EQ(game->NoAdsMode() + game->HasManager(), std::ssize(others));
    EXPECT_THAT(others, testing::Each(testing::Pair(testing::_, 1)));
}

void Auditor::Inspect() {
    if (testing::Test::HasFailure()) return;  // The first failure is the one that tells.
    const bool storeIsAsking = !Service<Platform::Desktop>().store.OpenCard().Empty();
    // This also runs in the first frame after the card has gone, which catches a charge made as it
    // closed. It comes before the search for a game because a charge counts even when none is
    // running.
    if (std::exchange(storeWasAsking, storeIsAsking)) ReadStoreLedger();

    if (!game || !game->GetInitialiser()) Follow(Service<Engine::Scenes>().FindComponent<IdleGameManager>());
    if (!game) return;
    for (const double balance : {game->Currency(), game->HardCurrency(), game->DeferredCurrency()}) {
        EXPECT_TRUE(std::isfinite(balance) && balance >= 0) << "A balance is " << balance;
    }
    CheckMoneyPayments();
    CheckGemPayments();
    CheckLanes();
    CheckRunningMoment();
}

void Auditor::Follow(const Ref<IdleGameManager>& newGame) {
    // A game that is not ready is dropped, and Inspect looks again in the next frame.
    game = newGame && newGame->GetInitialiser() && newGame->Globals() ? newGame : nullptr;
    if (!game) return;
    wares = Wares();
    playerLevel = game->Level();
    lastShots.clear();

    game->CurrencyHasChanged.Add(RecordFallsIn(moneyPayments));
    game->HardCurrencyHasChanged.Add(RecordFallsIn(gemPayments));
    // While the game is busy, the last absence's bonus may still be waiting for an advert to end.
    game->OfflineHasEnded.Add([this] { offlineBonusesOnSale = game->Busy() ? offlineBonusesOnSale + 1 : 1; });
    game->OpportunityManager()->OnOfferActivated.Add([this] { ++tally.offersTaken; });
    game->ProductHasProcessed.Add([this](int, double, const Ref<Engine::Object>& lane) {
        lastShots[lane.Cast<Alley>()->AlleyNum()] = GameTime();
        ++tally.shots;
    });
}

std::vector<Auditor::Ware> Auditor::Wares() const {
    using enum IdleUpgrade;
    // CheckMoneyPayments pairs two of these lists by index, so the order must be the same in every
    // frame.
    std::vector<Ware> list;
    for (const auto track :
         {InputRate, Product, ProcessingRate, ProcessingCapacity1, ProcessingCapacity2, OutputRate}) {
        list.push_back({game->GetUpgradeLevel(track, 0, 0), game->GetUpgradeCost(track, 0, 0)});
    }
    for (const auto& [id, world] : game->OrnamentList()) {
        list.push_back({game->GetOrnamentLevel(id, world), game->GetOrnamentUpgradeCost(id, world)});
    }
    return list;
}

void Auditor::CheckMoneyPayments() {
    const std::vector<Ware> before = std::exchange(wares, Wares());
    // A payment is the difference of two balances, so its error grows with them. At a balance of
    // 1e12 this allows 1.001.
    const double rounding = game->Currency() * 1e-12 + 1e-3;
    int levels = 0;
    for (std::size_t i = 0; i < wares.size(); ++i) {
        if (wares[i].level <= before[i].level) continue;
        levels += wares[i].level - before[i].level;
        // The price comes from the frame before, since the current one is already that of the next
        // level.
        EXPECT_THAT(moneyPayments, testing::Contains(testing::DoubleNear(
                                       before[i].price, rounding + before[i].price * 1e-12)));
    }
    EXPECT_EQ(std::ssize(moneyPayments), levels) << "Each level is paid for once";
    tally.levelsBought += levels;
    moneyPayments.clear();
}

void Auditor::CheckGemPayments() {
    int levelsGained = game->Level() - std::exchange(playerLevel, game->Level());
    // Level-ups claim the first payments, and each one left over needs an unsold offline bonus. If
    // the level rises by one and two payments were made, the first must be the level-up cost and
    // the second the bonus's.
    for (const double payment : std::exchange(gemPayments, {})) {
        if (levelsGained-- > 0) {
            EXPECT_EQ(payment, game->LevelUpHardCurrencyCost());
        } else {
            EXPECT_GT(offlineBonusesOnSale--, 0) << "Gems were taken for nothing";
            EXPECT_EQ(payment, game->OfflineHardCurrencyCost());
        }
        gemsSpent += payment;
        ++tally.gemPayments;
    }
}

void Auditor::CheckLanes() {
    if (!game->GetCharacterSetManager()) return;  // The lanes have not opened.
    for (int lane = 0; lane < game->ActiveAlleys(); ++lane) {
        // A lane without a shot so far starts its wait now, at zero.
        const double wait = GameTime() - lastShots.try_emplace(lane, GameTime()).first->second;
        tally.longestLaneWait = std::max(tally.longestLaneWait, wait);
        EXPECT_LT(wait, StallSeconds) << "Lane " << lane << " has stalled";
    }
}

void Auditor::CheckRunningMoment() const {
    if (game->OnlineTime() == 0) return;  // Until the scene is set up, the last run's moment stands.
    // Whatever shows, a kill now would pay no more than a second twice, nor lose more.
    const int behind =
        game->EpochSeconds() - Service<Engine::Preferences>().GetInt("IdleGameManager_OfflineTime");
    // Both moments are in whole seconds, so a save at 1000 may be read at 1001 but not at 1002. A
    // saved moment in the future fails too.
    EXPECT_TRUE(behind == 0 || behind == 1) << "The moment that the game last ran is " << behind << " s old";
}

void Auditor::ReadStoreLedger() {
    const auto text = Platform::ReadLocalFile(Engine::Runtime::Current().DataFolder() + "/store.json");
    if (!text) return;
    const auto ledger = nlohmann::json::parse(*text);
    for (const auto& [product, transaction] : ledger["charges"].get<decltype(lastTransactions)>()) {
        // The ledger names one transaction for each product, and an unchanged one was counted
        // before. Two charges for a product between readings would look like one here, but the
        // total below would give them away.
        if (std::exchange(lastTransactions[product], transaction) == transaction) continue;
        ++chargesByProduct[product];
        ++tally.storeCharges;
    }
    EXPECT_EQ(ledger["count"].get<int>(), tally.storeCharges);
}

}  // namespace Halvix::Bowling
