#pragma once

#include <vector>

#include "engine/object/Time.h"
#include "engine/object/UpdateList.h"

namespace Engine {

/// The service that calls `Advance(seconds)` on the enabled components of one class at their stage of the
/// frame. An exception from one does not stop the others.
template <class T, FrameStage Stage>
class Stepper {
public:
    explicit Stepper(Runtime& runtime) {
        runtime.AddStep(Stage, [this, &runtime] { Step(runtime); });
    }

    void Add(T* member) {
        members.Add(member);
        if (stepping) latecomers.emplace_back(member);
    }
    void Remove(T* member) { members.Remove(member); }

private:
    void Step(Runtime& runtime) {
        const float seconds = runtime.Get<Time>().DeltaTime();
        stepping = true;
        members.ForEach([&](T& member) { runtime.Guard([&] { member.Advance(seconds); }); });
        stepping = false;

        // One that another has just activated would otherwise be drawn once as it was left.
        for (const Ref<T>& member : latecomers) {
            if (member && member->ActiveAndEnabled()) runtime.Guard([&] { member->Advance(0); });
        }
        latecomers.clear();
    }

    UpdateList<T> members;
    std::vector<Ref<T>> latecomers;
    bool stepping = false;
};

}  // namespace Engine
