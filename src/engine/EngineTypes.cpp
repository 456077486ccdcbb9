/*
 * Gathers the registration of the engine's own types into one call, adding a few directly and
 * leaving the rest to a function for each area.
 */
#include "engine/EngineTypes.h"

#include "engine/animation/AnimationTypes.h"
#include "engine/audio/AudioSystem.h"
#include "engine/content/AssetBundle.h"
#include "engine/particles/ParticleTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/Transform.h"
#include "engine/text/TextTypes.h"
#include "engine/timeline/TimelinePlayer.h"
#include "engine/ui/UiTypes.h"
#include "engine/video/VideoPlayer.h"

namespace Engine {

// A new area's types are registered by this call only if its own function is added to the list.
void RegisterEngineTypes(TypeRegistry& types) {
    types.Add<Transform, AssetBundleManifest, Timeline, TimelinePlayer>();
    RegisterAnimationTypes(types);
    RegisterAudioTypes(types);
    RegisterParticleTypes(types);
    RegisterPhysicsTypes(types);
    RegisterRenderTypes(types);
    RegisterTextTypes(types);
    RegisterUiTypes(types);
    RegisterVideoTypes(types);
}

}  // namespace Engine
