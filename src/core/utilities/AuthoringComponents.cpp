#include "core/utilities/AuthoringComponents.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace Halvix {

void DirectoryDuplicator::Describe(Engine::Type<DirectoryDuplicator>& type) {
    type.Base<Component>().Field("duplicateSelf", &DirectoryDuplicator::duplicateSelf);
}

void LightmapMerger::Describe(Engine::Type<LightmapMerger>& type) {
    type.Base<Component>()
        .Field("scaleInLightmap", &LightmapMerger::scaleInLightmap)
        .Field("lightMapIndex", &LightmapMerger::lightMapIndex)
        .Field("lightmapScaleOffset", &LightmapMerger::lightmapScaleOffset);
}

void LightmapMerger::HandleEnabled() {
    if (lightMapIndex == -1) return;
    for (const auto& renderer : GetComponentsInChildren<Engine::MeshRenderer>()) {
        renderer->lightmapIndex = lightMapIndex;
        renderer->lightmapScaleOffset = lightmapScaleOffset;
    }
}

}  // namespace Halvix
