#pragma once

#include "game/IdleGameBehaviour.h"

namespace Engine {
class Animator;
class MeshRenderer;
class SmoothPath;
class WorldText;
}  // namespace Engine

namespace Halvix::Bowling {

class AlleyVfxController;
class BallReturnController;

/// One lane. It starts the components under it, keeps the queue of bowlers who wait for a ball and the two
/// flags by which they take turns, and shows the economy's events as effects.
class Alley : public IdleGameBehaviour {
public:
    /// From one lane's centre to the next.
    static constexpr float Spacing = 3;

    static void Describe(Engine::Type<Alley>& type);

    void Init(const Ref<IdleGameManager>& manager) override;

    /// Counted from 0.
    int AlleyNum() const { return alleyNum; }
    /// The queue; on to the waiting point; into the bowl area; away.
    const std::vector<Ref<Engine::SmoothPath>>& GetCharacterPaths() const { return characterPaths; }
    /// The spawner's count. It leaves out the lane's first bowler, who skips the queue but is subtracted.
    int ActiveCharacters() const { return activeCharacters; }
    const std::vector<Ref<Bowler>>& WaitingForBallChars() const { return waitingForBallChars; }

    void JoinQueue(const Ref<Bowler>& bowler);
    void LeaveQueue(const Ref<Bowler>& bowler);
    void LeaveAlley() { --activeCharacters; }
    /// Empty when the rack is.
    Ref<Ball> GetBall();
    void PutBallBack(const Ref<Ball>& ball);

    /// Plays the effect of a lane that has just been bought.
    void SpawnUpgrade();

    /// From the start of a bowler's swing until the pins stand again.
    bool occupied = false;
    /// From when a bowler heads for the bowl area until they walk away.
    bool characterInBowlArea = false;

private:
    void ShowStrikeVfx(int count, double value, const Ref<Engine::Object>& reference);
    void ShowReturnVfx(IdleUpgrade track, int level);
    void ShowBoostVfx(IdleGameManager::BoostType type) { SetBoostVfx(type, true); }
    void HideBoostVfx(IdleGameManager::BoostType type) { SetBoostVfx(type, false); }
    void SetBoostVfx(IdleGameManager::BoostType type, bool enable);
    void ShowConfetti();
    void ShowLevelUpVfx() { ShowConfetti(); }

    void RewardStarted(RewardedAd reward);
    void RewardFinished(RewardedAd reward);
    void ShowVip(bool enabled);

    void InitZoneLook();
    void SetAlleyStuff();
    void SetNumberColour(bool enabled);
    void ShowLevelHighlight(int /*previous*/, int current) { SetNumberColour(current == alleyNum); }

    Ref<BallReturnController> ballReturnController;
    std::vector<Ref<Engine::SmoothPath>> characterPaths;
    Ref<AlleyVfxController> alleyVfxController;
    Ref<Engine::WorldText> alleyText;
    std::vector<Ref<Engine::MeshRenderer>> accents;
    Colour grayColour;

    Colour laneColour;
    Ref<Engine::Animator> alleyAnim;
    int alleyNum = 0;
    int activeCharacters = 0;
    bool isVipLane = false;
    std::vector<Ref<Bowler>> waitingForBallChars;
};

}  // namespace Halvix::Bowling
