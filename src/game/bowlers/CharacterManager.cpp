/*
 * Turns a countdown into bowlers for one lane and keeps those on the lane in step with the
 * economy. HandleFrame runs the timer down and calls SpawnCharacter, which clones from
 * alleyCharacters, the pool that holds the lane's own crew or, during a VIP reward, the VIP one.
 * Clones go into activeCharacters, through which later upgrades and boosts reach bowlers already
 * walking. AlleyInit must run first, since the other methods read the manager and lane it stores.
 */
#include "game/bowlers/CharacterManager.h"

#include "engine/object/Time.h"
#include "game/CoroutineExtensions.h"
#include "game/RandomChoice.h"
#include "game/bowlers/Bowler.h"
#include "game/bowlers/CharacterSet.h"
#include "game/lanes/Alley.h"

namespace Halvix::Bowling {

namespace {

constexpr float initialSpawnTime = 0.5f;
/// For a bowler who arrives during a speed boost, whatever the boost's own factor.
constexpr float lateBoostFactor = 2;

}  // namespace

void CharacterManager::Describe(Engine::Type<CharacterManager>& type) {
    type.Base<AlleyBehaviour>().Field("vipCharacters", &CharacterManager::vipCharacters);
}

void CharacterManager::AlleyInit(const Ref<IdleGameManager>& manager, const Ref<Alley>& alley) {
    AlleyBehaviour::AlleyInit(manager, alley);
    // The event reaches the managers of other lanes too; erasing a bowler that is not in the list
    // changes nothing.
    manager->CharacterWasDestroyed.Add(this, &CharacterManager::RemoveCharacter);
    manager->UpgradeHasChangedLevel.Add(this, &CharacterManager::UpgradeCompleted);
    manager->SpeedBoostHasStarted.Add(this, &CharacterManager::OnSpeedBoostStarted);
    manager->SpeedBoostHasEnded.Add(this, &CharacterManager::OnSpeedBoostEnded);
    manager->BowlingRewardHasStarted.Add(this, &CharacterManager::RewardStarted);
    manager->BowlingRewardHasFinished.Add(this, &CharacterManager::RewardFinished);
    // The crews may be handed over before or after this lane starts, so it either reads them now
    // or waits for the event.
    if (manager->GetCharacterSetManager()) {
        SetupCharacters();
    } else {
        manager->OnCharacterSetsReady.Add(this, &CharacterManager::SetupCharacters);
    }
    // The first wait is between 0.5 and 1.5 seconds, so lanes started together need not spawn
    // together.
    timeToNextSpawn = Service<Engine::Random>().Range(initialSpawnTime, 3 * initialSpawnTime);
}

void CharacterManager::HandleFrame() {
    timeToNextSpawn -= Service<Engine::Time>().DeltaTime();
    // The timer keeps falling while two or more bowlers are counted, so a replacement comes on the
    // first frame with room.
    if (timeToNextSpawn > 0 || myAlley->ActiveCharacters() > 1) return;
    // The exchange returns the old flag, so only the first timed spawn takes the fast track.
    SpawnCharacter(!std::exchange(initialCharacterSpawned, true));
    timeToNextSpawn = CharacterSpawnTime();
}

void CharacterManager::SpawnCharacter(bool fastTrack) {
    // Separate from initialCharacterSpawned, because a VIP spawn can also be the lane's first.
    const bool first = std::exchange(firstCharacter, false);
    const Ref<Bowler> bowler = Clone(first ? At(alleyCharacters, 0) : RandomChoice(alleyCharacters));
    bowler->AlleyInit(idleGameManager, myAlley);
    bowler->movePaths = myAlley->GetCharacterPaths();
    bowler->SetMoveSpeed(BaseMoveSpeed());
    // The start event has passed for this bowler and its factor was not kept, only the flag.
    bowler->speedMultiplier = speedBoostActive ? lateBoostFactor : 1;
    activeCharacters.push_back(bowler);
    idleGameManager->CharacterWasAssigned(bowler);
    bowler->Play(fastTrack, isVipActive ? VipMultiplier : 1);
}

float CharacterManager::CharacterSpawnTime() const {
    // A cycle of 6 at an input rate of 2 gives a bowler every 3 seconds.
    return idleGameManager->CycleTime() / idleGameManager->LaneInputRate(LaneNumber());
}

void CharacterManager::SetupCharacters() {
    if (myAlley->ActiveCharacters() <= 0) UseOwnCrew();
}

void CharacterManager::UseOwnCrew() {
    alleyCharacters = idleGameManager->GetCharacterSetManager()->SetOfLane(LaneNumber()).bowlers;
}

void CharacterManager::UpgradeCompleted(IdleUpgrade track, int) {
    if (track == IdleUpgrade::InputRate)
        timeToNextSpawn = std::min(timeToNextSpawn, CharacterSpawnTime() * 0.5f);
    if (track != IdleUpgrade::ProcessingRate) return;
    for (const Ref<Bowler>& bowler : activeCharacters) bowler->SetMoveSpeed(BaseMoveSpeed());
}

void CharacterManager::OnSpeedBoostStarted(double multiplier) {
    for (const Ref<Bowler>& bowler : activeCharacters)
        bowler->speedMultiplier = static_cast<float>(multiplier);
    speedBoostActive = true;
}

void CharacterManager::OnSpeedBoostEnded() {
    for (const Ref<Bowler>& bowler : activeCharacters) bowler->speedMultiplier = 1;
    speedBoostActive = false;
}

void CharacterManager::RewardStarted(RewardedAd reward) {
    if (reward != RewardedAd::Vip || LaneNumber() != idleGameManager->VipLane()) return;
    isVipActive = true;
    // Timed spawns draw from this pool too, and get the VIP multiplier, until RewardFinished
    // restores the crew.
    alleyCharacters = vipCharacters->bowlers;
    // Not now, because the lane has yet to clear its queue.
    BeginRoutine(ActNextUpdate(Bind(this, [this] { SpawnCharacter(false); })));
}

void CharacterManager::RewardFinished(RewardedAd reward) {
    // The old flag singles out the lane that had the VIP; other lanes keep their pool as it is.
    if (reward == RewardedAd::Vip && std::exchange(isVipActive, false)) UseOwnCrew();
}

}  // namespace Halvix::Bowling
