/*
 * Works out which screen rectangle an image fully covers, and reports none as soon as one of its
 * opacity or activity checks fails. The list of canvas groups is kept between queries, but their
 * alphas are read afresh for each one.
 */
#include "ui/manager/panels/Occluder.h"

#include "core/maths/RectExtensions.h"
#include "engine/render/Material.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Graphic.h"
#include "ui/manager/screen/RectTransformExtensions.h"

namespace Halvix {

void Occluder::Describe(Engine::Type<Occluder>& type) {
    type.Base<UiBehaviour>()
        .Field("image", &Occluder::image)
        .Field("imageAlphaShaderProperty", &Occluder::imageAlphaShaderProperty);
}

void Occluder::Merge(std::optional<Rect>& total, const std::optional<Rect>& area) {
    // The first area is taken by itself, since a union with a made-up empty rectangle could
    // stretch it.
    if (area) total = total ? RectExtensions::Union(*total, *area) : RectExtensions::NonInverted(*area);
}

float Occluder::Alpha() const {
    // Alphas multiply, so two groups at 0.5 give 0.25, and no groups at all give 1.
    float alpha = 1;
    for (const Ref<Engine::CanvasGroup>& group : canvasGroupList) {
        if (group) alpha *= group->Alpha();
    }
    return alpha;
}

std::optional<Rect> Occluder::GetOccludedArea() const {
    if (Alpha() != 1 || !image || !image->ActiveAndEnabled()) return std::nullopt;
    const Ref<Engine::Canvas> canvas = image->GetCanvas();
    if (!canvas || !canvas->ActiveAndEnabled()) return std::nullopt;
    // The material is asked only when a property is named.
    if (!imageAlphaShaderProperty.empty() && image->GetMaterial()->GetFloat(imageAlphaShaderProperty) != 1)
        return std::nullopt;
    return RectTransformExtensions::GetScreenRectangle(image->GetRectTransform(), canvas);
}

void Occluder::HandleCanvasGroupChanged() {
    canvasGroupList = GetSceneObject()->GetComponentsInParent<Engine::CanvasGroup>(Engine::Search::All);
}

}  // namespace Halvix
