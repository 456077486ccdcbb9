/*
 * Drives a chain of nested coroutines. Step descends to the innermost routine first, and an outer
 * one resumes only when the one it awaits has ended. The promise carries waits, nested routines
 * and errors between Step and the coroutine body.
 */
#include "engine/object/Routine.h"

namespace Engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    Routine taken(std::move(other));
    std::swap(handle, taken.handle);
    return *this;
}

Routine::~Routine() {
    if (handle) handle.destroy();
}

std::optional<Wait> Routine::Step(const bool* stopped) {
    while (!Finished()) {
        promise_type& promise = handle.promise();
        try {
            if (auto wait = promise.nested.Step(stopped)) return wait;
        } catch (...) {
            if (stopped && *stopped) throw;
            // Kept for await_resume, which rethrows it inside this routine, where the body can
            // catch it.
            promise.error = std::current_exception();
        }
        if (stopped && *stopped) break;
        promise.nested = {};

        handle.resume();
        // After the resume, an error left here is this routine's own, from unhandled_exception.
        if (promise.error) std::rethrow_exception(std::exchange(promise.error, nullptr));
        // With no wait and the routine unfinished, it has just awaited a nested one, which the
        // next turn of the loop starts.
        if (promise.wait) return std::exchange(promise.wait, std::nullopt);
    }
    return std::nullopt;
}

void Routine::promise_type::Suspension::await_resume() const {
    if (promise.error) std::rethrow_exception(std::exchange(promise.error, nullptr));
}

Routine::promise_type::Suspension Routine::promise_type::await_transform(const Wait& next) {
    wait = next;
    return Suspension(*this);
}

Routine::promise_type::Suspension Routine::promise_type::await_transform(Routine&& routine) {
    nested = std::move(routine);
    return Suspension(*this);
}

}  // namespace Engine
