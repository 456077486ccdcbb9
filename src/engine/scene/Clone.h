#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

namespace Detail {
Ref<Object> CloneObject(const Ref<Object>& original, const Ref<Transform>& parent);
}

/// Copies the authored fields of an asset, or of a scene object with all that is under it; given a
/// component, it copies the component's object and gives back the component's copy.
///
/// References inside the copied subtree lead to the copies, others are shared, and a plain object held by
/// an authored field is copied too. The copy keeps the name and the local pose, and becomes the last child
/// of `parent`, or else a root of the active scene, before its hooks run.
template <class T>
Ref<T> Clone(const Ref<T>& original, const Ref<Transform>& parent = {}) {
    return Detail::CloneObject(original, parent).template As<T>();
}

}  // namespace Engine
