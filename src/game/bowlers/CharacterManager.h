#pragma once

#include "game/lanes/AlleyBehaviour.h"

namespace Halvix::Bowling {

class CharacterSet;

/// Spawns one lane's bowlers, at the pace of the InputRate track, while the lane has room for them.
class CharacterManager : public AlleyBehaviour {
public:
    /// What a VIP's shot is multiplied by.
    static constexpr int VipMultiplier = 10;

    static void Describe(Engine::Type<CharacterManager>& type);

    void AlleyInit(const Ref<IdleGameManager>& manager, const Ref<Alley>& alley) override;
    void HandleFrame() override;

    const std::vector<Ref<Bowler>>& ActiveCharacters() const { return activeCharacters; }
    /// One on the fast track starts near the rack and skips the queue.
    void SpawnCharacter(bool fastTrack);

private:
    float CharacterSpawnTime() const;
    float BaseMoveSpeed() const { return static_cast<float>(idleGameManager->ProcessingRateMultiplier()); }

    void SetupCharacters();
    void UseOwnCrew();
    void RemoveCharacter(const Ref<Bowler>& bowler) { std::erase(activeCharacters, bowler); }
    void UpgradeCompleted(IdleUpgrade track, int level);
    void OnSpeedBoostStarted(double multiplier);
    void OnSpeedBoostEnded();
    void RewardStarted(RewardedAd reward);
    void RewardFinished(RewardedAd reward);

    Ref<CharacterSet> vipCharacters;

    std::vector<Ref<Bowler>> alleyCharacters;
    std::vector<Ref<Bowler>> activeCharacters;
    float timeToNextSpawn = 0;
    bool firstCharacter = true;
    bool initialCharacterSpawned = false;
    bool isVipActive = false;
    bool speedBoostActive = false;
};

}  // namespace Halvix::Bowling
