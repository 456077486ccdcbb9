/*
 * Turns the position of a touch into reactions of the touchable objects under it. Registering or
 * releasing an asset collects the touchables in its tree and then rebuilds the list of distinct
 * layer masks. A hit test casts one ray for each mask in that list, and matches with a linked
 * behaviour go through React, which calls the behaviour or puts a message on the bus. The caller
 * gets back the matches whether they reacted or not.
 */
#include "engine/object/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "services/touch/TouchManager.h"

namespace Halvix {
namespace {

using Interaction = TouchableClasses::Interaction;

constexpr double DoubleTapSeconds = 0.4;

// A component stands for the whole tree of its scene object. An object that is neither a component
// nor a scene object yields an empty list.
std::vector<Ref<TouchableObject>> TouchablesOf(const Ref<Engine::Object>& object) {
    const auto component = object.As<Engine::Component>();
    const Ref<SceneObject> root = component ? component->GetSceneObject() : object.As<SceneObject>();
    if (!root) return {};
    return root->GetComponentsInChildren<TouchableObject>(Engine::Search::All);
}

}  // namespace

void TouchManager::RegisterScene(const IScene& scene) {
    for (const Ref<SceneObject>& root : scene.RootSceneObjectList()) RegisterAsset(root);
}

void TouchManager::RegisterAsset(const Ref<Engine::Object>& object) {
    for (const auto& touchable : TouchablesOf(object)) RegisterManagedBehaviour(touchable);
    RebuildLayerMasks();
}

void TouchManager::DeregisterAsset(const Ref<Engine::Object>& object) {
    for (const auto& touchable : TouchablesOf(object)) ReleaseManagedObject(touchable);
    // Comes after the releases, so that a mask which no remaining object uses is dropped and costs
    // no more rays.
    RebuildLayerMasks();
}

void TouchManager::RebuildLayerMasks() {
    currentLayerMasks.clear();
    for (const auto& touchable : GetManagedObjects<TouchableObject>()) {
        const Engine::LayerMask mask = touchable->TouchLayerMask();
        if (std::ranges::count(currentLayerMasks, mask) == 0) currentLayerMasks.push_back(mask);
    }
}

TouchedObjectsInfo TouchManager::CheckForTouchableObjectHit(const Ref<TouchData>& touch,
                                                            bool forceMatchingTouchAndLift) {
    TouchedObjectsInfo result;
    // A copy, since an object that reacts may register or release others.
    for (const Engine::LayerMask mask : std::vector(currentLayerMasks)) {
        const Ref<Engine::Camera> camera = rayCamera ? rayCamera : Engine::Camera::Main();
        if (!camera) break;
        const auto hit = Service<Engine::Physics>().Raycast(camera->ScreenPointToRay(touch->Position()),
                                                            Maths::Infinity, mask);
        if (!hit) continue;
        for (const auto& touchable : GetManagedObjects<TouchableObject>()) {
            // The masks must be equal, not merely overlap. Each object is thus left to the one ray
            // cast with its own mask and cannot be matched twice in a test.
            if (!touchable || touchable->TouchLayerMask() != mask ||
                !touchable->IsLinkedToCollider(hit->collider))
                continue;
            if (touchable->LinkedBehaviour()) React(*touchable, {touch, *hit}, forceMatchingTouchAndLift);
            result.AddTouchedTouchableObject(touchable, *hit);
        }
    }
    return result;
}

void TouchManager::React(TouchableObject& touchable, const TouchableBehaviourData& data,
                         bool forceMatchingTouchAndLift) {
    const TouchPhase phase = data.touchData->Phase();
    // Sent whatever the object's valid phase or mode, so even a behaviour that has OnTouched is
    // announced on the bus here.
    if (phase == TouchPhase::Began) Announce(Interaction::TouchDown, touchable);

    const bool tapValid = phase != TouchPhase::Ended || touchable.DoesNotRequireSingleTapAndLift() ||
                          forceMatchingTouchAndLift || validSingleTapObjectAndLift;
    if (!tapValid || phase != touchable.ValidTouchPhase()) return;
    if (touchable.ValidTouchMode() == TouchableObject::TouchMode::Pressure) return;

    const double now = Service<Engine::Time>().GameTime();
    // With a stored time of 0, a tap at 10.0 finds 0 below 9.6 and is only noted. A second at 10.3
    // finds 10.0 not below 9.9 and goes on to react.
    if (touchable.RequiresDoubleTap() && touchable.LastValidInteractionTime() < now - DoubleTapSeconds) {
        touchable.SetLastValidInteractionTime(now);
    } else if (const auto extended = touchable.LinkedBehaviour().As<ITouchableBehaviourExtended>()) {
        // Tried first, so a behaviour that implements both interfaces gets only this call.
        extended->OnTouched(data);
    } else if (const auto plain = touchable.LinkedBehaviour().As<ITouchableBehaviour>()) {
        plain->OnTouched();
    } else {
        Announce(Interaction::Touched, touchable);
    }
}

void TouchManager::Announce(Interaction interaction, const TouchableObject& touchable) {
    const TouchableClasses& classes = Service<TouchableClasses>();
    const Ref<EngineBehaviour>& behaviour = touchable.LinkedBehaviour();
    const auto notification =
        touchable.CastEventToParentClass()
            ? classes.CreateNotificationFromParentName(interaction, behaviour, touchable.ParentClassName())
            : classes.CreateNotification(interaction, behaviour);
    // Null when the announced class was not added to TouchableClasses. The message is then dropped
    // without an error.
    if (notification) Trigger(*notification);
}

}  // namespace Halvix
