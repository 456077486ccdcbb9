/*
 * Takes a component through its life: creation once, then enabling and disabling as often as its
 * state changes, then destruction. The owning object's activation and the component's own flag
 * meet in Reconcile, which compares them with `running` and calls a hook only on a change. The
 * scheduler is kept in step there.
 */
#include "engine/scene/Component.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Scheduler.h"

namespace Engine {

void Component::Describe(Type<Component>& type) {
    type.Property("enabled", &Component::Enabled, &Component::SetEnabled);
}

const Ref<Transform>& Component::GetTransform() const {
    return sceneObject->GetTransform();
}

const std::string& Component::Name() const {
    return sceneObject->Name();
}

void Component::SetEnabled(bool value) {
    if (std::exchange(enabled, value) != value) Reconcile();
}

RoutineHandle Component::BeginRoutine(Routine routine) {
    if (routine.Finished() || dismantling || !sceneObject || !sceneObject->ActiveInHierarchy()) return {};
    return Service<Scheduler>().Begin(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    Service<Scheduler>().StopRoutinesOf(*this);
}

void Component::Call(void (Component::*hook)()) {
    Runtime::Current().Guard([&] { (this->*hook)(); });
}

// The flag is set before the hook, so a hook that switches its object off and on again does not
// cause a second creation.
void Component::CreateIfDue() {
    if (created || dismantling || !sceneObject->ActiveInHierarchy()) return;
    created = true;
    Call(&Component::HandleCreated);
}

// `running` changes before the hook is called, so a nested call from the hook compares against the
// new state and does not repeat it.
void Component::Reconcile() {
    const bool shouldRun = created && enabled && !dismantling && sceneObject->ActiveInHierarchy();
    if (std::exchange(running, shouldRun) == shouldRun) return;
    if (running) {
        Service<Scheduler>().Add(*this);
        Call(&Component::HandleEnabled);
    } else {
        Service<Scheduler>().Remove(*this);
        Call(&Component::HandleDisabled);
    }
}

void Component::Dismantle() {
    if (!sceneObject) return;
    // From here on Reconcile can only disable, so HandleDisabled comes before HandleDestroyed.
    dismantling = true;
    Reconcile();
    // An object cannot go on without its transform.
    if (sceneObject->transform == Ref(this)) DestroyNow(sceneObject);
    Service<Scheduler>().StopRoutinesOf(*this);
    if (created) Call(&Component::HandleDestroyed);
    if (!sceneObject.Readable()) return;
    std::erase(sceneObject->components, Ref(this));
    ++sceneObject->componentChanges;
}

}  // namespace Engine
