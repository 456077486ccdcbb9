#pragma once

#include "core/managers/ManagedObject.h"
#include "engine/physics/Physics.h"
#include "services/touch/TouchData.h"

namespace Halvix {

class TouchManager;

/// What touched a behaviour, and where.
struct TouchableBehaviourData {
    Ref<TouchData> touchData;
    Engine::RaycastHit raycastHit;
    bool pressureTouch = false;
};

/// A linked behaviour that implements one of these two is told directly, in place of a message on the bus.
class ITouchableBehaviour {
public:
    virtual ~ITouchableBehaviour() = default;
    virtual void OnTouched() = 0;
};

class ITouchableBehaviourExtended {
public:
    virtual ~ITouchableBehaviourExtended() = default;
    virtual void OnTouched(const TouchableBehaviourData& data) = 0;
};

/// Makes some colliders touchable on behalf of a behaviour, once it is registered with the touch manager.
/// Unless told otherwise it reacts to a tap, on release.
class TouchableObject : public ManagedBehaviour<TouchManager> {
public:
    /// A Pressure object never reacts, as pressure is not reported.
    enum class TouchMode { NonPressure, Pressure, Both };
    enum class PressureTouchPhase { Began, Ended };
    using ColliderList = std::vector<Ref<Engine::Collider>>;

    static void Describe(Engine::Type<TouchableObject>& type);

    const Ref<EngineBehaviour>& LinkedBehaviour() const { return linkedBehaviour; }
    void SetLinkedBehaviour(const Ref<EngineBehaviour>& behaviour) { linkedBehaviour = behaviour; }
    /// The manager reads the masks when an object is registered or released.
    Engine::LayerMask TouchLayerMask() const { return touchLayerMask; }
    void SetTouchLayerMask(Engine::LayerMask mask) { touchLayerMask = mask; }
    TouchPhase ValidTouchPhase() const { return validTouchPhase; }
    void ChangeValidTouchPhase(TouchPhase phase) { validTouchPhase = phase; }
    /// Whether any release counts, wherever the touch began and however it moved.
    bool DoesNotRequireSingleTapAndLift() const { return doesNotRequireSingleTapAndLift; }
    void SetDoesNotRequireSingleTapAndLift(bool value) { doesNotRequireSingleTapAndLift = value; }
    bool RequiresDoubleTap() const { return requiresDoubleTap; }
    /// The game time of a double tap's first.
    double LastValidInteractionTime() const { return lastValidInteractionTime; }
    void SetLastValidInteractionTime(double time) { lastValidInteractionTime = time; }
    TouchMode ValidTouchMode() const { return touchMode; }
    PressureTouchPhase ValidPressureTouchPhase() const { return pressureTouchPhase; }
    /// Whether its messages are typed by the named ancestor of the behaviour's class, or else its direct
    /// base.
    bool CastEventToParentClass() const { return castEventToParentClass; }
    const std::string& ParentClassName() const { return parentClassName; }

    const ColliderList& Colliders() const { return colliders; }
    void SetColliders(ColliderList list) { colliders = std::move(list); }
    bool IsLinkedToCollider(const Ref<Engine::Collider>& collider) const;
    void AddColliderLink(const Ref<Engine::Collider>& collider);
    void RemoveAllColliderLinks() { colliders.clear(); }
    /// Links exactly the colliders at or below this object that have no nearer touchable object.
    void CacheAllChildColliders();
    void EnableColliders(bool enable);

private:
    Ref<EngineBehaviour> linkedBehaviour;
    Engine::LayerMask touchLayerMask;
    ColliderList colliders;
    TouchPhase validTouchPhase = TouchPhase::Ended;
    bool requiresDoubleTap = false;
    double lastValidInteractionTime = 0;
    bool doesNotRequireSingleTapAndLift = false;
    TouchMode touchMode = TouchMode::NonPressure;
    PressureTouchPhase pressureTouchPhase = PressureTouchPhase::Began;
    bool castEventToParentClass = false;
    std::string parentClassName;
};

/// The result of a hit test. The two lists run in parallel.
struct TouchedObjectsInfo {
    void AddTouchedTouchableObject(const Ref<TouchableObject>& touchableObject,
                                   const Engine::RaycastHit& hitInfo);

    bool hasTouchedObject = false;
    std::vector<Ref<TouchableObject>> touchedObjects;
    std::vector<Engine::RaycastHit> touchedObjectsHitInfo;
};

}  // namespace Halvix
