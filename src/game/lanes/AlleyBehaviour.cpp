/*
 * Stores the game manager and the lane for a component, whose lane number is then read from that
 * lane.
 */
#include "game/lanes/AlleyBehaviour.h"

#include "game/lanes/Alley.h"

namespace Halvix::Bowling {

void AlleyBehaviour::AlleyInit(const Ref<IdleGameManager>& manager, const Ref<Alley>& alley) {
    idleGameManager = manager;
    myAlley = alley;
}

int AlleyBehaviour::LaneNumber() const {
    return myAlley->AlleyNum();
}

}  // namespace Halvix::Bowling
