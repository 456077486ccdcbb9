#pragma once

#include "game/lanes/Alley.h"

namespace Halvix::Bowling {

/// Makes the lanes: those that the player has at the start, and one more for each that is bought. They must
/// be its object's only children, since a lane's number is its sibling index.
class AlleyManager : public IdleGameBehaviour {
public:
    static void Describe(Engine::Type<AlleyManager>& type);

    void Init(const Ref<IdleGameManager>& manager) override;

    int ActiveAlleys() const { return idleGameManager->ActiveAlleys(); }
    const std::vector<Ref<Alley>>& GeneratedAlleys() const { return generatedAlleys; }
    /// One of the lanes with the fewest bowlers, at random.
    Ref<Alley> GetNextAlley() const;

private:
    int AlleyCount() const { return static_cast<int>(generatedAlleys.size()); }
    Ref<Alley> GenerateAlley(int position, bool showVfx);
    void OnWorldUnlocked();
    void OnUpgradeCompleted(IdleUpgrade track, int level);

    Ref<Alley> alleyPrefab;
    Ref<Transform> rightWall;
    std::vector<Ref<Alley>> generatedAlleys;
};

}  // namespace Halvix::Bowling
