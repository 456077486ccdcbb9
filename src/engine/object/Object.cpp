/*
 * Ties the life of an object to the anchor that its handles share. Construction makes the anchor
 * and registers the object with the current runtime's heap. When the last Ref goes, the anchor is
 * queued there and the object is not deleted on the spot. The anchor itself goes once the object
 * is gone and no handle, strong or weak, is left.
 */
#include "engine/object/Object.h"

#include <fmt/format.h>

#include "engine/object/ObjectHeap.h"
#include "engine/object/Runtime.h"

namespace Engine {

namespace Detail {

Anchor* AnchorOf(const Object* object) {
    if (!object) throw InvalidCastError("A Ref can only name an Object");
    return object->anchor;
}

void LastHandleDropped(Anchor* anchor) noexcept {
    if (anchor->object) {
        if (anchor->heap) anchor->heap->Enqueue(*anchor);
    } else if (anchor->strong == 0 && anchor->weak == 0 && !anchor->queued) {
        delete anchor;
    }
}

void ThrowNullReference(bool freed) {
    throw NullReferenceError(freed ? "The object has been destroyed and freed" : "The reference is empty");
}

void ThrowInvalidCast(const Object& object, const std::type_info& wanted) {
    throw InvalidCastError(fmt::format("Cannot cast {} to {}", object.TypeName(), ShortNameOf(wanted)));
}

Handle& Handle::operator=(const Handle& other) {
    return *this = Handle(other);
}

Handle& Handle::operator=(Handle&& other) noexcept {
    Handle taken(std::move(other));
    std::swap(anchor, taken.anchor);
    std::swap(target, taken.target);
    return *this;
}

}  // namespace Detail

Object::Object() {
    ObjectHeap& heap = Runtime::Current().Heap();
    anchor = new Detail::Anchor{.object = this, .heap = &heap};
    heap.Add(*this);
}

Object::~Object() {
    if (anchor->heap) anchor->heap->Remove(*this);
    // Must be null before LastHandleDropped, which would otherwise queue the anchor of an object
    // that is going away.
    anchor->object = nullptr;
    anchor->alive = false;
    Detail::LastHandleDropped(anchor);
}

void Object::Adopt(const TypeInfo& exactType) {
    type = &exactType;
}

const TypeInfo& Object::GetType() const {
    return type ? *type : TypeOf<Object>();
}

const std::string& Object::TypeName() const {
    return GetType().Name();
}

void Destroy(const Ref<Object>& object) {
    if (object) Runtime::Current().Heap().Doom(*object);
}

void DestroyNow(const Ref<Object>& object) {
    if (object) ObjectHeap::DestroyNow(*object);
}

Pin::Pin(const Object& pinned) : object(const_cast<Object*>(&pinned)) {
    ++object->pins;
}

Pin::~Pin() {
    // FreeAll ignores pins, so the object may be freed before its Pin is.
    if (object.Readable()) --object->pins;
}

}  // namespace Engine
