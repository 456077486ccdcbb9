#pragma once

#include "engine/particles/Ribbon.h"
#include "engine/render/Renderer.h"
#include "engine/ui/graphics/Graphic.h"

namespace Engine {

/// A trail behind its object in the world, facing the camera. Disabling it clears it.
class TrailRenderer : public Renderer, public Ribbon {
public:
    static void Describe(Type<TrailRenderer>& type);

    void HandleLateFrame() override;
    void HandleDisabled() override;

private:
    void Render(DrawList& list) override;

    Ref<Material> material;
    UiMesh mesh;
};

/// A trail behind its object on a canvas. Disabling it clears it.
class CanvasTrail : public Graphic, public Ribbon {
public:
    static void Describe(Type<CanvasTrail>& type);

    CanvasTrail() { SetRaycastTarget(false); }

    void HandleLateFrame() override;
    void HandleDisabled() override;

private:
    void FillMesh(UiMesh& mesh) override;

    bool showing = false;
};

}  // namespace Engine
