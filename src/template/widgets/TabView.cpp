#include "template/widgets/TabView.h"

#include <algorithm>

#include "engine/object/Runtime.h"
#include "engine/object/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Button.h"
#include "template/widgets/Badge.h"

namespace Halvix::Template {

namespace {

using Engine::RectTransform;

constexpr float SlideSeconds = 0.25f;

}  // namespace

void TabView::Describe(Engine::Type<TabView>& type) {
    type.Base<Component>()
        .Field("background", &TabView::background)
        .Field("tabs", &TabView::tabs)
        .Field("inactiveOffet", &TabView::inactiveOffet)
        .Field("minimisedOffset", &TabView::minimisedOffset);
}

void TabView::HandleCreated() {
    for (int index = 0; index < Count(); ++index) {
        const Ref<RectTransform>& tab = tabs[index];
        if (const auto button = tab->GetComponent<Engine::Button>())
            button->Clicked.Add(this, [this, index] { SetCurrent(index); });
        tabList.push_back(
            {tab, tab->AnchoredPosition(), tab->GetComponentInChildren<Badge>(Engine::Search::All), {}});
    }
}

void TabView::Prepare() {
    if (position) return;
    position = GetRectTransform().AnchoredPosition();
    lastIndex = background->SiblingIndex();
    for (const Ref<RectTransform>& tab : tabs) lastIndex = std::max(lastIndex, tab->SiblingIndex());
    current = IndexOf(ActiveTab());
}

RectTransform& TabView::GetRectTransform() const {
    return *GetTransform().Cast<RectTransform>();
}

int TabView::IndexOf(const Ref<Transform>& child) const {
    const auto found = std::find(tabs.begin(), tabs.end(), child);
    return found == tabs.end() ? -1 : static_cast<int>(found - tabs.begin());
}

Ref<RectTransform> TabView::ActiveTab() const {
    const std::vector<Ref<Transform>>& children = GetTransform()->Children();
    if (children.empty() || children.front() == background) return nullptr;
    const auto last = std::find_if(children.rbegin(), children.rend(),
                                   [this](const Ref<Transform>& child) { return IndexOf(child) >= 0; });
    return last == children.rend() ? nullptr : last->As<RectTransform>();
}

int TabView::EnabledCount() const {
    return static_cast<int>(std::ranges::count_if(
        tabs, [](const Ref<RectTransform>& tab) { return tab->GetSceneObject()->ActiveSelf(); }));
}

void TabView::SetEnabledCount(int value) {
    for (int index = 0; index < Count(); ++index) tabs[index]->GetSceneObject()->SetActive(index < value);
}

void TabView::SetCurrent(int value) {
    Prepare();
    if (value < 0 || value >= Count()) value = -1;
    if (std::exchange(current, value) == value) return;

    if (value < 0) {
        background->SetAsFirstSibling();
    } else {
        MoveToLast(background);
        MoveToLast(tabs[value]);
    }
    for (int index = 0; Tab & tab : tabList) {
        Move(tab.moveCoroutine, tab.rectTransform, tab.position,
             index++ == value ? tab.position : tab.position + inactiveOffet);
    }
    CurrentHasChanged(value);
}

void TabView::SetMinimised(bool value) {
    Prepare();
    if (std::exchange(minimised, value) == value) return;
    const Vector2 away = *position + minimisedOffset;
    Move(minimiseCoroutine, &GetRectTransform(), value ? *position : away, value ? away : *position);
}

void TabView::SetBadgeCount(int tabIndex, int count) {
    if (const Ref<Badge>& badge = At(tabList, tabIndex).badge) badge->SetCount(count);
}

void TabView::MoveToLast(const Ref<RectTransform>& rectangle) const {
    rectangle->SetSiblingIndex(lastIndex);
}

void TabView::Move(RoutineHandle& running, const Ref<RectTransform>& rectangle, Vector2 from, Vector2 to) {
    running.Stop();
    running = BeginRoutine(Slide(rectangle, from, to));
}

Routine TabView::Slide(Ref<RectTransform> rectangle, Vector2 from, Vector2 to) {
    for (float timer = 0; timer < SlideSeconds;) {
        timer += Service<Engine::Time>().UnscaledDeltaTime();
        rectangle->SetAnchoredPosition(Vector2::Lerp(from, to, timer / SlideSeconds));
        co_await NextFrame();
    }
}

}  // namespace Halvix::Template
