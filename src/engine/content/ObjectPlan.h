#pragma once

#include <string>
#include <vector>

#include "engine/content/ContentNode.h"
#include "engine/object/FunctionRef.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

struct ContentFile;
struct ObjectPlan;

/// What one file says about an object or a component.
struct PlanLayer {
    const ContentNode* node;
    ContentFile* file;
    /// The object that paths starting with "/" start from; null in a scene, where they name a root first.
    const ObjectPlan* root;
};

/// A scene object as its file describes it, with the templates that it is made from written out. Later
/// layers override earlier ones.
struct ObjectPlan {
    struct ComponentPlan {
        const TypeInfo* type;
        std::vector<PlanLayer> layers;
        Ref<Component> made;
    };

    /// Gives the file of the template that a node names, as seen from a file.
    using TemplateFinder = FunctionRef<ContentFile&(const ContentNode& name, ContentFile& from)>;

    void Add(const PlanLayer& layer, TemplateFinder findTemplate, int depth = 0);

    std::string name;
    std::vector<PlanLayer> layers;
    ComponentPlan transform{&TypeOf<Transform>()};
    std::vector<ComponentPlan> components;
    std::vector<std::unique_ptr<ObjectPlan>> children;
    Ref<SceneObject> made;

private:
    void AddComponents(const PlanLayer& list);
    void RequireTransform(const TypeInfo& type);
    ObjectPlan& Descendant(const ContentNode& entry);
};

/// The registered type of that name; an unknown name is a complaint at `where`.
const TypeInfo& RequireType(const std::string& name, const ContentNode& where);

}  // namespace Engine
