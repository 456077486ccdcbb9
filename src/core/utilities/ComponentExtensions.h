#pragma once

#include "engine/scene/SceneObject.h"

namespace Halvix::ComponentExtensions {

/// Whether the component's scene object has one of that type.
template <class TComponent>
bool HasComponent(const Engine::Component& component) {
    return static_cast<bool>(component.GetComponent<TComponent>());
}
bool HasComponent(const Engine::Component& component, const Engine::TypeInfo& type);

/// With `includeSelf` this is the engine's search, which passes over inactive ancestors. Without it, every
/// ancestor counts.
Engine::Ref<Engine::Component> GetComponentInParent(const Engine::Component& component,
                                                    const Engine::TypeInfo& type, bool includeSelf);

template <class TComponent>
Engine::Ref<TComponent> GetComponentInParent(const Engine::Component& component, bool includeSelf) {
    return GetComponentInParent(component, Engine::TypeOf<TComponent>(), includeSelf)
        .template As<TComponent>();
}

}  // namespace Halvix::ComponentExtensions

namespace Halvix::TransformHelper {

/// "Scene:Root/Child/Leaf", for diagnostics.
std::string GetPathOfNames(const Engine::Transform& transform);

}  // namespace Halvix::TransformHelper
