/*
 * Adds the bowling game's own types to the registry it is given, in groups that only keep related
 * types together.
 */
#include "game/GameTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "game/GameIdleTemplateInitialiser.h"
#include "game/GameStore.h"
#include "game/balls/Ball.h"
#include "game/balls/BallReturnController.h"
#include "game/balls/ShotController.h"
#include "game/bowlers/Bowler.h"
#include "game/bowlers/CharacterManager.h"
#include "game/bowlers/CharacterSet.h"
#include "game/debug/DebugComponents.h"
#include "game/lanes/AlleyManager.h"
#include "game/lanes/CameraController.h"
#include "game/pins/Pin.h"
#include "game/pins/PinRestoreController.h"
#include "game/pins/PinSet.h"
#include "game/presentation/AlleyVfxController.h"
#include "game/presentation/RewardManager.h"
#include "game/presentation/ShotTexts.h"
#include "game/zones/ZoneUi.h"

namespace Halvix::Bowling {

// The types are template arguments, so a new one needs its header included above as well as its
// name in one of these calls. IdleGameBehaviour, the base class for the scene's components, is not
// itself among them.
void RegisterGameTypes(Engine::TypeRegistry& types) {
    // IdleGameManager and GameStoreAsset each have a static Describe, which gives their base and
    // the debug options or fields they offer by name.
    types.Add<GameIdleTemplateInitialiser, IdleGameManager, GameStoreAsset, GameStoreManager>();
    types.Add<Alley, AlleyManager, CameraController>();
    types.Add<Bowler, OnBowlEnd, OnCelebrationEnd, CharacterManager, CharacterSet, CharacterSetManager,
              CharacterSetController>();
    types.Add<Ball, BallReturnController, ShotController, ShotPath>();
    types.Add<Pin, PinSet, PinRestoreController, RestoreBlob>();
    types.Add<AlleyVfxController, LaneHaptic, TvTextController, PopupTextController, GameUiManager,
              RewardButton, RewardManager>();
    types.Add<AlleyUiController, AlleyUnlockManager, PrefabFiller>();
    types.Add<DebugObject, TapManager, ShotValueCalculator>();
}

}  // namespace Halvix::Bowling
