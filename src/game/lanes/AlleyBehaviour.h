#pragma once

#include "game/IdleGameBehaviour.h"

namespace Halvix::Bowling {

class Alley;

/// A component that belongs to one lane, which starts it.
class AlleyBehaviour : public IdleGameBehaviour {
public:
    virtual void AlleyInit(const Ref<IdleGameManager>& manager, const Ref<Alley>& alley);

    const Ref<Alley>& MyAlley() const { return myAlley; }

protected:
    int LaneNumber() const;

    Ref<Alley> myAlley;
};

}  // namespace Halvix::Bowling
