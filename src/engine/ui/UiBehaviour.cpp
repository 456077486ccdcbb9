/*
 * Gives UI components access to their rectangle, requests layout for them and passes hooks down
 * the hierarchy, visiting an object's own components before its children.
 */
#include "engine/ui/UiBehaviour.h"

#include "engine/content/ContentAttributes.h"
#include "engine/object/Runtime.h"
#include "engine/ui/layout/Layout.h"

namespace Engine {
namespace {

void CallThroughout(const Transform& transform, void (UiBehaviour::*hook)()) {
    const SceneObject& object = *transform.GetSceneObject();
    // Ends the whole branch, since nothing below an inactive object is active in the hierarchy.
    if (!object.ActiveInHierarchy()) return;
    object.ForEachComponent<UiBehaviour>(
        [&](UiBehaviour& behaviour) { Runtime::Current().Guard([&] { (behaviour.*hook)(); }); });
    for (int i = 0; i < transform.ChildCount(); ++i) CallThroughout(*transform.Child(i), hook);
}

}  // namespace

void UiBehaviour::Describe(Type<UiBehaviour>& type) {
    type.Base<Component>().With(NeedsTransform(TypeOf<RectTransform>()));
}

RectTransform& UiBehaviour::GetRectTransform() const {
    RectTransform* rect = RectTransform::From(GetTransform());
    if (!rect) {
        throw MissingComponentError("The " + TypeName() + " of " + GetSceneObject()->Path() +
                                    " needs a RectTransform");
    }
    return *rect;
}

void UiBehaviour::HandleParentChanged() {
    // Under a new parent both the canvas and the groups above may differ, so both hooks run.
    if (!GetSceneObject()->ActiveInHierarchy()) return;
    HandleCanvasChanged();
    HandleCanvasGroupChanged();
}

void UiBehaviour::RequestLayout() const {
    // Setters may run before the component has an object, when there is no layout to mark.
    if (!GetSceneObject()) return;
    if (RectTransform* rect = RectTransform::From(GetTransform())) Layout::MarkForRebuild(*rect);
}

void UiBehaviour::Broadcast(void (UiBehaviour::*hook)()) const {
    if (GetSceneObject()) CallThroughout(*GetTransform(), hook);
}

}  // namespace Engine
