#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/scene/Transform.h"

namespace Engine {

class Scene;

namespace Detail {

/// The component as a T, or null. A final class needs no search of the bases: its exact type says.
template <class T>
T* ComponentAs(Component& component) {
    if constexpr (std::is_final_v<T> && std::is_base_of_v<Component, T>) {
        return typeid(component) == typeid(T) ? static_cast<T*>(&component) : nullptr;
    } else {
        return dynamic_cast<T*>(&component);
    }
}

}  // namespace Detail

/// A node of a scene or of an object template: a name, a transform, which holds its place in the hierarchy,
/// and components. Searches take any class or interface; descendants are searched depth first.
class SceneObject final : public Object {
public:
    /// A new active object: the last child of `parent`, at its origin, or else a root of the active scene.
    template <class TransformType = Transform>
    static Ref<SceneObject> Create(std::string name, const Ref<Transform>& parent = {}) {
        return Create(std::move(name), parent, TypeOf<TransformType>());
    }
    static Ref<SceneObject> Create(std::string name, const Ref<Transform>& parent,
                                   const TypeInfo& transformType);

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    /// The names from the root down, joined by "/".
    std::string Path() const;

    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    /// An index from Layers.
    int Layer() const { return layer; }
    void SetLayer(int value);

    const Ref<Transform>& GetTransform() const { return transform; }
    /// Empty for an object of a template, which is in no scene and on which no hook runs.
    Ref<Scene> GetScene() const;
    bool IsTemplate() const { return !scene && !IsDoomed(); }

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    /// The hooks run inside the call.
    void SetActive(bool value);

    /// Its creation and enabling hooks run inside the call, or else when the object first becomes active.
    template <class T, class... Args>
    Ref<T> AddComponent(Args&&... args) {
        Ref<T> component = New<T>(std::forward<Args>(args)...);
        Attach(component);
        return component;
    }
    Ref<Component> AddComponent(const TypeInfo& type);

    /// The transform first, then the others in the order in which they were added.
    const std::vector<Ref<Component>>& Components() const { return components; }
    /// Changes whenever a component comes or goes, so that what was found among them can be kept until then.
    std::uint64_t ComponentChanges() const { return componentChanges; }

    template <class T>
    Ref<T> GetComponent() const {
        return First<T>(Scope::Self, Search::All);
    }
    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const {
        return First<T>(Scope::Descendants, search);
    }
    template <class T>
    Ref<T> GetComponentInParent(Search search = Search::ActiveOnly) const {
        return First<T>(Scope::Ancestors, search);
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return All<T>(Scope::Self, Search::All);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
        return All<T>(Scope::Descendants, search);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInParent(Search search = Search::ActiveOnly) const {
        return All<T>(Scope::Ancestors, search);
    }
    template <class T>
    Ref<T> GetOrAddComponent() {
        Ref<T> existing = GetComponent<T>();
        return existing ? existing : AddComponent<T>();
    }
    Ref<Component> GetComponent(const TypeInfo& type) const;

    /// Calls `visit(T&)` for each of this object's components that is a T, without allocating.
    template <class T, class Visitor>
    void ForEachComponent(Visitor&& visit) const {
        Walk(Scope::Self, Search::All, [&](auto& component) {
            if (T* match = Detail::ComponentAs<T>(component)) visit(*match);
            return false;
        });
    }

    /// The same for this object and its descendants. The hierarchy must not change meanwhile.
    template <class T, class Visitor>
    void ForEachComponentInChildren(Search search, Visitor&& visit) const {
        Walk(Scope::Descendants, search, [&](auto& component) {
            if (T* match = Detail::ComponentAs<T>(component)) visit(*match);
            return false;
        });
    }

private:
    friend class Assembly;
    friend class Component;
    friend class Scenes;
    friend class Transform;
    template <class T, class... Args>
    friend Ref<T> New(Args&&...);

    enum class Scope { Self, Ancestors, Descendants };

    SceneObject() = default;

    /// Stops, and is true, once `visit` is.
    bool Walk(Scope scope, Search search, FunctionRef<bool(Component&)> visit) const;

    template <class T>
    Ref<T> First(Scope scope, Search search) const {
        T* match = nullptr;
        Walk(scope, search,
             [&](auto& component) { return (match = Detail::ComponentAs<T>(component)) != nullptr; });
        return match;
    }

    template <class T>
    std::vector<Ref<T>> All(Scope scope, Search search) const {
        std::vector<Ref<T>> matches;
        Walk(scope, search, [&](auto& component) {
            if (T* match = Detail::ComponentAs<T>(component)) matches.emplace_back(match);
            return false;
        });
        return matches;
    }

    void Attach(const Ref<Component>& component);
    void EnterScene(Scene* value);
    /// Brings the subtree's active flags, and then its components' hooks, into line with its parent.
    void RefreshActivation();
    void PropagateActivation(std::vector<Component*>& affected);
    void Dismantle() override;

    std::string name;
    std::string tag;
    int layer = 0;
    Scene* scene = nullptr;
    Ref<Transform> transform;
    std::vector<Ref<Component>> components;
    std::uint64_t componentChanges = 0;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool dismantling = false;
};

template <class T>
Ref<T> Component::GetComponent() const {
    return sceneObject->GetComponent<T>();
}

template <class T>
Ref<T> Component::GetComponentInChildren(Search search) const {
    return sceneObject->GetComponentInChildren<T>(search);
}

template <class T>
Ref<T> Component::GetComponentInParent(Search search) const {
    return sceneObject->GetComponentInParent<T>(search);
}

template <class T>
std::vector<Ref<T>> Component::GetComponents() const {
    return sceneObject->GetComponents<T>();
}

template <class T>
std::vector<Ref<T>> Component::GetComponentsInChildren(Search search) const {
    return sceneObject->GetComponentsInChildren<T>(search);
}

}  // namespace Engine
