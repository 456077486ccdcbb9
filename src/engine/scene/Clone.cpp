/*
 * Copies an asset, or a scene object with its subtree, through a table from each original to its
 * copy. A tree is first built bare, and only then are fields copied, so that a reference to an
 * object later in the tree already has its target. Field values are walked by their described
 * types, and every reference among them is looked up in the table. The hooks of a tree run last,
 * when its fields are complete. Each request gets a Cloner of its own, because the table must not
 * carry over from one copy to the next.
 */
#include "engine/scene/Clone.h"

#include <unordered_map>

#include "engine/scene/Assembly.h"
#include "engine/scene/Scenes.h"

namespace Engine {

namespace {

/// One copy in the making: first the objects, then their fields, when every reference has a target.
class Cloner {
public:
    // Embedded assets are shared, not copied. The asset itself is not entered in the table, so a
    // field that refers to the original still does so in the copy.
    Ref<Object> CloneAsset(const Asset& original) {
        const Ref<Asset> copy = original.GetType().Create().Cast<Asset>();
        copy->SetName(original.Name());
        for (const Ref<Asset>& embedded : original.EmbeddedAssets()) copy->Embed(embedded);
        CopyFields(original.GetType(), InstanceOf(*copy), InstanceOf(original));
        copy->Start(true);
        return copy;
    }

    // `wanted` must be the root or a component met on the way down, since the result is looked up
    // in the table. An exception while the fields are set destroys the half-built copy and goes on
    // to the caller.
    Ref<Object> CloneTree(const SceneObject& root, const Object& wanted, Transform* parent) {
        const Ref<SceneObject> copy = CopyObject(root, nullptr);
        try {
            CopyStructure(root, *copy);
            for (const Component* original : components) {
                const Ref<Component> twin = copies.at(original).As<Component>();
                twin->SetEnabled(original->Enabled());  // Its description need not name Component as a base.
                CopyFields(original->GetType(), InstanceOf(*twin), InstanceOf(*original));
            }
            Assembly::FinishLoading(*copy);
        } catch (...) {
            // Nothing here was created yet, so no component hook runs. Without this the object and
            // its components would keep each other alive.
            DestroyNow(copy);
            throw;
        }
        Assembly::Launch({copy}, parent, parent ? nullptr : Service<Scenes>().Active().Get());
        return copies.at(&wanted);
    }

private:
    // The transform's type has to be given now, since an object refuses a second transform later.
    // The copy is in no scene, so setting its active flag runs no hooks.
    Ref<SceneObject> CopyObject(const SceneObject& original, Transform* parent) {
        Ref<SceneObject> copy =
            Assembly::NewObject(original.Name(), original.GetTransform()->GetType(), parent);
        copy->SetTag(original.Tag());
        copy->SetLayer(original.Layer());
        copy->SetActive(original.ActiveSelf());
        copies.emplace(&original, copy);
        return copy;
    }

    void CopyStructure(const SceneObject& original, SceneObject& copy) {
        const Ref<Transform>& transform = original.GetTransform();
        for (const Ref<Component>& component : original.Components()) {
            components.push_back(&*component);
            // The new object already has its transform, so the original's is paired with that one
            // instead of being added.
            copies.emplace(&*component, component == transform ? Ref<Component>(copy.GetTransform())
                                                               : copy.AddComponent(component->GetType()));
        }
        for (const Ref<Transform>& child : transform->Children()) {
            const SceneObject& below = *child->GetSceneObject();
            CopyStructure(below, *CopyObject(below, &*copy.GetTransform()));
        }
    }

    void CopyFields(const TypeInfo& type, void* to, const void* from) {
        for (const FieldInfo& field : type.Fields()) {
            if (!field.Copied()) continue;
            field.Read(from, [&](const void* original) {
                field.Write(to, [&](void* copy) { CopyValue(field.GetValueType(), copy, original); });
            });
        }
    }

    // Containers are emptied first, because a constructor may have filled them: a copy that starts
    // as [1] and an original of [2, 3] must give [2, 3]. Only a map's elements need a key. A
    // record without described fields is assigned whole.
    void CopyValue(const ValueType& type, void* to, const void* from) {
        switch (type.Kind()) {
            case ValueKind::Reference: type.SetReference(to, Counterpart(type.GetReference(from))); return;
            case ValueKind::Optional:
            case ValueKind::List:
            case ValueKind::Map:
                type.Clear(to);
                type.ForEach(from, [&](const void* fromKey, const void* fromElement) {
                    type.Add(to, [&](void* key, void* element) {
                        if (key) CopyValue(type.KeyType(), key, fromKey);
                        CopyValue(type.ElementType(), element, fromElement);
                    });
                });
                return;
            case ValueKind::Record:
                if (!type.Described().Fields().empty()) return CopyFields(type.Described(), to, from);
                [[fallthrough]];
            default: type.Assign(to, from);
        }
    }

    Ref<Object> Counterpart(const Ref<Object>& original) {
        if (!original) return original;
        if (const auto found = copies.find(&*original); found != copies.end()) return found->second;
        const TypeInfo& type = original->GetType();
        if (original.Is<Asset>() || original.Is<Component>() || !type.Creatable()) return original;

        // Entered in the table before its fields are copied, so that a cycle ends: if A holds B
        // and B holds A, the second visit to A finds its copy. Two fields that share an object
        // also share its copy.
        const Ref<Object> copy = copies[&*original] = type.Create();
        CopyFields(type, InstanceOf(*copy), InstanceOf(*original));
        return copy;
    }

    std::unordered_map<const Object*, Ref<Object>> copies;
    // In the order visited, an object's before its children's; the fields are copied in that
    // order.
    std::vector<const Component*> components;
};

}  // namespace

Ref<Object> Detail::CloneObject(const Ref<Object>& original, const Ref<Transform>& parent) {
    if (!original) throw ArgumentError("The object to clone is empty or destroyed");
    if (const auto asset = original.As<Asset>()) return Cloner().CloneAsset(*asset);
    const auto component = original.As<Component>();
    const Ref<SceneObject> root = component ? component->GetSceneObject() : original.Cast<SceneObject>();
    return Cloner().CloneTree(*root, *original, parent.Get());
}

}  // namespace Engine
