#include "core/utilities/ComponentExtensions.h"

#include "engine/scene/Scenes.h"

namespace Halvix {

using Engine::Component;
using Engine::Ref;

bool ComponentExtensions::HasComponent(const Component& component, const Engine::TypeInfo& type) {
    return static_cast<bool>(component.GetSceneObject()->GetComponent(type));
}

Ref<Component> ComponentExtensions::GetComponentInParent(const Component& component,
                                                         const Engine::TypeInfo& type, bool includeSelf) {
    if (includeSelf) {
        if (auto own = component.GetSceneObject()->GetComponent(type)) return own;
    }
    for (auto ancestor = component.GetTransform()->Parent(); ancestor; ancestor = ancestor->Parent()) {
        const auto& object = ancestor->GetSceneObject();
        if (includeSelf && !object->ActiveInHierarchy()) continue;
        if (auto found = object->GetComponent(type)) return found;
    }
    return nullptr;
}

std::string TransformHelper::GetPathOfNames(const Engine::Transform& transform) {
    const auto& object = transform.GetSceneObject();
    const auto scene = object->GetScene();
    return (scene ? scene->Name() : "") + ":" + object->Path();
}

}  // namespace Halvix
