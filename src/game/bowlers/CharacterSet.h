#pragma once

#include "core/objects/EngineAsset.h"
#include "game/IdleGameBehaviour.h"

namespace Halvix::Bowling {

/// A crew: the bowlers that one lane spawns.
class CharacterSet : public EngineAsset {
public:
    static void Describe(Engine::Type<CharacterSet>& type);

    std::string title;
    Colour laneColour;
    std::vector<Ref<Bowler>> bowlers;
};

/// The crews, in the order of the lanes.
class CharacterSetManager : public EngineAsset {
public:
    static void Describe(Engine::Type<CharacterSetManager>& type);

    /// With more lanes than crews, the crews repeat.
    const CharacterSet& SetOfLane(int lane) const;

    std::vector<Ref<CharacterSet>> characterSets;
};

/// Hands the scene's crews to the game manager.
class CharacterSetController : public IdleGameBehaviour {
public:
    static void Describe(Engine::Type<CharacterSetController>& type);

    void Init(const Ref<IdleGameManager>& manager) override;

private:
    Ref<CharacterSetManager> charSet;
};

}  // namespace Halvix::Bowling
