#pragma once

#include <initializer_list>

#include "game/IdleGameManager.h"
#include "idle/opportunities/IdleTemplateOpportunityManager.h"
#include "support/template/TemplateTest.h"

namespace Halvix::Bowling {

/// A test of the shipped game, without a window. Give it a saved game and sheets of its own if it needs them,
/// and then Boot. TemplateTest has what a player does: Touch, FinishAdvert, GoAway, Reboot and the rest.
class GameTest : public Template::TemplateTest {
protected:
    /// The tracks that change the lanes.
    static constexpr IdleUpgrade Tracks[] = {
        IdleUpgrade::InputRate,           IdleUpgrade::Product,
        IdleUpgrade::ProcessingRate,      IdleUpgrade::ProcessingCapacity1,
        IdleUpgrade::ProcessingCapacity2, IdleUpgrade::OutputRate};
    /// Stands for a track's last level.
    static constexpr int TopLevel = 1'000'000;

    GameTest();

    /// Levels count from 0.
    static void SaveLevel(IdleUpgrade track, int level, int world = 0, int zone = 0);
    static void SaveLanes(int count) { SaveLevel(IdleUpgrade::ProcessingCapacity1, count - 1); }
    static void SavePlayerLevel(int level, int xp = 0);
    static void SaveMoney(double amount, int world = 0);
    static void SaveGems(double amount);

    /// Replaces or adds the sheet with that file name, such as "boost_opportunities".
    void UseSheet(const std::string& name, const std::string& csv);
    /// Each row is "unlock level,cost". The zones change no rate or price.
    void UseZones(std::initializer_list<std::string> rows);
    /// Each row is "unlock level,world,currency prefix,initial currency".
    void UseWorlds(std::initializer_list<std::string> rows);
    /// Empties the three sheets of opportunities. UseSheet can then bring one back.
    void UseNoOffers();

    static Ref<IdleGameManager> Game();
    static Ref<Template::IdleTemplateOpportunityManager> Offers() { return Game()->OpportunityManager(); }

private:
    void UseModifiers(const std::string& sheet, const std::string& ownColumns,
                      std::initializer_list<std::string> rows);
};

}  // namespace Halvix::Bowling
