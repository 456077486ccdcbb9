/*
 * Ties components to the RenderSystem for as long as they are enabled, and lets a renderer draw
 * only for views that see its layer.
 */
#include "engine/render/Renderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

void Renderer::Describe(Type<Renderer>& type) {
    type.Base<Component>().Field("sortingOrder", &Renderer::sortingOrder);
}

void Renderer::HandleEnabled() {
    Service<RenderSystem>().Add(*this);
}

void Renderer::HandleDisabled() {
    Service<RenderSystem>().Remove(*this);
}

void Renderer::Draw(DrawList& list) {
    if (list.Sees(GetSceneObject()->Layer())) Render(list);
}

void SortingGroup::Describe(Type<SortingGroup>& type) {
    type.Base<Component>().Field("sortingOrder", &SortingGroup::sortingOrder);
}

void SortingGroup::HandleEnabled() {
    // A DrawList holds a span over this vector while it gathers, so groups must not come or go
    // during a draw.
    Service<RenderSystem>().sortingGroups.push_back(this);
}

void SortingGroup::HandleDisabled() {
    std::erase(Service<RenderSystem>().sortingGroups, this);
}

}  // namespace Engine
