/*
 * Drives whether objects are active and how they are sorted, and resolves the component an
 * onboarding guide is pointed at. The canvas, sorting and enable views wrap node values in Setup
 * and write them out in Refresh. The enable view also acts earlier, in Register, because an
 * inactive object could not start. The onboarding view pushes nothing and only answers lookups.
 */
#include "ui/populators/layout/VisibilityPopulators.h"

#include "engine/render/Renderer.h"
#include "engine/ui/canvas/Canvas.h"

namespace Halvix {

void UiCanvasPopulator::Describe(Engine::Type<UiCanvasPopulator>& type) {
    type.Base<UiNodePopulator>().Field("canvas", &UiCanvasPopulator::canvas);
}

bool UiCanvasPopulator::Setup() {
    if (!node || !FindWidget(canvas)) return false;
    // The node's flag is the inverse of the widget's: an enabled canvas gives false here, and
    // Refresh negates the value again.
    disabled = Wrap(node->disabled, !canvas->Enabled());
    overrideSorting = Wrap(node->enableSorting, canvas->OverrideSorting());
    sortOrder = Wrap(node->sortOrder, canvas->SortingOrder());
    return true;
}

void UiCanvasPopulator::Refresh() {
    // Switches the whole object, so whatever sits under the canvas goes on and off with it.
    canvas->GetSceneObject()->SetActive(!disabled.Value());
    canvas->SetOverrideSorting(overrideSorting.Value());
    canvas->SetSortingOrder(sortOrder.Value());
}

void UiSortingGroupPopulator::Describe(Engine::Type<UiSortingGroupPopulator>& type) {
    type.Base<UiNodePopulator>().Field("sortingGroup", &UiSortingGroupPopulator::sortingGroup);
}

bool UiSortingGroupPopulator::Setup() {
    if (!node || !FindWidget(sortingGroup)) return false;
    sortingOrder = Wrap(node->sortingOrder, sortingGroup->sortingOrder);
    return true;
}

void UiSortingGroupPopulator::Refresh() {
    sortingGroup->sortingOrder = sortingOrder.Value();
}

void UiEnablePopulator::Describe(Engine::Type<UiEnablePopulator>& type) {
    type.Base<UiNodePopulator>().Field("enableSceneObject", &UiEnablePopulator::enableSceneObject);
}

void UiEnablePopulator::Register(const Ref<UiDataStorageNode>& value) {
    UiNodePopulator::Register(value);
    // This is the view's own object even when enableSceneObject names another one; Refresh then
    // sets the state of the target.
    GetSceneObject()->SetActive(true);
}

bool UiEnablePopulator::Setup() {
    if (enableSceneObject.Empty()) enableSceneObject = GetSceneObject();
    if (!node || !enableSceneObject) return false;
    enabledSelf = Wrap(node->enabledSelf, enableSceneObject->ActiveSelf());
    return true;
}

void UiEnablePopulator::Refresh() {
    // Checked again because the target can be a different object, which may be gone by now
    // although Setup found it.
    if (enableSceneObject) enableSceneObject->SetActive(enabledSelf.Value());
}

Ref<SceneObject> IOnboardingObjectLocator::GetLinkedSceneObject() const {
    const Ref<Engine::Component> component = LinkedComponent();
    return component ? component->GetSceneObject() : nullptr;
}

Ref<Transform> IOnboardingObjectLocator::GetLinkedTransform() const {
    const Ref<Engine::Component> component = LinkedComponent();
    return component ? component->GetTransform() : nullptr;
}

void UiOnboardingPopulator::Describe(Engine::Type<UiOnboardingPopulator>& type) {
    type.Base<UiNodePopulator>()
        .Field("selectedComponent", &UiOnboardingPopulator::selectedComponent)
        .Field("id", &UiOnboardingPopulator::id);
}

const std::string& UiOnboardingPopulator::Id() const {
    // Lookups can come while no node is bound, hence the Readable test before the node is touched.
    // The result is a reference to a string held by the node or by this view, so it should not be
    // stored.
    return node.Readable() && node->onboardingElementId.Assigned() ? node->onboardingElementId.Value() : id;
}

}  // namespace Halvix
