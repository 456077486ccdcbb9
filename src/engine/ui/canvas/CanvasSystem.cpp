/*
 * Keeps the list of canvases and takes them through each frame in two phases. Update fits all
 * canvases, rebuilds marked layouts and then fills meshes, in that order because each step uses
 * the sizes left by the one before. Draw later walks every root canvas that the given draw list
 * should show, drops graphics that would not be seen, and hands the rest over as triangle batches.
 * Both phases use WalkCanvas, so they meet graphics in the same order.
 */
#include "engine/ui/canvas/CanvasSystem.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasWalk.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/layout/Layout.h"

namespace Engine {
namespace {

// A list without a camera takes only overlay canvases. A list with one takes world canvases on a
// layer it sees, and other canvases only if that camera is their own.
bool IsSeenIn(const Canvas& root, const DrawList& list) {
    const Camera* camera = list.GetCamera();
    if (root.IsOverlay()) return !camera;
    if (!camera || !list.Sees(root.GetSceneObject()->Layer())) return false;
    return root.Mode() == CanvasMode::World || root.WorldCamera() == camera;
}

bool IsInView(const Area& extent, const Matrix4& toWorld, const DrawList& list) {
    if (list.GetCamera()) {
        return list.Sees(Bounds::FromMinMax(Vector3(extent.min), Vector3(extent.max)).Transformed(toWorld));
    }
    // Without a camera, world units are compared directly with pixels, from the origin to the size
    // of the view.
    const PixelRect& screen = list.GetView().area;
    return extent.Transformed(toWorld).Overlaps({{}, Vector2(screen.width, screen.height)});
}

void FillMeshes(const Canvas& root) {
    const bool pixelPerfect = root.PixelPerfect();
    WalkCanvas(root, [&](Graphic& graphic, const Surroundings&) {
        // FollowPixels comes first so that whatever it changes is in the mesh filled on the next
        // line, whose result is not needed here.
        if (pixelPerfect) graphic.FollowPixels();
        graphic.CurrentMesh();
    });
}

}  // namespace

CanvasSystem::CanvasSystem(Runtime& runtime) : renderer(runtime.Get<RenderSystem>()) {
    runtime.AddStep(FrameStage::Layout, [this] { Update(); });
    renderer.CameraWillRenderNow.Add([this] { Update(); });
    renderer.Add(*this);
}

CanvasSystem::~CanvasSystem() {
    renderer.Remove(*this);
}

// Gives the number of canvases when this one is not in the list.
int CanvasSystem::IndexOf(const Canvas& canvas) const {
    return static_cast<int>(std::ranges::find(canvases, &canvas) - canvases.begin());
}

void CanvasSystem::Update() {
    // A call made from inside a running update returns at once. The guard keeps an exception from
    // skipping the reset of the flag, which would block all later updates.
    if (std::exchange(updating, true)) return;
    Runtime::Current().Guard([&] {
        // Indexes stay valid if a canvas is added during the loop, where iterators into the vector
        // would not.
        for (std::size_t i = 0; i < canvases.size(); ++i) canvases[i]->Fit();
        Layout::RebuildMarked();
        for (std::size_t i = 0; i < canvases.size(); ++i) {
            if (canvases[i]->IsRootCanvas()) FillMeshes(*canvases[i]);
        }
    });
    updating = false;
}

void CanvasSystem::Draw(DrawList& list) {
    for (const Canvas* canvas : canvases) {
        if (canvas->IsRootCanvas() && IsSeenIn(*canvas, list)) DrawCanvas(*canvas, list);
    }
}

void CanvasSystem::DrawCanvas(const Canvas& root, DrawList& list) {
    const Matrix4& rootToWorld = root.GetTransform()->LocalToWorld();
    const Matrix4 worldToRoot = rootToWorld.Inverse();
    std::optional<int> order;
    WalkCanvas(root, [&](Graphic& graphic, const Surroundings& around) {
        // A graphic that pushes or pops a mask is drawn white, so its own tint, even a transparent
        // one, does not affect the mask's shape.
        const bool shapesMask = around.stencil.action != Stencil::Action::Draw;
        const Colour tint = shapesMask ? Colour::White() : graphic.Tint() * Colour(1, 1, 1, around.alpha);
        const UiMesh& mesh = graphic.CurrentMesh();
        if (tint.a <= 0 || around.alpha <= 0 || graphic.MeshIsClear()) return;
        const Matrix4& toWorld = graphic.GetTransform()->LocalToWorld();
        const Area& extent = graphic.MeshExtent();
        if (!IsInView(extent, toWorld, list)) return;
        if (around.clip && !extent.Transformed(worldToRoot * toWorld).Overlaps(Area::Of(*around.clip)))
            return;

        // A group opens at the first graphic drawn and at each change of sorting order: 0, 0, 5, 0
        // makes three groups. The empty optional makes even order 0 open the first one. Standing
        // after the tests above, this opens no group for a graphic they drop.
        if (std::exchange(order, around.sortingOrder) != around.sortingOrder) {
            list.BeginGroup(around.sortingOrder, rootToWorld.Position(), &root);
        }
        const TriangleBatch whole{.vertices = mesh.vertices,
                                  .indices = mesh.indices,
                                  .transform = toWorld,
                                  .tint = tint,
                                  .material = graphic.MaterialForRendering().Get(),
                                  .texture = graphic.MainTexture().Get(),
                                  .clip = around.clip,
                                  .stencil = around.stencil};
        graphic.Draw(whole, [&](const TriangleBatch& batch) {
            batch.clip ? AddClipped(batch, rootToWorld, worldToRoot, list) : list.Add(batch);
        });
    });
}

// The vertices move into root space and the batch takes the root's transform, so their place in
// the world is unchanged. With translations only, x 5 in a graphic at 30 under a root at 10
// becomes 25, which the root puts at 35 again.
void CanvasSystem::AddClipped(TriangleBatch batch, const Matrix4& rootToWorld, const Matrix4& worldToRoot,
                              DrawList& list) {
    const Matrix4 toRoot = worldToRoot * batch.transform;
    // One buffer serves all clipped batches to save allocations; the next call overwrites it.
    placedVertices.assign(batch.vertices.begin(), batch.vertices.end());
    for (BatchVertex& vertex : placedVertices) vertex.position = toRoot.MultiplyPoint(vertex.position);
    batch.vertices = placedVertices;
    batch.transform = rootToWorld;
    list.Add(batch);
}

}  // namespace Engine
