/*
 * Goes depth first through the objects under a root canvas and calls the visitor for each graphic,
 * parents before children. Surroundings are passed down by value, so what one branch changes never
 * reaches its siblings. Canvas, group and masks are read from the parts of each RectTransform and
 * applied in that order.
 */
#include "engine/ui/canvas/CanvasWalk.h"

#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/Masks.h"
#include "engine/ui/graphics/Graphic.h"

namespace Engine {
namespace {

struct Walk {
    void Visit(const Transform& transform, const RectTransform* rect, Surroundings here) const {
        // Only the object's own switch is tested, as an inactive parent has already ended the
        // walk; objects above the root are not looked at.
        if (!transform.GetSceneObject()->ActiveSelf()) return;
        if (!rect) return VisitChildren(transform, here);
        const RectTransform::Parts& parts = rect->parts;
        // A disabled canvas hides its whole subtree, not just its own graphics.
        if (parts.canvas && !EnterCanvas(*parts.canvas, here)) return;
        if (parts.group)
            here.alpha = parts.group->Alpha() * (parts.group->IgnoreParentGroups() ? 1 : here.alpha);

        Graphic* const shape = parts.mask && !parts.graphics.empty() ? parts.graphics.front() : nullptr;
        for (std::size_t i = 0; i < parts.graphics.size(); ++i) {
            if (parts.graphics[i] != shape || parts.mask->showGraphic) visit(*parts.graphics[i], here);
        }
        // Copied before the action turns to Push, so descendants do not inherit it. The rectangle
        // clip goes only into this copy, and so leaves the object's own graphics whole.
        Surroundings inside = here;
        if (parts.rectMask) inside.clip = ClipOf(*parts.rectMask, here.clip);
        if (!shape) return VisitChildren(transform, inside);

        here.stencil.action = Stencil::Action::Push;
        visit(*shape, here);
        // A mask pushed at depth n has its descendants at n + 1 and is popped at n again, so
        // nested masks pair up.
        ++inside.stencil.depth;
        VisitChildren(transform, inside);
        here.stencil.action = Stencil::Action::Pop;
        visit(*shape, here);
    }

    void VisitChildren(const Transform& transform, const Surroundings& inside) const {
        const auto& children = transform.Children();
        for (std::size_t i = 0; i < children.size(); ++i)
            Visit(*children[i], RectTransform::From(children[i]), inside);
    }

    bool EnterCanvas(const Canvas& canvas, Surroundings& here) const {
        here.canvas = &canvas;
        if (&canvas == &root || canvas.OverrideSorting()) {
            // A canvas with its own sorting drops the clip and stencil of the masks around it;
            // only alpha carries on.
            here = {.canvas = &canvas, .sortingOrder = canvas.SortingOrder(), .alpha = here.alpha};
        }
        return canvas.ActiveAndEnabled();
    }

    Rect ClipOf(const RectMask& mask, const std::optional<Rect>& outer) const {
        const Matrix4 toRoot = root.GetTransform()->WorldToLocal() * mask.GetTransform()->LocalToWorld();
        // The clip is an upright rectangle in root space, so a rotated window clips by its bounds
        // there.
        const Area box = Area::Of(mask.Window()).Transformed(toRoot);
        const Rect window = Rect::FromMinMax(box.min, box.max);
        return outer ? window.Intersection(*outer) : window;
    }

    const Canvas& root;
    FunctionRef<void(Graphic&, const Surroundings&)> visit;
};

}  // namespace

void WalkCanvas(const Canvas& root, FunctionRef<void(Graphic&, const Surroundings&)> visit) {
    Walk{root, visit}.Visit(root.GetRectTransform(), &root.GetRectTransform(), {});
}

}  // namespace Engine
