/*
 * Holds the one current runtime: its services, its object heap and the order of a frame. Services
 * are found by slot, and a second list keeps them alive and sets the order in which they are let
 * go. Frame runs the registered steps stage by stage among the scheduler's hooks, then destroys
 * doomed objects and frees unreferenced ones. Steps and deferred actions run under Guard, so one
 * that throws is reported and the rest of the frame goes on.
 */
#include "engine/object/Runtime.h"

#include <algorithm>

#include "engine/maths/Random.h"
#include "engine/object/Log.h"
#include "engine/object/ObjectHeap.h"
#include "engine/object/Time.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Scheduler.h"
#include "engine/storage/Preferences.h"

namespace Engine {

namespace {

Runtime* current = nullptr;

}  // namespace

Runtime::Runtime(RuntimeOptions given) : options(std::move(given)), heap(std::make_unique<ObjectHeap>()) {
    if (current) throw InvalidOperationError("There is a runtime already");
    if (!options.dataFolder.empty()) Provide<Preferences>(std::make_shared<Preferences>(options.dataFolder));
    // Set before the services below are asked for, because constructing an Object calls Current.
    current = this;
    if (options.seed) Get<Random>().Seed(*options.seed);
    Get<Log>();
    Get<Time>();
    Get<Scheduler>();
    Get<Scenes>();
}

Runtime::~Runtime() {
    Quit();
    End();
    // Cleared last, so that hooks and destructors run by Quit and End can still call Current.
    current = nullptr;
}

void Runtime::End() {
    Get<Scenes>().DestroyEverything();
    // Walks a copy made of Refs, because a hook may add objects to the heap's own list during the
    // loop.
    for (const Ref<Object>& object :
         std::vector<Ref<Object>>(heap->Objects().begin(), heap->Objects().end())) {
        if (object.Is<Asset>()) DestroyNow(object);
    }
    Get<Scenes>().DestroyEverything();  // An asset's last hook may have made more.
    Get<Scheduler>().StopAllRoutines();
    deferred.clear();
    heap->FreeAll();
    // Guarded because End runs in the destructor, where an escaping exception would end the
    // program.
    Guard([&] { Get<Preferences>().Save(); });

    steps.clear();
    while (!services.empty()) {
        // Holds the service until its slot is null, so no slot points to it while its destructor
        // runs. The last one added goes first.
        const std::shared_ptr<void> last = std::move(services.back());
        services.pop_back();
        std::ranges::replace(slots, last.get(), nullptr);
    }
    // The services may have held or made objects of their own.
    heap->FreeAll();
}

Runtime& Runtime::Current() {
    if (!current) throw InvalidOperationError("There is no runtime");
    return *current;
}

bool Runtime::Exists() {
    return current != nullptr;
}

std::size_t Runtime::NextSlot() {
    // Counts for the whole process and not per runtime, so a slot number stays valid for a later
    // runtime.
    static std::size_t next = 0;
    return next++;
}

void Runtime::ThrowNotProvided(const std::type_info& type) {
    throw InvalidOperationError("Nothing provides " + ShortNameOf(type));
}

void Runtime::SetService(std::size_t slot, std::shared_ptr<void> service) {
    // The table grows on demand: slot 5 in a table of 3 makes it 6 long, with null in the new
    // slots between.
    if (slot >= slots.size()) slots.resize(slot + 1);
    slots[slot] = service.get();
    services.push_back(std::move(service));  // A replaced one stays, because its steps do.
}

void Runtime::AddStep(FrameStage stage, std::function<void()> step) {
    // Each step has its own allocation, so a running step may add another: the vector may move its
    // pointers, but the running function stays put.
    steps.push_back(std::make_unique<Step>(Step{stage, std::move(step)}));
}

void Runtime::Defer(std::function<void()> action) {
    deferred.push_back(std::move(action));
}

void Runtime::Frame() {
    if (inFrame) throw InvalidOperationError("A frame cannot run inside a frame");
    // While paused or quitting, the end-of-frame destroying and freeing are skipped as well.
    if (paused || quitting) return;
    inFrame = true;
    Time& time = Get<Time>();
    Scheduler& scheduler = Get<Scheduler>();

    time.BeginFrame();
    // Taken out before the Input stage, so whatever is deferred from here on waits for the next
    // frame.
    auto due = std::exchange(deferred, {});
    RunStage(FrameStage::Input);
    // Moves each action out, so that its captures are released as soon as it has run.
    for (auto& action : due) Guard(std::exchange(action, nullptr));
    scheduler.ResumeOperationWaiters();
    scheduler.RunFirstFrameHooks();

    while (time.BeginFixedStep()) {
        scheduler.RunFixedStepHooks();
        RunStage(FrameStage::Physics);
    }

    RunStage(FrameStage::UiEvents);
    scheduler.RunFrameHooks();
    scheduler.ResumeRoutines();
    for (const FrameStage stage : {FrameStage::Tweens, FrameStage::PathFollowers, FrameStage::Animators,
                                   FrameStage::Clips, FrameStage::Particles}) {
        RunStage(stage);
    }

    scheduler.RunFirstFrameHooks();
    scheduler.RunLateFrameHooks();
    scheduler.RunFirstFrameHooks();
    for (const FrameStage stage : {FrameStage::Audio, FrameStage::Layout, FrameStage::Draw}) RunStage(stage);

    scheduler.ResumeEndOfFrameWaiters();
    EndFrame();
    inFrame = false;
}

void Runtime::EndFrame() {
    heap->DestroyDoomed();
    RunStage(FrameStage::Present);
    RunStage(FrameStage::Cleanup);
    // The request is cleared before the sweep, so one made during it counts for the next frame.
    if (std::exchange(sweepRequested, false)) heap->FreeDestroyed();
    heap->FreeUnreferenced();
    Guard([&] { Get<Preferences>().Commit(); });
}

void Runtime::RunStage(FrameStage stage) {
    // Goes by index, because a step may add steps; one added for this stage still runs in this
    // pass.
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (steps[i]->stage == stage) Guard(steps[i]->run);
    }
}

void Runtime::SetPaused(bool value) {
    // The new value is stored before any hook runs, so a hook that sets it again returns here.
    if (quitting || std::exchange(paused, value) == value) return;
    if (!value) Get<Time>().SkipGap();
    Guard([&] { PauseHasChanged(value); });
    Get<Scenes>().Broadcast([&](Component& component) { component.HandleApplicationPause(value); });
    if (value)
        Guard([&] {
            // Comes after the pause hooks, so that preferences they change are saved too.
            Get<Preferences>().Save();
            Get<Preferences>().RefreshCopy();
        });
}

void Runtime::Quit() {
    // Set first, so a quit hook that calls Quit returns at once; from here on Frame and SetPaused
    // do nothing.
    if (std::exchange(quitting, true)) return;
    Get<Scenes>().Broadcast([](Component& component) { component.HandleApplicationQuit(); });
    Guard([&] { Get<Preferences>().Save(); });
}

// Gives false when the action threw, after reporting the error.
bool Runtime::Guard(FunctionRef<void()> action) {
    try {
        action();
        return true;
    } catch (...) {
        Report(std::current_exception());
        return false;
    }
}

void Runtime::Report(std::exception_ptr error) {
    try {
        ErrorWasReported(error);
        Get<Log>().Write(LogType::Exception, MessageOf(error));
    } catch (...) {
        // There is nowhere left to report an error in the reporting.
    }
}

}  // namespace Engine
