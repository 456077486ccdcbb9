#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/object/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// What the probes of a test have heard, in order.
struct Diary {
    std::vector<std::string> lines;

    static void Note(std::string line) { Service<Diary>().lines.push_back(std::move(line)); }
    static std::vector<std::string> Take() { return std::exchange(Service<Diary>().lines, {}); }
};

/// A component that notes each of its hooks in the Diary, and can be told what to do in one.
class Probe : public Component {
public:
    static void Describe(Type<Probe>& type) {
        type.Base<Component>()
            .Field("number", &Probe::number)
            .Field("other", &Probe::other)
            .Field("object", &Probe::object);
    }

    void HandleCreated() override { Hear("created"); }
    void HandleEnabled() override { Hear("enabled"); }
    void HandleFirstFrame() override { Hear("first"); }
    void HandleFixedStep() override { Hear("fixed"); }
    void HandleFrame() override { Hear("frame"); }
    void HandleLateFrame() override { Hear("late"); }
    void HandleDisabled() override { Hear("disabled"); }
    void HandleDestroyed() override { Hear("destroyed"); }
    void HandleApplicationPause(bool paused) override { Hear(paused ? "paused" : "resumed"); }
    void HandleApplicationQuit() override { Hear("quit"); }

    void Hear(const std::string& what) {
        Diary::Note(Name() + " " + what);
        if (what == trigger) std::exchange(reaction, [] {})();
    }

    /// Runs `action` once, inside that hook.
    void On(std::string hook, std::function<void()> action) {
        trigger = std::move(hook);
        reaction = std::move(action);
    }

    int number = 0;
    int runTimeNumber = 0;
    Ref<Probe> other;
    Ref<SceneObject> object;

private:
    std::string trigger;
    std::function<void()> reaction;
};

inline Ref<Probe> MakeProbe(std::string name, const Ref<Transform>& parent = {}) {
    return SceneObject::Create(std::move(name), parent)->AddComponent<Probe>();
}

}  // namespace Engine
