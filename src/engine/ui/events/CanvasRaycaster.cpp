/*
 * Finds the graphics under a pointer by walking the root canvas in drawing order and testing each
 * one. Enabled raycasters stand in a shared list, from which the event system calls them in turn
 * with one vector of hits. Each hit carries what IsInFrontOf needs to rank it against hits of
 * other canvases and cameras.
 */
#include "engine/ui/events/CanvasRaycaster.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasSystem.h"
#include "engine/ui/canvas/CanvasWalk.h"
#include "engine/ui/graphics/Graphic.h"

namespace Engine {

bool UiHit::IsInFrontOf(const UiHit& other) const {
    const auto rank = [](const UiHit& hit) {
        // No camera means an overlay, which infinity puts before every camera. Among equals the
        // higher sorting order wins, then the smaller distance, hence the minus, then the later
        // canvas and the later graphic.
        const float layer = hit.camera ? hit.camera->depth : Maths::Infinity;
        return std::tuple(layer, hit.sortingOrder, -hit.distance, hit.canvasIndex, hit.depth);
    };
    return rank(*this) > rank(other);
}

void CanvasRaycaster::Describe(Type<CanvasRaycaster>& type) {
    type.Base<UiBehaviour>();
}

UpdateList<CanvasRaycaster>& CanvasRaycaster::AllEnabled() {
    return Service<UpdateList<CanvasRaycaster>>();
}

void CanvasRaycaster::HandleEnabled() {
    AllEnabled().Add(this);
}

void CanvasRaycaster::HandleDisabled() {
    AllEnabled().Remove(this);
}

// Climbs from canvas to canvas until it meets this object or another raycaster. With A around B
// around C and raycasters on A and C, A covers the graphics of B but not those of C.
bool CanvasRaycaster::Covers(const Canvas& canvas) const {
    if (canvas.GetSceneObject() == GetSceneObject()) return true;
    if (canvas.GetComponent<CanvasRaycaster>()) return false;
    const Canvas* outer = Canvas::Above(canvas.GetTransform()->Parent());
    return outer && Covers(*outer);
}

void CanvasRaycaster::Raycast(const PointerEvent& event, std::vector<UiHit>& hits) {
    const Canvas* canvas = GetRectTransform().parts.canvas;
    if (!canvas) return;
    // The walk starts at the root even if this canvas is nested, because masks, sorting and depth
    // come from above; Covers then drops what belongs to others.
    const Ref<Canvas> root = canvas->RootCanvas();
    UiHit hit{.camera = root->EventCamera(), .canvasIndex = Service<CanvasSystem>().IndexOf(*root)};
    if (!root->IsOverlay()) {
        // A camera that renders into a texture shows nothing at a screen position, so its canvas
        // cannot be hit.
        if (!hit.camera || hit.camera->targetTexture || !hit.camera->PixelArea().Contains(event.position))
            return;
        hit.distance = hit.camera->WorldToViewportPoint(root->GetTransform()->Position()).z;
    }

    const std::size_t first = hits.size();
    const Graphic* previous = nullptr;
    WalkCanvas(*root, [&](const Graphic& graphic, const Surroundings& around) {
        // Counted before any test, so that depth follows the drawing order whichever graphics are
        // skipped.
        ++hit.depth;
        // A mask's graphic is touchable whether it is shown or not, but once only.
        if (around.stencil.action == Stencil::Action::Pop || std::exchange(previous, &graphic) == &graphic)
            return;
        if (!graphic.RaycastTarget() || !graphic.Raycast(event.position, hit.camera)) return;
        if (!Covers(*around.canvas)) return;
        hit.object = graphic.GetSceneObject();
        hit.sortingOrder = around.sortingOrder;
        hits.push_back(hit);
    });
    std::ranges::sort(std::span(hits).subspan(first), &UiHit::IsInFrontOf);
}

}  // namespace Engine
