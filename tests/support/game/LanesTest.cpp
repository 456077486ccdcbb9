/*
 * Watches the lanes of the running game and records the shots that they credit. Open has to come
 * first: it boots the game and subscribes to the event that fills `shots`, on which NextShot
 * waits.
 */
#include "support/game/LanesTest.h"

#include "engine/render/Camera.h"

namespace Halvix::Bowling {

void LanesTest::Open() {
    Boot();
    // The manager exists only once the game has booted, so the subscription follows Boot.
    Game()->ProductHasProcessed.Add([this](int pins, double pinValue, const Ref<Engine::Object>& lane) {
        shots.push_back({lane.Cast<Alley>()->AlleyNum(), pins, pinValue});
    });
}

const std::vector<Ref<Alley>>& LanesTest::Lanes() {
    return Shown("Lanes")->GetComponent<AlleyManager>()->GeneratedAlleys();
}

const std::vector<Ref<Pin>>& LanesTest::StandingPins(int lane) {
    return PartOf<PinRestoreController>(lane)->StandingSet()->Pins();
}

float LanesTest::CameraX() {
    return Engine::Camera::Main()->GetTransform()->Position().x;
}

void LanesTest::Grant(IdleUpgrade track) {
    IdleGameManager& game = *Game();
    // Adds exactly the price first, so any balance will do: with 5 in hand and a price of 30,
    // Upgrade starts from 35.
    game.SetCurrency(game.Currency() + game.GetUpgradeCost(track, game.World(), game.Zone()));
    game.Upgrade(track, game.World(), game.Zone());
}

LanesTest::Shot LanesTest::NextShot(int lane) {
    // Keeps a count and not an iterator, because a new shot can make the vector reallocate. With 3
    // shots recorded, the search starts at index 3 and passes over shots of other lanes.
    const auto before = std::ssize(shots);
    const auto next = [&] {
        return std::ranges::find(shots.begin() + before, shots.end(), lane, &Shot::lane);
    };
    if (!RunUntil([&] { return next() != shots.end(); }, 40))
        throw InvalidOperationError("The lane has stalled");
    return *next();
}

}  // namespace Halvix::Bowling
