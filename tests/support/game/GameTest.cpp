/*
 * Prepares a saved game and content sheets for tests of the bowling game. The Save methods write
 * straight into the preferences under the game's keys, and the Use methods put CSV text in place
 * of content files. Both are meant to come before Boot, after which Game gives the running
 * manager.
 */
#include "support/game/GameTest.h"

#include "data/save/PreferencesHelper.h"
#include "engine/storage/Preferences.h"
#include "game/GameTypes.h"
#include "idle/IdleTypes.h"
#include "idle/economy/IdleSaveKeys.h"

namespace Halvix::Bowling {

using Engine::Preferences;
using Template::IdleSaveKeys;

GameTest::GameTest() {
    // The game builds on the idle template, so the registry needs the types of both.
    Template::RegisterIdleTypes(Service<Engine::TypeRegistry>());
    RegisterGameTypes(Service<Engine::TypeRegistry>());
    firstScene = "Main";
}

void GameTest::SaveLevel(IdleUpgrade track, int level, int world, int zone) {
    Service<Preferences>().SetInt(IdleSaveKeys().GetUpgradeLevelKey(track, world, zone), level);
}

void GameTest::SavePlayerLevel(int level, int xp) {
    // These keys are spelt out here and not taken from IdleSaveKeys, so they have to stay the same
    // as the ones that the game reads.
    Service<Preferences>().SetInt("IdleGameManager_Level", level);
    Service<Preferences>().SetInt("IdleGameManager_XP", xp);
}

void GameTest::SaveMoney(double amount, int world) {
    // Currency is kept for each world under its own key, while the gems below have a single key.
    PreferencesHelper::SetDouble(IdleSaveKeys().GetCurrencyKey(world), amount);
}

void GameTest::SaveGems(double amount) {
    PreferencesHelper::SetDouble("IdleGameManager_HardCurrency", amount);
}

void GameTest::UseSheet(const std::string& name, const std::string& csv) {
    AddContent("metadata/idle/" + name + ".csv", csv);
}

void GameTest::UseZones(std::initializer_list<std::string> rows) {
    UseModifiers("zones", "Cost", rows);
}

void GameTest::UseWorlds(std::initializer_list<std::string> rows) {
    UseModifiers("worlds", "World,Currency Prefix,Initial Currency", rows);
}

void GameTest::UseModifiers(const std::string& sheet, const std::string& ownColumns,
                            std::initializer_list<std::string> rows) {
    const std::string multipliers =
        "Input Rate,Input Rate Cost,Input Capacity 1 Cost,Input Capacity 2 Cost,Product Value,Product Cost,"
        "Processing Speed,Processing Cost,Processing Cap 1 Cost,Processing Cap 2 Cost,Output Rate,"
        "Output Rate Cost,Output Capacity 1 Cost,Output Capacity 2 Cost,Delivery Rate,Delivery Rate Cost,"
        "Delivery Capacity 1 Cost,Delivery Capacity 2 Cost,";
    // One comma for each multiplier column, 18 in all, which leaves those cells blank. The zone
    // row "3,500" becomes 18 commas and then 3,500, so 3 falls under Unlock Level and 500 under
    // Cost. Counting the commas keeps the rows in line when a column is added.
    const std::string emptyCells(std::ranges::count(multipliers, ','), ',');
    std::string csv = multipliers + "Unlock Level," + ownColumns + "\n";
    for (const std::string& row : rows) csv += emptyCells + row + "\n";
    UseSheet(sheet, csv);
}

void GameTest::UseNoOffers() {
    for (const std::string kind : {"multiplier", "boost", "reward"}) {
        // A header without rows keeps the sheet in place but offers nothing.
        UseSheet(kind + "_opportunities", "Offer Duration,Duration,Lockout,Multiplier,ID,Type\n");
    }
}

Ref<IdleGameManager> GameTest::Game() {
    const auto initialiser = TemplateInitialiser();
    // Null while there is no initialiser, so callers that dereference it, such as Offers, need a
    // booted game.
    return initialiser ? initialiser->GetManager<IdleGameManager>() : nullptr;
}

}  // namespace Halvix::Bowling
