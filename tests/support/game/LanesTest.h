#pragma once

#include "game/balls/Ball.h"
#include "game/balls/BallReturnController.h"
#include "game/bowlers/Bowler.h"
#include "game/bowlers/CharacterManager.h"
#include "game/lanes/AlleyManager.h"
#include "game/pins/Pin.h"
#include "game/pins/PinRestoreController.h"
#include "game/pins/PinSet.h"
#include "support/game/GameTest.h"

namespace Halvix::Bowling {

/// A test that looks into the lanes of the shipped game. Nothing is offered unless it brings a sheet back.
class LanesTest : public GameTest {
protected:
    struct Shot {
        int lane;
        int pins;
        double pinValue;
    };

    LanesTest() { UseNoOffers(); }

    /// Boots, and from then on fills `shots`.
    void Open();

    static const std::vector<Ref<Alley>>& Lanes();
    template <class T>
    static Ref<T> PartOf(int lane) {
        return At(Lanes(), lane)->GetComponentInChildren<T>();
    }
    static const std::vector<Ref<Pin>>& StandingPins(int lane);
    static float CameraX();

    /// Without paying for it.
    static void Grant(IdleUpgrade track);
    /// Runs until a lane has credited one more shot, and gives that shot.
    Shot NextShot(int lane = 0);

    std::vector<Shot> shots;
};

}  // namespace Halvix::Bowling
