#pragma once

#include <coroutine>
#include <exception>
#include <optional>

#include "engine/object/AsyncOperation.h"

namespace Engine {

/// What a routine waits for. The constructors are real ones because g++ 12 destroys an aggregate or lambda
/// temporary inside a `co_await` expression twice: give any other such value a name first.
struct Wait {
    enum class Kind { NextFrame, EndOfFrame, Seconds, Operation };

    explicit Wait(Kind kind = Kind::NextFrame, float seconds = 0) : kind(kind), seconds(seconds) {}
    explicit Wait(Ref<AsyncOperation> operation) : kind(Kind::Operation), operation(std::move(operation)) {}

    Kind kind;
    float seconds = 0;
    Ref<AsyncOperation> operation;
};

inline Wait NextFrame() {
    return Wait();
}

/// The only wait that ends in the frame in which it began.
inline Wait EndOfFrame() {
    return Wait(Wait::Kind::EndOfFrame);
}

/// Scaled seconds.
inline Wait Seconds(float seconds) {
    return Wait(Wait::Kind::Seconds, seconds);
}

/// A coroutine that does nothing until a component begins it (Component::BeginRoutine), another routine
/// awaits it, or it is stepped by hand. It can `co_await` a Wait, a Ref to an AsyncOperation, or a nested
/// Routine, which starts at once and whose exception is rethrown at the `co_await`.
///
/// A routine that is a member of an Object keeps that object alive. Take parameters by value, and do not
/// make a capturing lambda a routine: neither a reference nor a capture lives as long as the routine.
class [[nodiscard]] Routine {
public:
    class promise_type;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    /// True for an empty routine too.
    bool Finished() const { return !handle || handle.done(); }

    /// Runs to the next wait and gives it back, or nothing when the routine has ended. An exception ends the
    /// routine and passes to the caller. Once `*stopped` is set, no outer routine resumes in this step.
    std::optional<Wait> Step(const bool* stopped = nullptr);

private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : handle(handle) {}

    std::coroutine_handle<promise_type> handle;
};

class Routine::promise_type {
public:
    struct Suspension : std::suspend_always {
        explicit Suspension(promise_type& promise) : promise(promise) {}
        void await_resume() const;
        promise_type& promise;
    };

    promise_type() = default;
    template <class Self, class... Args>
    requires requires(Self& self) { static_cast<const Object&>(self); }
    promise_type(Self& self, Args&...) : owner(self) {}

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    Suspension await_transform(const Wait& next);
    Suspension await_transform(Routine&& routine);
    template <class Operation>
    Suspension await_transform(const Ref<Operation>& operation) {
        return await_transform(Wait(operation));
    }

private:
    friend class Routine;

    Pin owner;
    std::optional<Wait> wait;
    Routine nested;
    std::exception_ptr error;  ///< The nested routine's until it is rethrown here, then this one's own.
};

}  // namespace Engine
