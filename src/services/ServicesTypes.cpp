/*
 * Adds the touch and camera classes and the timeline's playable assets to the type registry it is
 * given. It keeps no state, so another such type joins this call by being listed here.
 */
#include "services/ServicesTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "services/camera/SphericalCameraControl.h"
#include "services/timeline/SceneClips.h"
#include "services/timeline/ScreenClips.h"
#include "services/touch/TouchableObject.h"

namespace Halvix {

void RegisterServicesTypes(Engine::TypeRegistry& types) {
    types.Add<TouchableObject, SphericalCameraControl>();
    types.Add<AnimatorEnablePlayableAsset, SetAnimatorStatePlayableAsset, DestroyObjectsPlayableAsset,
              LegacyAnimationPlayableAsset, NotificationTriggerPlayableAsset, FadeToBlackPlayableAsset,
              FadeTypewritePlayableAsset, CutsceneBarsPlayableAsset>();
}

}  // namespace Halvix
