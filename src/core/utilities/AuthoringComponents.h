#pragma once

#include "engine/maths/Vector4.h"
#include "engine/scene/Component.h"

namespace Halvix {

/// Marks an object for an authoring tool that copies folders. It does nothing at run time.
class DirectoryDuplicator : public Engine::Component {
public:
    static void Describe(Engine::Type<DirectoryDuplicator>& type);

    bool duplicateSelf = false;
};

/// Gives the meshes on and below its object one place in a lightmap, and then removes itself.
class LightmapMerger : public Engine::Component {
public:
    static void Describe(Engine::Type<LightmapMerger>& type);

    void HandleEnabled() override;
    void HandleFirstFrame() override { Engine::Destroy(this); }

private:
    float scaleInLightmap = 1;  ///< For the tool that bakes the lightmap.
    int lightMapIndex = -1;
    Engine::Vector4 lightmapScaleOffset;
};

}  // namespace Halvix
