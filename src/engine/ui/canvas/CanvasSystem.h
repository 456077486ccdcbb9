#pragma once

#include <vector>

#include "engine/object/Runtime.h"
#include "engine/render/Renderer.h"
#include "engine/render/TriangleBatch.h"

namespace Engine {

class Canvas;
class Graphic;
class RenderSystem;
struct Surroundings;

/// Lays out and draws every enabled canvas; a runtime service. Graphics go to the renderer in order, which
/// draws neighbours together as long as they share the sprite atlas, the glyph atlas and their masks.
class CanvasSystem final : private Drawable {
public:
    explicit CanvasSystem(Runtime& runtime);
    ~CanvasSystem();

    void Add(Canvas& canvas) { canvases.push_back(&canvas); }
    void Remove(Canvas& canvas) { std::erase(canvases, &canvas); }
    /// Among canvases of one sorting order, a higher index is in front.
    int IndexOf(const Canvas& canvas) const;

    /// Fits the root canvases, rebuilds the marked layouts, and fills the dirty meshes.
    void Update();

private:
    void Draw(DrawList& list) override;
    void DrawOverlay(DrawList& list) override { Draw(list); }
    void DrawCanvas(const Canvas& root, DrawList& list);
    /// Moves a batch into its root canvas's space, where the clip is.
    void AddClipped(TriangleBatch batch, const Matrix4& rootToWorld, const Matrix4& worldToRoot,
                    DrawList& list);

    RenderSystem& renderer;
    std::vector<Canvas*> canvases;
    std::vector<BatchVertex> placedVertices;
    bool updating = false;
};

}  // namespace Engine
