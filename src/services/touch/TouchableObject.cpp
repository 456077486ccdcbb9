/*
 * Keeps the link between a touchable object and its colliders, which the touch manager queries to
 * find out whom a ray has hit. Colliders are linked one at a time or gathered from the tree, and
 * the hits found are collected in TouchedObjectsInfo.
 */
#include "services/touch/TouchableObject.h"

#include <algorithm>

#include "engine/physics/Collider.h"

namespace Halvix {

using Engine::Collider;

// The time of the last interaction is not described, as it is state of the running game and not a
// setting.
void TouchableObject::Describe(Engine::Type<TouchableObject>& type) {
    type.Base<EngineBehaviour>()
        .Field("linkedBehaviour", &TouchableObject::linkedBehaviour)
        .Field("touchLayerMask", &TouchableObject::touchLayerMask)
        .Field("colliders", &TouchableObject::colliders)
        .Field("validTouchPhase", &TouchableObject::validTouchPhase)
        .Field("requiresDoubleTap", &TouchableObject::requiresDoubleTap)
        .Field("doesNotRequireSingleTapAndLift", &TouchableObject::doesNotRequireSingleTapAndLift)
        .Field("touchMode", &TouchableObject::touchMode)
        .Field("pressureTouchPhase", &TouchableObject::pressureTouchPhase)
        .Field("castEventToParentClass", &TouchableObject::castEventToParentClass)
        .Field("parentClassName", &TouchableObject::parentClassName);
}

// A null collider never counts as linked, even if the list holds a null entry.
bool TouchableObject::IsLinkedToCollider(const Ref<Collider>& collider) const {
    return collider && std::find(colliders.begin(), colliders.end(), collider) != colliders.end();
}

void TouchableObject::AddColliderLink(const Ref<Collider>& collider) {
    if (!IsLinkedToCollider(collider)) colliders.push_back(collider);
}

void TouchableObject::CacheAllChildColliders() {
    colliders = GetComponentsInChildren<Collider>(Engine::Search::All);
    // Drops colliders whose nearest touchable object is another one. If a door has a handle with
    // its own TouchableObject, the handle's collider stays with the handle.
    std::erase_if(colliders, [this](const Ref<Collider>& collider) {
        return collider->GetComponentInParent<TouchableObject>(Engine::Search::All) != this;
    });
}

void TouchableObject::EnableColliders(bool enable) {
    for (const Ref<Collider>& collider : colliders) {
        // Entries can be null, and those are passed over.
        if (collider) collider->SetEnabled(enable);
    }
}

void TouchedObjectsInfo::AddTouchedTouchableObject(const Ref<TouchableObject>& touchableObject,
                                                   const Engine::RaycastHit& hitInfo) {
    hasTouchedObject = true;
    touchedObjects.push_back(touchableObject);
    touchedObjectsHitInfo.push_back(hitInfo);
}

}  // namespace Halvix
