/*
 * Keeps destroying an object apart from freeing it. Destroying runs Dismantle and clears the alive
 * flag, while the memory stays for the handles that still name it. Freeing deletes the object,
 * either because its strong count is zero or because a condition picks it although it is held.
 * Objects without a type are passed over by both ways of freeing.
 */
#include "engine/object/ObjectHeap.h"

namespace Engine {

ObjectHeap::~ObjectHeap() {
    FreeAll();
    // What remains was not made by New and may outlive the heap, so its destructor must not call
    // Remove.
    for (Object* notOurs : objects) notOurs->anchor->heap = nullptr;
}

void ObjectHeap::Add(Object& object) {
    object.heapIndex = objects.size();
    objects.push_back(&object);
}

void ObjectHeap::Remove(Object& object) {
    // Moves the last object into the gap, which changes the order: A, B, C without A becomes C, B.
    objects[object.heapIndex] = objects.back();
    objects[object.heapIndex]->heapIndex = object.heapIndex;
    objects.pop_back();
}

void ObjectHeap::Enqueue(Detail::Anchor& anchor) {
    if (!std::exchange(anchor.queued, true)) unreferenced.push_back(&anchor);
}

void ObjectHeap::Doom(Object& object) {
    if (!std::exchange(object.doomed, true)) doomed.emplace_back(&object);
}

void ObjectHeap::DestroyNow(Object& object) {
    if (std::exchange(object.dismantled, true)) return;
    object.doomed = true;
    object.Dismantle();
    object.anchor->alive = false;
}

void ObjectHeap::DestroyDoomed() {
    // A hook may doom more objects, which go in the same pass.
    for (std::size_t i = 0; i < doomed.size(); ++i) {
        if (Object* object = doomed[i].Get()) DestroyNow(*object);
    }
    doomed.clear();
}

void ObjectHeap::FreeUnreferenced() {
    while (!unreferenced.empty()) {
        Detail::Anchor* anchor = unreferenced.back();
        unreferenced.pop_back();
        // Counted again, since a Ref may have been taken while the anchor waited.
        if (anchor->strong == 0 && anchor->object && anchor->object->type) {
            anchor->alive = false;
            // The anchor still counts as queued here, so the destructor does not delete it and it
            // can be read below.
            delete anchor->object;
        }
        anchor->queued = false;
        if (!anchor->object) Detail::LastHandleDropped(anchor);
    }
}

void ObjectHeap::FreeWhere(bool (*condition)(const Object&)) {
    std::vector<Ref<Object>> chosen;
    for (Object* object : objects) {
        if (object->type && condition(*object)) chosen.emplace_back(object);
    }
    // All are marked before the first delete, so that a destructor sees its chosen neighbours as
    // destroyed.
    for (const Ref<Object>& object : chosen) object->anchor->alive = false;
    for (const Ref<Object>& object : chosen) delete &*object;
    chosen.clear();
    FreeUnreferenced();
}

void ObjectHeap::FreeDestroyed() {
    FreeWhere([](const Object& object) { return object.IsDestroyed() && object.pins == 0; });
}

void ObjectHeap::FreeAll() {
    doomed.clear();
    FreeUnreferenced();
    FreeWhere([](const Object&) { return true; });
}

}  // namespace Engine
