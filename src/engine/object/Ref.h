#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/object/Errors.h"

namespace Engine {

class Object;
class ObjectHeap;

namespace Detail {

/// What every handle to one object shares. It outlives the object for as long as a handle does.
struct Anchor {
    Object* object = nullptr;  ///< Null once the object is freed.
    ObjectHeap* heap = nullptr;
    int strong = 0;
    int weak = 0;
    bool alive = true;  ///< Neither destroyed nor freed.
    bool queued = false;
};

Anchor* AnchorOf(const Object* object);
void LastHandleDropped(Anchor* anchor) noexcept;
[[noreturn]] void ThrowNullReference(bool freed);
[[noreturn]] void ThrowInvalidCast(const Object& object, const std::type_info& wanted);

/// The part of Ref that does not depend on the type.
class Handle {
public:
    /// False when empty, and once the object has been destroyed.
    explicit operator bool() const { return anchor && anchor->alive; }
    /// True for a destroyed object too, until its memory is freed.
    bool Readable() const { return anchor && anchor->object; }
    /// True only when nothing was ever assigned, or null was.
    bool Empty() const { return !anchor; }
    const void* Identity() const { return anchor; }

protected:
    Handle() = default;
    Handle(Anchor* anchor, void* target);
    Handle(const Handle& other);
    Handle(Handle&& other) noexcept;
    Handle& operator=(const Handle& other);
    Handle& operator=(Handle&& other) noexcept;
    ~Handle() {
        if (anchor && --anchor->strong == 0) LastHandleDropped(anchor);
    }

    void* Target() const {
        if (!anchor || !anchor->object) ThrowNullReference(anchor != nullptr);
        return target;
    }

    Anchor* anchor = nullptr;
    void* target = nullptr;
};

inline Handle::Handle(Anchor* anchor, void* target) : anchor(anchor), target(target) {
    if (anchor) ++anchor->strong;
}

inline Handle::Handle(const Handle& other) : Handle(other.anchor, other.target) {}

inline Handle::Handle(Handle&& other) noexcept
    : anchor(std::exchange(other.anchor, nullptr)), target(std::exchange(other.target, nullptr)) {}

}  // namespace Detail

/// The counted handle to an Object, or to an interface that an Object implements. It tests false once the
/// object is destroyed, though `->` still works while it is held. `->` on an empty or freed handle throws.
/// Two handles are equal when they name the same object. Main thread only.
template <class T>
class Ref : public Detail::Handle {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : Handle(AnchorOf(object), const_cast<std::remove_const_t<T>*>(object)) {}

    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
        : Handle(other.anchor, other.Readable() ? Erased(static_cast<Derived*>(other.target)) : nullptr) {}

    T* operator->() const { return static_cast<T*>(Target()); }
    T& operator*() const { return *static_cast<T*>(Target()); }

    /// Null when empty or destroyed. The pointer is good until the end of the frame.
    T* Get() const { return *this ? static_cast<T*>(target) : nullptr; }

    /// The same object as another class or an interface, or empty when it is not one.
    template <class Other>
    Ref<Other> As() const {
        if (!Readable()) return nullptr;
        auto* other = dynamic_cast<Other*>(static_cast<T*>(target));
        return other ? Ref<Other>(anchor, other) : nullptr;
    }

    /// Like As, but an object of the wrong class is an InvalidCastError.
    template <class Other>
    Ref<Other> Cast() const {
        Ref<Other> other = As<Other>();
        if (other.Empty() && Readable()) Detail::ThrowInvalidCast(*anchor->object, typeid(Other));
        return other;
    }

    template <class Other>
    bool Is() const {
        return !As<Other>().Empty();
    }

    template <class Other>
    bool operator==(const Ref<Other>& other) const {
        return Identity() == other.Identity();
    }
    bool operator==(const T* other) const { return other ? Readable() && target == other : !*this; }
    bool operator==(std::nullptr_t) const { return !*this; }

private:
    template <class>
    friend class Ref;
    template <class>
    friend class WeakRef;

    Ref(Detail::Anchor* anchor, T* object) : Handle(anchor, Erased(object)) {}

    static void* Erased(T* object) { return const_cast<std::remove_const_t<T>*>(object); }

    static Detail::Anchor* AnchorOf(const T* object) {
        if (!object) return nullptr;
        if constexpr (std::is_base_of_v<Object, T>) {
            return Detail::AnchorOf(object);
        } else {
            static_assert(std::is_polymorphic_v<T>, "A Ref names an Object or one of its interfaces");
            return Detail::AnchorOf(dynamic_cast<std::conditional_t<true, const Object*, T>>(object));
        }
    }
};

/// Names an object without keeping it, for caches and back references.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(const Ref<T>& object) : anchor(object.anchor), target(static_cast<T*>(object.target)) {
        if (anchor) ++anchor->weak;
    }
    WeakRef(const WeakRef& other) : anchor(other.anchor), target(other.target) {
        if (anchor) ++anchor->weak;
    }
    WeakRef& operator=(WeakRef other) noexcept {
        std::swap(anchor, other.anchor);
        std::swap(target, other.target);
        return *this;
    }
    ~WeakRef() {
        if (anchor && --anchor->weak == 0 && anchor->strong == 0) Detail::LastHandleDropped(anchor);
    }

    /// Empty once the object is destroyed or freed.
    Ref<T> Lock() const { return anchor && anchor->alive ? Ref<T>(anchor, target) : nullptr; }

private:
    Detail::Anchor* anchor = nullptr;
    T* target = nullptr;
};

/// A callable that holds `target` and calls a member function of it, or a lambda that captured its `this`.
/// A call that returns nothing is skipped once the target's memory is gone; any other then throws.
template <class T, class Function>
auto Bind(Ref<T> target, Function function) {
    if constexpr (std::is_member_function_pointer_v<Function>) {
        return [target = std::move(target),
                function]<class... Args>(Args&&... args) -> std::invoke_result_t<Function, T&, Args...> {
            if constexpr (std::is_void_v<std::invoke_result_t<Function, T&, Args...>>) {
                if (!target.Readable()) return;
            }
            return ((*target).*function)(std::forward<Args>(args)...);
        };
    } else {
        return [target = std::move(target), function = std::move(function)]<class... Args>(
                   Args&&... args) -> std::invoke_result_t<const Function&, Args...> {
            if (!target.Readable()) {
                if constexpr (std::is_void_v<std::invoke_result_t<const Function&, Args...>>) return;
                Detail::ThrowNullReference(true);
            }
            return function(std::forward<Args>(args)...);
        };
    }
}

template <class T, class Function>
auto Bind(T* target, Function function) {
    return Bind(Ref<T>(target), std::move(function));
}

}  // namespace Engine

template <class T>
struct std::hash<Engine::Ref<T>> {
    std::size_t operator()(const Engine::Ref<T>& ref) const noexcept {
        return std::hash<const void*>()(ref.Identity());
    }
};
