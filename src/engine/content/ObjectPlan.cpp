/*
 * Flattens an object's content node, the templates it names and its overrides into one tree of
 * plans, without creating any scene object. Add appends a layer at a time, a template's before the
 * node's own, so a list of layers runs from the weakest to the strongest. It calls itself for
 * templates, children and overridden descendants. Mistakes found on the way are complaints at the
 * node that has them.
 */
#include "engine/content/ObjectPlan.h"

#include <algorithm>
#include <array>

#include "engine/content/ContentAttributes.h"
#include "engine/content/ContentFile.h"
#include "engine/format/Strings.h"
#include "engine/object/Runtime.h"
#include "engine/reflection/TypeRegistry.h"

namespace Engine {

namespace {

constexpr int MaximumTemplateDepth = 32;

void CheckKeys(const ContentNode& object, bool isFile) {
    static constexpr std::array keys{"name",     "template", "active", "tag",        "layer",    "position",
                                     "rotation", "scale",    "rect",   "components", "children", "overrides"};
    for (const ContentNode& entry : object.Entries()) {
        // These two keys belong to a file as a whole, so they are refused on nested objects.
        const bool ofFile = isFile && (entry.key == "assets" || entry.key == "uses");
        if (!ofFile && std::ranges::find(keys, entry.key) == keys.end()) {
            entry.Complain("An object has no \"" + entry.key + "\"");
        }
    }
}

}  // namespace

const TypeInfo& RequireType(const std::string& name, const ContentNode& where) {
    const TypeInfo* type = Service<TypeRegistry>().Find(name);
    if (!type) where.Complain("There is no type named " + name);
    if (!type->Creatable()) where.Complain(name + " cannot be created");
    return *type;
}

void ObjectPlan::Add(const PlanLayer& layer, TemplateFinder findTemplate, int depth) {
    const ContentNode& node = *layer.node;
    CheckKeys(node, &node == &layer.file->Document());

    if (const ContentNode* base = node.Find("template")) {
        // The chain of templates is followed before any layer is added, so an object that has a
        // layer already is being overridden.
        if (!layers.empty()) base->Complain("An override cannot change an object's template");
        // Children are added with the same depth and only a step into a template adds one, so a
        // cycle that runs through a template's child reaches the limit too.
        if (depth >= MaximumTemplateDepth) base->Complain("This template contains itself");
        ContentFile& file = findTemplate(*base, *layer.file);
        // The stem is a default. It is set before the recursion so that a "name" in the template,
        // or in this node below, replaces it.
        name = file.Stem();
        Add({&file.Document(), &file, this}, findTemplate, depth + 1);
    }
    layers.push_back(layer);

    const auto within = [&](const ContentNode& part) { return PlanLayer{&part, layer.file, layer.root}; };
    if (const ContentNode* given = node.Find("name")) name = given->Text();
    if (const ContentNode* rect = node.Find("rect")) RequireTransform(RequireType("RectTransform", *rect));
    if (const ContentNode* list = node.Find("components")) AddComponents(within(*list));
    if (const ContentNode* list = node.Find("children")) {
        for (const ContentNode& child : list->Items()) {
            children.emplace_back(std::make_unique<ObjectPlan>())->Add(within(child), findTemplate, depth);
        }
    }
    // Overrides come last because they look children up by name, and those of the template and of
    // this node must exist by then. An entry that gives a "name" renames its child, so entries
    // after it have to use the new name.
    if (const ContentNode* overrides = node.Find("overrides")) {
        for (const ContentNode& entry : overrides->Entries())
            Descendant(entry).Add(within(entry), findTemplate, depth);
    }
}

void ObjectPlan::AddComponents(const PlanLayer& list) {
    // The n-th entry of a type overrides the n-th such component of the earlier layers, if there is one.
    std::vector<bool> overridden(components.size());
    for (const ContentNode& item : list.node->Items()) {
        if (!item.IsScalar() && item.Entries().size() != 1)
            item.Complain("A component is one type and its fields");
        const TypeInfo& type = RequireType(item.IsScalar() ? item.scalar : item.children[0].key, item);
        const PlanLayer layer{item.IsScalar() ? &item : &item.children[0], list.file, list.root};
        // An object has one transform, so its layers go to that plan and not into the list of
        // components.
        if (type.DerivesFrom(TypeOf<Transform>())) {
            RequireTransform(type);
            transform.layers.push_back(layer);
            continue;
        }
        if (const auto* needed = type.Find<NeedsTransform>()) RequireTransform(*needed->type);

        // With earlier components A, B, A, a list of A, A, A takes indices 0 and 2 and then
        // appends a new A at 3. Appended components lie beyond the size of `overridden`, so a list
        // cannot override its own entries.
        std::size_t index = 0;
        while (index < overridden.size() && (overridden[index] || components[index].type != &type)) ++index;
        if (index < overridden.size()) overridden[index] = true;
        ComponentPlan& component =
            index < overridden.size() ? components[index] : components.emplace_back(ComponentPlan{&type});
        component.layers.push_back(layer);
    }
}

void ObjectPlan::RequireTransform(const TypeInfo& type) {
    // The type only narrows: asking for a base type later leaves the derived one in place.
    if (type.DerivesFrom(*transform.type)) transform.type = &type;
}

ObjectPlan& ObjectPlan::Descendant(const ContentNode& entry) {
    ObjectPlan* plan = this;
    // "body/arm" looks for "body" among this object's children and then for "arm" among that
    // child's. Of several children with one name, the first is taken.
    for (const std::string& step : Strings::Split(entry.key, '/')) {
        const auto found =
            std::ranges::find(plan->children, step, [](const auto& child) { return child->name; });
        if (found == plan->children.end()) entry.Complain("There is no child " + entry.key + " to override");
        plan = found->get();
    }
    return *plan;
}

}  // namespace Engine
