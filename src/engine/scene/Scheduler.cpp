/*
 * Runs component hooks pass by pass and steps routines, each of which runs until its next wait. A
 * component enters the update lists at once but is skipped there until the first-frame pass has
 * marked it started. A routine takes its first step inside Begin, then stands in the list with its
 * wait until a Resume pass finds it due. Stop marks the routine and leaves its entry for the next
 * Resume pass to erase.
 */
#include "engine/scene/Scheduler.h"

#include "engine/object/Time.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

struct RunningRoutine {
    Ref<Component> host;
    Routine routine;
    Wait wait;
    int waitFrame = 0;
    double waitStart = 0;
    // True while the routine's own code is on the call stack, when it must not be destroyed.
    bool stepping = false;
    bool stopped = false;
};

namespace {

bool UnderDoomedObject(const Component& component) {
    for (Ref<Transform> each = component.GetTransform(); each; each = each->Parent()) {
        if (each->GetSceneObject()->IsDoomed()) return true;
    }
    return component.IsDoomed();
}

}  // namespace

RoutineHandle::operator bool() const {
    // A stopped routine can stay in the list for a while, so being alive is not enough.
    const auto routine = running.lock();
    return routine && !routine->stopped;
}

void RoutineHandle::Stop() const {
    if (const auto routine = running.lock()) Scheduler::Stop(*routine);
}

Scheduler::Scheduler(Runtime& runtime) : runtime(runtime), time(runtime.Get<Time>()) {}

void Scheduler::Add(Component& component) {
    if (!component.started) awaitingFirstFrame.emplace_back(Ref(&component));
    const auto& hooks = component.GetType().Hooks();
    if (hooks.fixedStep) fixedStep.Add(&component);
    if (hooks.frame) frame.Add(&component);
    if (hooks.lateFrame) lateFrame.Add(&component);
}

void Scheduler::Remove(Component& component) {
    const auto& hooks = component.GetType().Hooks();
    if (hooks.fixedStep) fixedStep.Remove(&component);
    if (hooks.frame) frame.Remove(&component);
    if (hooks.lateFrame) lateFrame.Remove(&component);
}

void Scheduler::RunFirstFrameHooks() {
    // What a first-frame hook enables gets its own in the same pass.
    for (std::size_t i = 0; i < awaitingFirstFrame.size(); ++i) {
        Component* component = awaitingFirstFrame[i].Lock().Get();
        if (!component || component->started || !component->running || UnderDoomedObject(*component))
            continue;
        // Set before the hook, so that a second entry for the same component, queued by another
        // Add, is skipped.
        component->started = true;
        runtime.Guard([&] {
            component->HandleFirstFrame();
            component->Component::BeginRoutine(component->StartRoutine());
        });
    }
    // One under a doomed object goes on waiting, since it may yet be moved to safety.
    std::erase_if(awaitingFirstFrame, [](const WeakRef<Component>& each) {
        const Ref<Component> component = each.Lock();
        return !component || component->started || !component->running;
    });
}

void Scheduler::Run(UpdateList<Component>& list, void (Component::*hook)()) {
    list.ForEach([hook](Component& component) {
        if (component.started) component.Call(hook);
    });
}

RoutineHandle Scheduler::Begin(Component& host, Routine routine) {
    const auto running = std::make_shared<RunningRoutine>();
    running->host = &host;
    running->routine = std::move(routine);
    routines.push_back(running);
    // Counted before the first step, which may already end the routine and count it down again.
    ++host.routineCount;
    Step(*running);

    RoutineHandle handle;
    handle.running = running;
    return handle;
}

void Scheduler::Step(RunningRoutine& routine) {
    std::optional<Wait> wait;
    routine.stepping = true;
    runtime.Guard([&] { wait = routine.routine.Step(&routine.stopped); });
    routine.stepping = false;
    if (!wait || routine.stopped) return Stop(routine);

    routine.wait = std::move(*wait);
    routine.waitFrame = time.FrameCount();
    routine.waitStart = time.GameTime();
}

void Scheduler::Stop(RunningRoutine& routine) {
    if (!std::exchange(routine.stopped, true)) --std::exchange(routine.host, nullptr)->routineCount;
    // A routine stopped from within its own step is cleaned up when Step calls Stop again.
    if (routine.stepping) return;
    routine.wait = Wait();
    routine.routine = {};
}

void Scheduler::StopRoutinesOf(const Component& host) {
    for (std::size_t i = 0; host.routineCount > 0 && i < routines.size(); ++i) {
        if (routines[i]->host == &host) Stop(*routines[i]);
    }
}

void Scheduler::StopAllRoutines() {
    for (const auto& routine : std::exchange(routines, {})) Stop(*routine);
}

bool Scheduler::WaitIsOver(const RunningRoutine& routine) const {
    // One step per frame at most by this test: a wait of 0 seconds begun in frame 10 ends in frame
    // 11 at the earliest, and ResumeRoutines passes over what ResumeOperationWaiters has just
    // stepped.
    if (routine.waitFrame == time.FrameCount()) return false;
    switch (routine.wait.kind) {
        case Wait::Kind::NextFrame: return true;
        // A wait of 0.5 begun at 3.0 is over from 3.5 on. The negated comparison makes a NaN
        // duration end instead of waiting forever.
        case Wait::Kind::Seconds: return !(time.GameTime() - routine.waitStart < routine.wait.seconds);
        case Wait::Kind::Operation: return !routine.wait.operation || routine.wait.operation->IsDone();
        case Wait::Kind::EndOfFrame: return false;
    }
    return false;
}

void Scheduler::Resume(FunctionRef<bool(const RunningRoutine&)> due) {
    // The count is taken beforehand, so a routine begun during the pass, which has had its first
    // step, waits for a later one.
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
        if (!routines[i]->stopped && due(*routines[i])) Step(*routines[i]);
    }
    std::erase_if(routines, [](const auto& routine) { return routine->stopped; });
}

void Scheduler::ResumeOperationWaiters() {
    Resume([&](const RunningRoutine& each) {
        return each.wait.kind == Wait::Kind::Operation && WaitIsOver(each);
    });
}

void Scheduler::ResumeRoutines() {
    Resume([&](const RunningRoutine& each) { return WaitIsOver(each); });
}

void Scheduler::ResumeEndOfFrameWaiters() {
    // Without WaitIsOver, a wait begun earlier in this same frame ends in it too.
    Resume([](const RunningRoutine& each) { return each.wait.kind == Wait::Kind::EndOfFrame; });
}

}  // namespace Engine
