#pragma once

#include <vector>

#include "engine/object/Object.h"

namespace Engine {

/// Knows every object of a runtime, and is the only place where one is destroyed or freed.
class ObjectHeap {
public:
    ObjectHeap() = default;
    ObjectHeap(const ObjectHeap&) = delete;
    ObjectHeap& operator=(const ObjectHeap&) = delete;
    ~ObjectHeap();

    /// How many objects are in memory, destroyed ones included.
    std::size_t Count() const { return objects.size(); }
    const std::vector<Object*>& Objects() const { return objects; }
    /// How many Refs name the object.
    static int HoldCount(const Object& object) { return object.anchor->strong; }

    void Doom(Object& object);
    static void DestroyNow(Object& object);
    void DestroyDoomed();

    void FreeUnreferenced();
    /// Frees destroyed objects even though they are held, which breaks their cycles.
    void FreeDestroyed();
    void FreeAll();

private:
    friend class Object;
    friend void Detail::LastHandleDropped(Detail::Anchor*) noexcept;

    void Add(Object& object);
    void Remove(Object& object);
    void Enqueue(Detail::Anchor& anchor);
    void FreeWhere(bool (*condition)(const Object&));

    std::vector<Object*> objects;
    std::vector<Ref<Object>> doomed;
    std::vector<Detail::Anchor*> unreferenced;
};

}  // namespace Engine
