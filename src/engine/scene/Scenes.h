#pragma once

#include <string>
#include <vector>

#include "engine/object/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

class Resources;

/// A set of root objects that are loaded and unloaded together. A Ref to it tests false once it is unloaded.
class Scene final : public Object {
public:
    explicit Scene(std::string name) : name(std::move(name)) {}

    const std::string& Name() const { return name; }
    std::vector<Ref<SceneObject>> Roots() const;

private:
    friend class Scenes;
    friend class Transform;

    void Dismantle() override;

    std::string name;
    std::vector<Ref<Transform>> roots;
    bool wasActive = false;
};

/// A scene that is being loaded.
class SceneLoad final : public AsyncOperation {
public:
    /// Empty until the load is done, and if it failed.
    Ref<Scene> scene;
};

/// The loaded scenes. The scene "Restart" is the content file "scenes/Restart.yaml", in any letter case.
class Scenes {
public:
    explicit Scenes(Runtime& runtime);

    /// Raised after the scene's creation hooks and before its first-frame hooks.
    Event<const Ref<Scene>&> SceneWasLoaded;

    /// In load order. The objects that survive scene loads are in none of them.
    const std::vector<Ref<Scene>>& Loaded() const { return loaded; }
    /// The first loaded scene of that name, or empty.
    Ref<Scene> Find(std::string_view name) const;

    /// Where new root objects go: at first the first scene, or an empty one made when there is none.
    Ref<Scene> Active();
    void SetActive(const Ref<Scene>& scene);

    bool CanLoad(std::string_view name) const;
    /// Adds the scene now. An unknown name is a KeyNotFoundError.
    Ref<Scene> Load(std::string_view name);
    /// Adds the scene at the start of the next frame. An unknown name throws here; a mistake in the file is
    /// reported then, and the load ends without a scene.
    Ref<SceneLoad> LoadAsync(std::string_view name);
    Ref<Scene> CreateEmpty(std::string name);
    /// Destroys the scene and its objects at the start of the next frame.
    Ref<AsyncOperation> UnloadAsync(const Ref<Scene>& scene);

    /// Both take a root object, and make it the last root.
    void MoveToScene(const Ref<SceneObject>& root, const Ref<Scene>& scene);
    void KeepAcrossLoads(const Ref<SceneObject>& root);

    /// The first active object of that name in any scene, or empty.
    Ref<SceneObject> FindObject(std::string_view name) const;

    /// Every T in every scene.
    template <class T>
    std::vector<Ref<T>> FindComponents(Search search = Search::ActiveOnly) const {
        std::vector<Ref<T>> matches;
        for (const Ref<SceneObject>& root : AllRoots(search)) {
            root->ForEachComponentInChildren<T>(search, [&](T& match) { matches.emplace_back(&match); });
        }
        return matches;
    }
    template <class T>
    Ref<T> FindComponent(Search search = Search::ActiveOnly) const {
        for (const Ref<SceneObject>& root : AllRoots(search)) {
            if (Ref<T> match = root->GetComponentInChildren<T>(search)) return match;
        }
        return nullptr;
    }

private:
    friend class Runtime;
    friend class Scene;

    std::vector<Ref<SceneObject>> AllRoots(Search search) const;
    void Broadcast(FunctionRef<void(Component&)> hook);
    void Forget(Scene& scene);
    void DestroyEverything();

    Runtime& runtime;
    std::vector<Ref<Scene>> loaded;
    Ref<Scene> active;
    Ref<Scene> persistent;
    int unloading = 0;
    bool mainSceneChanged = false;
};

}  // namespace Engine
