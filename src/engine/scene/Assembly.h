#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

namespace Engine {

/// Puts scene objects together with no hook running, for the loader and for cloning, and then sets them
/// going all at once.
class Assembly {
public:
    /// An object in no scene, or the last child of such an object.
    static Ref<SceneObject> NewObject(std::string name, const TypeInfo& transformType, Transform* parent);

    /// Runs HandleLoaded throughout, once the fields are set.
    static void FinishLoading(SceneObject& root);
    /// Puts the trees under `parent`, or else at the root of `scene`, and runs every creation hook and then
    /// every enabling hook.
    static void Launch(const std::vector<Ref<SceneObject>>& roots, Transform* parent, Scene* scene);

    /// Runs the hooks that are due on components whose objects' activation has changed.
    static void RunDueHooks(const std::vector<Component*>& affected);
};

}  // namespace Engine
