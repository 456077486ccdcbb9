/*
 * Builds lanes side by side from a prefab and moves the right wall out to make room. Init fills in
 * the lanes the player already has; afterwards each unlock or purchase adds one at the end and
 * tells the manager. The size of generatedAlleys serves as the next lane's index and position.
 */
#include "game/lanes/AlleyManager.h"

#include "game/RandomChoice.h"

namespace Halvix::Bowling {

void AlleyManager::Describe(Engine::Type<AlleyManager>& type) {
    type.Base<IdleGameBehaviour>()
        .Field("alleyPrefab", &AlleyManager::alleyPrefab)
        .Field("rightWall", &AlleyManager::rightWall);
}

void AlleyManager::Init(const Ref<IdleGameManager>& manager) {
    IdleGameBehaviour::Init(manager);
    // Just one event is used per mode: zones add lanes in world-alley mode, capacity upgrades
    // elsewhere.
    if (manager->IsWorldAlleyMode()) {
        manager->ZoneHasUnlocked.Add(this, &AlleyManager::OnWorldUnlocked);
    } else {
        manager->UpgradeHasChangedLevel.Add(this, &AlleyManager::OnUpgradeCompleted);
    }
    while (AlleyCount() < ActiveAlleys()) GenerateAlley(AlleyCount(), false);
}

Ref<Alley> AlleyManager::GetNextAlley() const {
    std::vector<Ref<Alley>> quietest;
    for (const Ref<Alley>& alley : generatedAlleys) {
        // A lower count restarts the list and an equal one joins it: counts of 2, 1, 1 leave the
        // last two lanes.
        if (!quietest.empty() && alley->ActiveCharacters() < quietest[0]->ActiveCharacters())
            quietest.clear();
        if (quietest.empty() || alley->ActiveCharacters() == quietest[0]->ActiveCharacters())
            quietest.push_back(alley);
    }
    return RandomChoice(quietest);
}

Ref<Alley> AlleyManager::GenerateAlley(int position, bool showVfx) {
    const Vector3 step = Vector3::Right() * Alley::Spacing;
    // The wall's starting place already fits lane 0; each further lane shifts it by 3.
    if (position > 0) rightWall->SetPosition(rightWall->Position() + step);

    const Ref<Alley> alley = Clone(alleyPrefab, GetTransform());
    alley->GetTransform()->SetLocalPosition(step * static_cast<float>(AlleyCount()));
    // Needs the parent set by Clone, since the lane reads its number from its sibling index.
    alley->Init(idleGameManager);
    generatedAlleys.push_back(alley);
    if (showVfx) alley->SpawnUpgrade();
    return alley;
}

void AlleyManager::OnWorldUnlocked() {
    GenerateAlley(AlleyCount(), true);
    // Raised once the lane is in the list, so listeners can find it there.
    idleGameManager->AlleyWasGenerated();
}

void AlleyManager::OnUpgradeCompleted(IdleUpgrade track, int) {
    if (track == IdleUpgrade::ProcessingCapacity1) OnWorldUnlocked();
}

}  // namespace Halvix::Bowling
