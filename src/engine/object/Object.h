#pragma once

#include <string>
#include <utility>

#include "engine/object/Ref.h"

namespace Engine {

class TypeInfo;
template <class T>
class Type;
template <class T>
const TypeInfo& TypeOf();

/// The base of scene objects, components, assets, and plain objects that are shared on the main thread.
/// Make one with New and hold it by Ref. Its memory is freed between frames, once nothing holds it.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    const TypeInfo& GetType() const;
    /// The name of the object's class, without its namespace.
    const std::string& TypeName() const;

    bool IsDestroyed() const { return !anchor->alive; }
    /// Destroy was called; the end of the frame may not have come yet.
    bool IsDoomed() const { return doomed; }

protected:
    Object();

    /// Runs the object's hooks and takes it out of whatever holds it, just before it is marked destroyed.
    virtual void Dismantle() {}

private:
    friend class ObjectHeap;
    friend class Pin;
    friend Detail::Anchor* Detail::AnchorOf(const Object*);
    template <class T, class... Args>
    friend Ref<T> New(Args&&...);

    void Adopt(const TypeInfo& exactType);

    Detail::Anchor* anchor;
    const TypeInfo* type = nullptr;  ///< Null for an object that New did not make, which is not ours to free.
    std::size_t heapIndex = 0;
    int pins = 0;
    bool doomed = false;
    bool dismantled = false;
};

/// Makes a plain object. Components come from SceneObject::AddComponent and assets from CreateAsset.
template <class T, class... Args>
Ref<T> New(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    static_cast<Object*>(object)->Adopt(TypeOf<T>());
    return object;
}

/// Destroys an object at the end of the frame. An empty or destroyed one is ignored.
void Destroy(const Ref<Object>& object);
void DestroyNow(const Ref<Object>& object);

/// Holds an object so that not even a change of scene frees it. A suspended routine holds its `this` so.
class Pin {
public:
    Pin() = default;
    explicit Pin(const Object& object);
    Pin(const Pin&) = delete;
    Pin& operator=(const Pin&) = delete;
    ~Pin();

private:
    Ref<Object> object;
};

}  // namespace Engine

// New describes the type that it makes.
#include "engine/reflection/Type.h"
