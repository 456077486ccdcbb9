#include "template/widgets/WidgetPopulators.h"

#include "template/widgets/Badge.h"
#include "template/widgets/TabView.h"

namespace Halvix::Template {

void UiBadgePopulator::Describe(Engine::Type<UiBadgePopulator>& type) {
    type.Base<UiNodePopulator>().Field("badge", &UiBadgePopulator::badge);
}

bool UiBadgePopulator::Setup() {
    if (badge.Empty()) badge = GetComponentInChildren<Badge>(Engine::Search::All);
    if (!node || !badge) return false;
    count = Wrap(node->count, badge->Count());
    return true;
}

void UiBadgePopulator::Refresh() {
    badge->SetCount(count.Value());
}

void UiTabViewPopulator::Describe(Engine::Type<UiTabViewPopulator>& type) {
    type.Base<UiNodePopulator>()
        .Field("tabView", &UiTabViewPopulator::tabView)
        .Field("id", &UiTabViewPopulator::id);
}

bool UiTabViewPopulator::Setup() {
    if (!node || !FindWidget(tabView)) return false;
    tabView->Prepare();
    current = Wrap(node->current, tabView->Current());
    count = Wrap(node->count, tabView->EnabledCount());
    minimised = Wrap(node->minimised, tabView->Minimised());
    tabView->CurrentHasChanged.Add(this, [this](int index) { node->RegisterInstance(id, index); });
    return true;
}

void UiTabViewPopulator::Refresh() {
    if (tabView->Count() == 0) return;
    if (const int value = current.Value(); std::exchange(currentValue, value) != value)
        tabView->SetCurrent(value);
    if (const int value = count.Value(); std::exchange(countValue, value) != value)
        tabView->SetEnabledCount(value);
    tabView->SetMinimised(minimised.Value());
    node->RegisterInstance(id, currentValue);
    for (int index = 0; index < tabView->Count(); ++index)
        tabView->SetBadgeCount(index, node->GetBadgeCount(index));
}

}  // namespace Halvix::Template
