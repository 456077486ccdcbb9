/*
 * Pairs the plain address of a callable with a function that restores its real type, so a call
 * costs one indirect jump and allocates nothing.
 */
#pragma once

#include <memory>
#include <type_traits>
#include <utility>

namespace Engine {

template <class Signature>
class FunctionRef;

/// Borrows a lambda for the length of one call, without allocating. For parameters only.
template <class Result, class... Args>
class FunctionRef<Result(Args...)> {
public:
    template <class Function>
    requires(!std::is_same_v<Function, FunctionRef> &&
             std::is_invocable_r_v<Result, const Function&, Args...>) FunctionRef(const Function& function)
        : function(std::addressof(function)), call([](const void* borrowed, Args... args) -> Result {
              return static_cast<Result>(
                  (*static_cast<const Function*>(borrowed))(std::forward<Args>(args)...));
          }) {}

    Result operator()(Args... args) const { return call(function, std::forward<Args>(args)...); }

private:
    // Dangles once the callable is gone, so keep no FunctionRef beyond the call that received it.
    const void* function;
    Result (*call)(const void*, Args...);
};

}  // namespace Engine
