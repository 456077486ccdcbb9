/*
 * Holds the update lists and routines behind a frame, which the caller drives pass by pass. No
 * order is enforced here, but a component gets no per-frame hook until RunFirstFrameHooks has
 * started it.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/object/Runtime.h"
#include "engine/object/UpdateList.h"
#include "engine/scene/Component.h"

namespace Engine {

class Time;

/// Calls the components' per-frame hooks, in the order in which they were enabled, and resumes their
/// routines, in the order in which they were begun.
class Scheduler {
public:
    explicit Scheduler(Runtime& runtime);

    void Add(Component& component);
    void Remove(Component& component);

    void RunFirstFrameHooks();
    void RunFixedStepHooks() { Run(fixedStep, &Component::HandleFixedStep); }
    void RunFrameHooks() { Run(frame, &Component::HandleFrame); }
    void RunLateFrameHooks() { Run(lateFrame, &Component::HandleLateFrame); }

    RoutineHandle Begin(Component& host, Routine routine);
    // Needs no scheduler, as it changes only the routine and its host's count, not the list.
    static void Stop(RunningRoutine& routine);
    void StopRoutinesOf(const Component& host);
    void StopAllRoutines();

    void ResumeOperationWaiters();
    void ResumeRoutines();
    void ResumeEndOfFrameWaiters();

private:
    static void Run(UpdateList<Component>& list, void (Component::*hook)());

    void Step(RunningRoutine& routine);
    bool WaitIsOver(const RunningRoutine& routine) const;
    void Resume(FunctionRef<bool(const RunningRoutine&)> due);

    Runtime& runtime;
    const Time& time;
    // Weak, so that waiting keeps no component alive; the first-frame pass drops the expired
    // entries.
    std::vector<WeakRef<Component>> awaitingFirstFrame;
    UpdateList<Component> fixedStep;
    UpdateList<Component> frame;
    UpdateList<Component> lateFrame;
    // Shared with Begin while it steps one; handles only watch.
    std::vector<std::shared_ptr<RunningRoutine>> routines;
};

}  // namespace Engine
