/*
 * Runs one lane: it numbers itself, starts its child components, keeps the ball queue and turns
 * manager events into animations and effects. Bowlers enter through JoinQueue, move up as others
 * call LeaveQueue, and stop counting at LeaveAlley. The manager's events go to every lane, so
 * several handlers first check whether the event concerns this one. A VIP reward empties the queue
 * and resets the count that the spawner reads.
 */
#include "game/lanes/Alley.h"

#include <ranges>

#include "engine/animation/Animator.h"
#include "engine/animation/SmoothPath.h"
#include "engine/render/MeshRenderer.h"
#include "engine/text/widgets/WorldText.h"
#include "game/CoroutineExtensions.h"
#include "game/balls/BallReturnController.h"
#include "game/bowlers/Bowler.h"
#include "game/bowlers/CharacterSet.h"
#include "game/pins/PinSet.h"
#include "game/presentation/AlleyVfxController.h"

namespace Halvix::Bowling {

void Alley::Describe(Engine::Type<Alley>& type) {
    type.Base<IdleGameBehaviour>()
        .Field("ballReturnController", &Alley::ballReturnController)
        .Field("characterPaths", &Alley::characterPaths)
        .Field("alleyVfxController", &Alley::alleyVfxController)
        .Field("alleyText", &Alley::alleyText)
        .Field("accents", &Alley::accents)
        .Field("grayColour", &Alley::grayColour);
}

void Alley::Init(const Ref<IdleGameManager>& manager) {
    IdleGameBehaviour::Init(manager);
    // Has to be set before the children start, because they ask for it through LaneNumber(). The
    // sign shows it from 1, so lane 0 reads "1".
    alleyNum = GetTransform()->SiblingIndex();
    alleyText->SetText(std::to_string(alleyNum + 1));
    alleyAnim = GetComponent<Engine::Animator>();
    // The children subscribe to the manager's events here, ahead of the lane's own subscriptions
    // below.
    for (const Ref<AlleyBehaviour>& behaviour : GetComponentsInChildren<AlleyBehaviour>()) {
        behaviour->AlleyInit(manager, this);
    }

    manager->ProductHasProcessed.Add(this, &Alley::ShowStrikeVfx);
    manager->UpgradeHasChangedLevel.Add(this, &Alley::ShowReturnVfx);
    manager->BoostHasStarted.Add(this, &Alley::ShowBoostVfx);
    manager->BoostHasEnded.Add(this, &Alley::HideBoostVfx);
    manager->MultiplierHasStarted.Add(this, &Alley::ShowConfetti);
    manager->PlayerHasLevelledUp.Add(this, &Alley::ShowLevelUpVfx);
    manager->BowlingRewardHasStarted.Add(this, &Alley::RewardStarted);
    manager->BowlingRewardHasFinished.Add(this, &Alley::RewardFinished);
    if (manager->IsWorldAlleyMode()) InitZoneLook();
}

void Alley::JoinQueue(const Ref<Bowler>& bowler) {
    // The size before the push is the new bowler's place, so the first in line gets 0.
    bowler->queuePosition = static_cast<int>(waitingForBallChars.size());
    waitingForBallChars.push_back(bowler);
    // LeaveQueue does not undo this; a bowler who has left the queue still counts until
    // LeaveAlley.
    ++activeCharacters;
}

void Alley::LeaveQueue(const Ref<Bowler>& bowler) {
    std::erase(waitingForBallChars, bowler);
    int position = 0;
    // Closes the gap: when place 1 of 0, 1, 2 leaves, the bowler at 2 becomes 1.
    for (const Ref<Bowler>& waiting : waitingForBallChars) waiting->queuePosition = position++;
}

Ref<Ball> Alley::GetBall() {
    return ballReturnController->GetBall();
}

void Alley::PutBallBack(const Ref<Ball>& ball) {
    ballReturnController->MakeBallAvailable(ball, alleyNum);
}

void Alley::SpawnUpgrade() {
    alleyAnim->SetTrigger("Spawn");
}

void Alley::ShowStrikeVfx(int count, double, const Ref<Engine::Object>& reference) {
    // Other lanes' shots arrive here as well, so the reference must be this lane and the count a
    // full rack.
    if (reference == Ref(this) && count == StrikePins) alleyVfxController->PlayStrikeVfx();
}

void Alley::ShowReturnVfx(IdleUpgrade track, int) {
    // In world-alley mode only the current zone's lane reacts; otherwise all lanes do.
    if (idleGameManager->IsWorldAlleyMode() && idleGameManager->Zone() != alleyNum) return;
    if (track == IdleUpgrade::Product) alleyAnim->SetTrigger("PinValue");
    if (track == IdleUpgrade::OutputRate) alleyAnim->SetTrigger("BallReturnUpgrade");
}

void Alley::SetBoostVfx(IdleGameManager::BoostType type, bool enable) {
    switch (type) {
        case IdleGameManager::BoostType::XP: return alleyVfxController->PlayBarsVfx(enable);
        case IdleGameManager::BoostType::Income: return alleyVfxController->PlayMoneyVfx(enable);
        case IdleGameManager::BoostType::Speed: return alleyVfxController->PlayLightsVfx(enable);
    }
}

void Alley::ShowConfetti() {
    constexpr float seconds = 4;
    alleyAnim->SetBool("confetti", true);
    // The callback holds its own reference to the animator and needs nothing else from the lane.
    BeginRoutine(ActAfterDelay([animator = alleyAnim] { animator->SetBool("confetti", false); }, seconds));
}

void Alley::RewardStarted(RewardedAd reward) {
    if (reward == RewardedAd::Vip) ShowVip(true);
}

void Alley::RewardFinished(RewardedAd reward) {
    if (reward == RewardedAd::Vip) ShowVip(false);
}

void Alley::ShowVip(bool enabled) {
    if (enabled && alleyNum == idleGameManager->VipLane()) {
        // Lets the end of the reward find this lane even if VipLane() has changed by then.
        isVipLane = true;
        // Emptied before the loop, so that a LeaveQueue call made while a bowler dies cannot alter
        // the list being walked. The last in line goes first.
        const std::vector<Ref<Bowler>> waiting = std::exchange(waitingForBallChars, {});
        for (const Ref<Bowler>& bowler : waiting | std::views::reverse) bowler->Die();
        // Comes after the loop, so it overrides any change of the count during it and the spawner
        // sees room.
        activeCharacters = 0;
        alleyVfxController->PlayStarsVfx(true);
    } else if (!enabled && isVipLane) {
        alleyVfxController->PlayStarsVfx(false);
    }
}

void Alley::InitZoneLook() {
    idleGameManager->ZoneHasChanged.Add(this, &Alley::ShowLevelHighlight);
    idleGameManager->OnCharacterSetsReady.Add(this, &Alley::SetAlleyStuff);
    // Covers crews that arrived before this lane subscribed. It precedes the number's colour,
    // which uses the laneColour set there.
    if (idleGameManager->GetCharacterSetManager()) SetAlleyStuff();
    SetNumberColour(alleyNum == idleGameManager->Zone());
}

void Alley::SetAlleyStuff() {
    laneColour = idleGameManager->GetCharacterSetManager()->SetOfLane(alleyNum).laneColour;
    for (const Ref<Engine::MeshRenderer>& accent : accents) accent->colour = laneColour;
    // Only the number is half transparent; the accents took the colour above with its own alpha.
    laneColour.a = 0.5f;
    if (alleyNum == 0) SetNumberColour(true);
}

void Alley::SetNumberColour(bool enabled) {
    alleyText->SetColour(enabled ? laneColour : grayColour);
}

}  // namespace Halvix::Bowling
