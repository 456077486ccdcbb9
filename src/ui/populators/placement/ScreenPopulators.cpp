/*
 * Ties an object's position, rotation, screen rectangle and insets to the data of its node. Each
 * Setup returns false when the node is missing, and otherwise finds the widgets and wraps the node
 * values that Refresh will need. Refresh then carries values across: mostly from node to object,
 * but from object to node for the screen rectangle. Two paths lie outside Refresh: a resize writes
 * the world position back to the node, and a rectangle is registered under its id during Setup.
 */
#include "ui/populators/placement/ScreenPopulators.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/canvas/Canvas.h"
#include "ui/manager/screen/RectTransformExtensions.h"
#include "ui/manager/screen/ScreenFitters.h"

namespace Halvix {

template <class NodeType>
bool UiWorldPositionPopulator<NodeType>::Setup() {
    if (!this->node) return false;
    const Ref<SceneObject>& object = this->GetSceneObject();
    Halvix::Vector3Value& position = this->node->screenPosition;
    // A position already in the node wins over the object's own. Writing the result back means
    // that the node holds a position from here on, even if nothing has moved yet.
    const Vector3 seed = position.ValueOr(object->GetTransform()->Position());
    position.SetValue(seed);
    screenPosition = this->Wrap(position, seed);
    if (object->GetTransform().Is<Engine::RectTransform>()) {
        object->GetOrAddComponent<RectangleWatcher>()->RectangleHasChanged.Add(
            this, &UiWorldPositionPopulator::OnResized);
    }
    return true;
}

template <class NodeType>
void UiWorldPositionPopulator<NodeType>::Refresh() {
    this->GetTransform()->SetPosition(screenPosition.Value());
}

template <class NodeType>
void UiWorldPositionPopulator<NodeType>::OnResized() {
    // The call comes from the watcher rather than from the refresh cycle, so the node is checked
    // again here.
    if (this->node) this->node->screenPosition.SetValue(this->GetTransform()->Position());
}

// The template's bodies are in a source file, so each node type used with it must be instantiated
// here, or the program does not link.
template class UiWorldPositionPopulator<UiDataStorageNodeScreenPosition>;
template class UiWorldPositionPopulator<UiDataStorageNodeScreenPositionAndRotation>;

void UiScreenPositionPopulator::Describe(Engine::Type<UiScreenPositionPopulator>& type) {
    type.Base<UiNodePopulator>();
}

void UiScreenPositionAndRotationPopulator::Describe(
    Engine::Type<UiScreenPositionAndRotationPopulator>& type) {
    type.Base<UiNodePopulator>();
}

bool UiScreenPositionAndRotationPopulator::Setup() {
    if (!UiWorldPositionPopulator::Setup()) return false;
    const float seed = node->rotation.ValueOr(GetTransform()->EulerAngles().z);
    node->rotation.SetValue(seed);
    rotation = Wrap(node->rotation, seed);
    return true;
}

void UiScreenPositionAndRotationPopulator::Refresh() {
    UiWorldPositionPopulator::Refresh();
    // Sets x and y to zero, so a tilt authored on the object is gone after the first refresh.
    GetTransform()->SetEulerAngles({0, 0, rotation.Value()});
}

void UiScreenPositionAndRotationPopulator::RegisterObservers() {
    UiWorldPositionPopulator::RegisterObservers();
    // The base class observes the position alone, so a change of just the rotation would otherwise
    // go unnoticed.
    RegisterForObservation(rotation);
}

void UiScreenRectanglePopulator::Describe(Engine::Type<UiScreenRectanglePopulator>& type) {
    type.Base<UiNodePopulator>().Field("canvas", &UiScreenRectanglePopulator::canvas);
}

bool UiScreenRectanglePopulator::Setup() {
    if (!canvas) canvas = Engine::Canvas::Above(GetTransform());
    return node && FindWidget(rectTransform);
}

void UiScreenRectanglePopulator::Refresh() {
    node->screenRectangle.SetValue(RectTransformExtensions::GetScreenRectangle(*rectTransform, canvas));
}

void UiRectTransformPopulator::Describe(Engine::Type<UiRectTransformPopulator>& type) {
    type.Base<UiNodePopulator>().Field("id", &UiRectTransformPopulator::id);
}

bool UiRectTransformPopulator::Setup() {
    if (!node || id.empty()) return false;
    node->RegisterInstance(GetComponent<Engine::RectTransform>(), id);
    return true;
}

void UiRectTransformFollowerPopulator::Describe(Engine::Type<UiRectTransformFollowerPopulator>& type) {
    type.Base<UiNodePopulator>().Field("follower", &UiRectTransformFollowerPopulator::follower);
}

bool UiRectTransformFollowerPopulator::Setup() {
    return node && FindWidget(follower);
}

void UiRectTransformFollowerPopulator::Refresh() {
    const bool follows = node->HasRectangle();
    // Without a rectangle the follower is switched off and keeps the last one it was given.
    follower->SetEnabled(follows);
    if (follows) follower->rectangle = node->Rectangle();
}

void UiTransformInsetPopulator::Describe(Engine::Type<UiTransformInsetPopulator>& type) {
    type.Base<UiNodePopulator>();
}

bool UiTransformInsetPopulator::Setup() {
    if (!node || !FindWidget(rectTransform)) return false;
    // The default is built from the rectangle before the first Refresh alters its anchors and
    // offsets.
    inset = Wrap(node->inset, std::make_shared<RectTransformInset>(*rectTransform));
    return true;
}

void UiTransformInsetPopulator::Refresh() {
    // The wrapped value is a pointer that may be empty; the default made in Setup then takes its
    // place.
    const RectTransformInset& offsets = *(inset.Value() ? inset.Value() : inset.Default());
    // With the anchors in opposite corners of the parent, the offsets count from its edges: in a
    // parent 800 wide, a minimum x of 20 and a maximum x of -30 leave a width of 750. The anchors
    // go first because the offsets are relative to them.
    rectTransform->SetAnchors({0, 0}, {1, 1});
    rectTransform->SetPivot({0.5f, 0.5f});
    rectTransform->SetOffsets(offsets.OffsetMinimum(), offsets.OffsetMaximum());
}

}  // namespace Halvix
