#pragma once

#include "support/game/GameTest.h"

namespace Halvix::Bowling {

/// A play test of the HUD's dialogs and the shop.
class DialogPlayTest : public GameTest {
protected:
    using Choice = Platform::Card::Choice;

    /// No offer comes between the player and the dialogs.
    DialogPlayTest() { UseNoOffers(); }

    /// Waits for the object. On every size of screen it must then be wholly in view, with no raw key,
    /// unfilled placeholder or empty text on it.
    void See(const std::string& pathEnd);
    /// Whether the object has gone, now or within a few seconds.
    bool Goes(const std::string& pathEnd);
    /// Touches one of the store's or an advert's buttons.
    void TouchCard(Choice choice);
    void WatchVideo();
    void PressBack();

    /// Counts what is paid from now on, leaving out what the lanes earn meanwhile.
    void StartCounting();
    double Paid() const { return Game()->Currency() - startingMoney - bowled; }

private:
    double startingMoney = 0;
    double bowled = 0;
};

}  // namespace Halvix::Bowling
