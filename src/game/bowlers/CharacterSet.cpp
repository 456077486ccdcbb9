/*
 * Describes the crew assets, picks a crew for a lane, and passes the crews to the game manager
 * when the scene starts.
 */
#include "game/bowlers/CharacterSet.h"

#include "game/bowlers/Bowler.h"

namespace Halvix::Bowling {

void CharacterSet::Describe(Engine::Type<CharacterSet>& type) {
    type.Base<EngineAsset>()
        .Field("title", &CharacterSet::title)
        .Field("laneColour", &CharacterSet::laneColour)
        .Field("bowlers", &CharacterSet::bowlers);
}

void CharacterSetManager::Describe(Engine::Type<CharacterSetManager>& type) {
    type.Base<EngineAsset>().Field("characterSets", &CharacterSetManager::characterSets);
}

const CharacterSet& CharacterSetManager::SetOfLane(int lane) const {
    // With 5 crews, lane 7 gets crew 2. An empty list skips the remainder, which would divide by
    // zero.
    return *At(characterSets, characterSets.empty() ? lane : lane % std::ssize(characterSets));
}

void CharacterSetController::Describe(Engine::Type<CharacterSetController>& type) {
    type.Base<IdleGameBehaviour>().Field("charSet", &CharacterSetController::charSet);
}

void CharacterSetController::Init(const Ref<IdleGameManager>& manager) {
    IdleGameBehaviour::Init(manager);
    // Must precede the event, whose listeners read the crews back from the manager.
    manager->SetCharacterSetManager(charSet);
    manager->OnCharacterSetsReady();
}

}  // namespace Halvix::Bowling
