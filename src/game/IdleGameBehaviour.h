#pragma once

#include "game/IdleGameManager.h"

namespace Halvix::Bowling {

/// A component of the game's scene. The game manager starts it, in the order of the scene, once that has
/// loaded; its per-frame hooks can run before then.
class IdleGameBehaviour : public EngineBehaviour {
public:
    virtual void Init(const Ref<IdleGameManager>& manager) { idleGameManager = manager; }

protected:
    Ref<IdleGameManager> idleGameManager;
};

}  // namespace Halvix::Bowling
