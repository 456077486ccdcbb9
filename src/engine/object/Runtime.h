#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/object/Event.h"

namespace Engine {

/// The moments of a frame at which the engine's systems run, in order.
enum class FrameStage {
    Input,     ///< Then deferred calls, finished loads and their waiters, and first-frame hooks.
    Physics,   ///< Once for each fixed step, after that step's hooks.
    UiEvents,  ///< Then frame hooks and routines.
    Tweens,
    PathFollowers,
    Animators,
    Clips,
    Particles,  ///< Then late-frame hooks.
    Audio,
    Layout,
    Draw,  ///< Then end-of-frame routines and destruction.
    Present,
    Cleanup,  ///< Then freeing, and the commit of the preferences.
};

struct RuntimeOptions {
    std::string dataFolder;                   ///< With none, the preferences stay in memory.
    std::vector<std::string> contentFolders;  ///< A later folder's files hide an earlier one's.
    std::optional<std::uint64_t> seed;
};

/// Owns all state of a running game: its objects, and one instance of each service (Time, Clock, Scenes,
/// Resources, Preferences, Random, the platform, and whatever else would be a mutable static). There is one
/// at a time, on the main thread.
class Runtime {
public:
    explicit Runtime(RuntimeOptions options = {});
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    static Runtime& Current();
    static bool Exists();

    /// Raised for every exception that ends a hook, a routine or a step, whether or not the log is on.
    Event<std::exception_ptr> ErrorWasReported;
    /// Raised before the components' pause hooks.
    Event<bool> PauseHasChanged;

    const std::string& DataFolder() const { return options.dataFolder; }
    const std::vector<std::string>& ContentFolders() const { return options.contentFolders; }
    ObjectHeap& Heap() { return *heap; }

    /// The one T, made on first use by `T(Runtime&)` or `T()`. An interface must have been provided.
    /// Services end after all objects have, the last made first.
    template <class T>
    T& Get();
    /// Null when T has been neither made nor provided.
    template <class T>
    T* Find() const {
        return static_cast<T*>(FindService(SlotOf<T>()));
    }
    /// Makes `service` what Get<T> gives from now on.
    template <class T>
    void Provide(std::shared_ptr<std::type_identity_t<T>> service) {
        SetService(SlotOf<T>(), std::move(service));
    }

    /// Calls `step` at that stage of every frame. It is for services, which live as long as the runtime.
    void AddStep(FrameStage stage, std::function<void()> step);
    /// Calls `action` once, early in the next frame.
    void Defer(std::function<void()> action);

    /// Runs one frame, as long as the Clock has moved since the last. Does nothing while paused.
    void Frame();

    bool Paused() const { return paused; }
    /// Runs the pause hooks, and on a pause then saves the preferences.
    void SetPaused(bool value);

    /// Asks whoever runs the frames to stop and call Quit.
    void RequestQuit() { quitRequested = true; }
    bool QuitRequested() const { return quitRequested; }
    /// Runs the quit hooks, then saves the preferences. Only the first call does anything.
    void Quit();
    bool Quitting() const { return quitting; }

    /// Runs `action`, and reports an exception instead of passing it on. False when there was one.
    bool Guard(FunctionRef<void()> action);
    void Report(std::exception_ptr error);

    /// Frees destroyed objects at the end of this frame even if they are held.
    void RequestSweep() { sweepRequested = true; }

private:
    template <class T>
    static std::size_t SlotOf() {
        static const std::size_t slot = NextSlot();
        return slot;
    }
    static std::size_t NextSlot();
    [[noreturn]] static void ThrowNotProvided(const std::type_info& type);

    void* FindService(std::size_t slot) const { return slot < slots.size() ? slots[slot] : nullptr; }
    void SetService(std::size_t slot, std::shared_ptr<void> service);
    void RunStage(FrameStage stage);
    void EndFrame();
    void End();

    struct Step {
        FrameStage stage;
        std::function<void()> run;
    };

    RuntimeOptions options;
    std::unique_ptr<ObjectHeap> heap;
    std::vector<void*> slots;
    std::vector<std::shared_ptr<void>> services;
    std::vector<std::unique_ptr<Step>> steps;
    std::vector<std::function<void()>> deferred;
    bool inFrame = false;
    bool paused = false;
    bool quitRequested = false;
    bool quitting = false;
    bool sweepRequested = false;
};

template <class T>
T& Runtime::Get() {
    if (T* service = Find<T>()) return *service;
    if constexpr (std::is_abstract_v<T>) {
        ThrowNotProvided(typeid(T));
    } else if constexpr (requires { new T{*this}; } && !std::is_aggregate_v<T>) {
        Provide<T>(std::shared_ptr<T>(new T(*this)));
    } else if constexpr (std::is_default_constructible_v<T>) {
        Provide<T>(std::shared_ptr<T>(new T()));
    } else {
        ThrowNotProvided(typeid(T));
    }
    return *Find<T>();
}

/// The current runtime's T.
template <class T>
T& Service() {
    return Runtime::Current().Get<T>();
}

}  // namespace Engine
