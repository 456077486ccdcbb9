#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/object/Routine.h"

namespace Engine {

class SceneObject;
class Transform;
struct RunningRoutine;

/// Which objects a search of ancestors or descendants looks at. The object asked is always among them.
enum class Search { ActiveOnly, All };

/// Names a routine that a component began. It tests true for as long as the routine runs.
class RoutineHandle {
public:
    RoutineHandle() = default;
    RoutineHandle(std::nullptr_t) {}

    explicit operator bool() const;
    /// Legal from inside the routine, which then ends at its next wait. A finished one is ignored.
    void Stop() const;

private:
    friend class Scheduler;

    std::weak_ptr<RunningRoutine> running;
};

/// A piece of behaviour on a scene object. The engine calls the hooks; an exception ends only the hook that
/// threw it. Include SceneObject.h to use the searches.
class Component : public Object {
public:
    static void Describe(Type<Component>& type);

    const Ref<SceneObject>& GetSceneObject() const { return sceneObject; }
    const Ref<Transform>& GetTransform() const;
    /// The scene object's.
    const std::string& Name() const;

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    /// True from just before HandleEnabled until just before HandleDisabled.
    bool ActiveAndEnabled() const { return running; }

    template <class T>
    Ref<T> GetComponent() const;
    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const;
    template <class T>
    Ref<T> GetComponentInParent(Search search = Search::ActiveOnly) const;
    template <class T>
    std::vector<Ref<T>> GetComponents() const;
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const;

    /// Runs the routine's first step now. It ends when this component is destroyed or its object
    /// deactivated, but not when the component is only disabled. On an inactive object nothing starts.
    virtual RoutineHandle BeginRoutine(Routine routine);
    virtual void StopRoutine(const RoutineHandle& handle) { handle.Stop(); }
    virtual void StopAllRoutines();

    /// The authored fields have been read or copied, even on an inactive object or a template. An exception
    /// from it fails the load or the copy.
    virtual void HandleLoaded() {}
    /// Once, when the object is first active, even if the component is disabled.
    virtual void HandleCreated() {}
    virtual void HandleEnabled() {}
    /// Once, before any other per-frame hook. StartRoutine is begun straight after it.
    virtual void HandleFirstFrame() {}
    virtual Routine StartRoutine() { return {}; }
    virtual void HandleFixedStep() {}
    virtual void HandleFrame() {}
    virtual void HandleLateFrame() {}
    virtual void HandleDisabled() {}
    /// Only for a component that was created.
    virtual void HandleDestroyed() {}

    /// These two reach every component of every active object.
    virtual void HandleApplicationPause(bool /*paused*/) {}
    virtual void HandleApplicationQuit() {}

    /// This object, or one above it, has a new parent. It and the next reach created components.
    virtual void HandleParentChanged() {}
    /// A child of this object came, went or changed places.
    virtual void HandleChildrenChanged() {}

private:
    friend class Assembly;
    friend class SceneObject;
    friend class Scheduler;
    friend class Transform;

    void Call(void (Component::*hook)());
    void CreateIfDue();
    /// Calls HandleEnabled or HandleDisabled if one is due.
    void Reconcile();
    void Dismantle() final;

    Ref<SceneObject> sceneObject;
    int routineCount = 0;
    bool enabled = true;
    bool created = false;
    bool running = false;
    bool started = false;
    bool dismantling = false;
};

}  // namespace Engine
