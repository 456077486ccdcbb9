/*
 * Connects layout widgets to their nodes. Setup fails without a node or widget; otherwise it
 * usually wraps the node's values together with the widget's present settings, and Refresh pushes
 * the wrapped values into the widget. The resizable element also works in the other direction: its
 * resize events are passed on to the node, so it has subscriptions and a clock function to take
 * back in Shutdown.
 */
#include "ui/populators/layout/LayoutPopulators.h"

#include "engine/ui/layout/Fitters.h"
#include "ui/manager/layout/LayoutElements.h"
#include "ui/manager/layout/RadialLayoutGroup.h"

namespace Halvix {

void UiLayoutElementPopulator::Describe(Engine::Type<UiLayoutElementPopulator>& type) {
    type.Base<UiNodePopulator>().Field("layoutElement", &UiLayoutElementPopulator::layoutElement);
}

bool UiLayoutElementPopulator::Setup() {
    if (!node || !FindWidget(layoutElement)) return false;
    // The sizes as they were authored: a subclass reports scaled ones, which would be scaled again when set.
    const Engine::LayoutElement& element = *layoutElement;
    ignoreLayout = Wrap(node->ignoreLayout, element.IgnoreLayout());
    // Naming the class in the call switches off virtual dispatch, so the base getter runs even on
    // a subclass. If a subclass doubled its sizes, an authored width of 100 would otherwise be
    // read as 200, written back by Refresh and reported as 400.
    minimumWidth = Wrap(node->minimumWidth, element.LayoutElement::MinSize(Engine::AxisX));
    minimumHeight = Wrap(node->minimumHeight, element.LayoutElement::MinSize(Engine::AxisY));
    preferredWidth = Wrap(node->preferredWidth, element.LayoutElement::PreferredSize(Engine::AxisX));
    preferredHeight = Wrap(node->preferredHeight, element.LayoutElement::PreferredSize(Engine::AxisY));
    flexibleWidth = Wrap(node->flexibleWidth, element.LayoutElement::FlexibleSize(Engine::AxisX));
    flexibleHeight = Wrap(node->flexibleHeight, element.LayoutElement::FlexibleSize(Engine::AxisY));
    layoutPriority = Wrap(node->layoutPriority, element.LayoutPriority());
    return true;
}

void UiLayoutElementPopulator::RegisterObservers() {
    // These are the same eight values that Refresh applies. A value added to one list belongs in
    // the other as well, or its changes would not be observed.
    RegisterForObservation(ignoreLayout, minimumWidth, minimumHeight, preferredWidth, preferredHeight,
                           flexibleWidth, flexibleHeight, layoutPriority);
}

void UiLayoutElementPopulator::Refresh() {
    layoutElement->SetIgnoreLayout(ignoreLayout.Value());
    layoutElement->SetMinWidth(minimumWidth.Value());
    layoutElement->SetMinHeight(minimumHeight.Value());
    layoutElement->SetPreferredWidth(preferredWidth.Value());
    layoutElement->SetPreferredHeight(preferredHeight.Value());
    layoutElement->SetFlexibleWidth(flexibleWidth.Value());
    layoutElement->SetFlexibleHeight(flexibleHeight.Value());
    layoutElement->SetLayoutPriority(layoutPriority.Value());
}

void UiResizableLayoutElementPopulator::Describe(Engine::Type<UiResizableLayoutElementPopulator>& type) {
    type.Base<UiNodePopulator>().Field("layoutElement", &UiResizableLayoutElementPopulator::layoutElement);
}

bool UiResizableLayoutElementPopulator::Setup() {
    if (!node || !FindWidget(layoutElement)) return false;
    expanded = Wrap(node->expanded, layoutElement->Expanded());
    layoutElement->ElementHasResized.Add(this, &UiResizableLayoutElementPopulator::OnElementResized);
    layoutElement->ElementIsResizing.Add(this, &UiResizableLayoutElementPopulator::OnElementResizing);
    // The handlers and the clock are in place before the first Expand or Contract below, so that
    // movement already runs on UI time and its events can reach the node.
    layoutElement->SetDeltaTimeFunction(Bind(this, [this] { return UiDeltaTime(); }));
    // Called directly rather than through Refresh, which does nothing when the element already
    // agrees with the node.
    RefreshLayoutElement();
    return true;
}

void UiResizableLayoutElementPopulator::Refresh() {
    // Compares with the element's own state, so Expand or Contract is not called again on every
    // refresh, and an element that was switched by other code is brought back to the node's value.
    if (layoutElement->Expanded() != expanded.Value()) RefreshLayoutElement();
}

void UiResizableLayoutElementPopulator::Shutdown() {
    // Setup may have failed before it found an element, in which case there is nothing to undo.
    if (!layoutElement.Readable()) return;
    // The function set in Setup captures this view, so it is replaced with an empty one before the
    // view goes away.
    layoutElement->SetDeltaTimeFunction({});
    layoutElement->ElementHasResized.RemoveAll(this);
    layoutElement->ElementIsResizing.RemoveAll(this);
}

void UiResizableLayoutElementPopulator::RefreshLayoutElement() {
    expanded.Value() ? layoutElement->Expand() : layoutElement->Contract();
}

void UiResizableLayoutElementPopulator::OnElementResized(float size) {
    // The node gets a yes or no instead of the size: an element that comes to rest at 120 reports
    // true, one that has shrunk to 0 reports false. Epsilon absorbs a tiny remainder left by the
    // movement.
    if (node) node->OnResized(size > Engine::Maths::Epsilon);
}

void UiResizableLayoutElementPopulator::OnElementResizing() {
    if (node) node->OnResizing();
}

void UiLayoutGroupPopulator::Describe(Engine::Type<UiLayoutGroupPopulator>& type) {
    type.Base<UiNodePopulator>().Field("layoutGroup", &UiLayoutGroupPopulator::layoutGroup);
}

bool UiLayoutGroupPopulator::Setup() {
    if (!node || !FindWidget(layoutGroup)) return false;
    childAlignment = Wrap(node->childAlignment, layoutGroup->ChildAlignment());
    return true;
}

// Has no comparison with the old value: the alignment is set again on each call.
void UiLayoutGroupPopulator::Refresh() {
    layoutGroup->SetChildAlignment(childAlignment.Value());
}

void UiRadialLayoutGroupPopulator::Describe(Engine::Type<UiRadialLayoutGroupPopulator>& type) {
    type.Base<UiNodePopulator>().Field("radialLayoutGroup", &UiRadialLayoutGroupPopulator::radialLayoutGroup);
}

bool UiRadialLayoutGroupPopulator::Setup() {
    return node && FindWidget(radialLayoutGroup);
}

void UiAspectRatioFitterPopulator::Describe(Engine::Type<UiAspectRatioFitterPopulator>& type) {
    type.Base<UiNodePopulator>().Field("aspectRatioFitter", &UiAspectRatioFitterPopulator::aspectRatioFitter);
}

bool UiAspectRatioFitterPopulator::Setup() {
    if (!node || !FindWidget(aspectRatioFitter)) return false;
    aspectMode = Wrap(node->aspectMode, aspectRatioFitter->GetAspectMode());
    aspectRatio = Wrap(node->aspectRatio, aspectRatioFitter->AspectRatio());
    return true;
}

void UiAspectRatioFitterPopulator::Refresh() {
    aspectRatioFitter->SetAspectMode(aspectMode.Value());
    aspectRatioFitter->SetAspectRatio(aspectRatio.Value());
}

}  // namespace Halvix
