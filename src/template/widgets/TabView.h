#pragma once

#include "core/Vocabulary.h"
#include "engine/scene/Component.h"

namespace Engine {
class RectTransform;
}

namespace Halvix::Template {

class Badge;

/// A strip of tabs over a shared background. The current tab is drawn above the background, and the others
/// slide aside. The whole strip can slide away too.
class TabView : public Engine::Component {
public:
    static void Describe(Engine::Type<TabView>& type);

    Event<int> CurrentHasChanged;

    int Count() const { return static_cast<int>(tabs.size()); }
    int EnabledCount() const;
    /// Shows that many tabs from the start, and hides the rest.
    void SetEnabledCount(int value);
    /// -1 for none, which is also what an index without a tab selects.
    int Current() const { return current; }
    void SetCurrent(int value);
    bool Minimised() const { return minimised; }
    void SetMinimised(bool value);
    /// A tab without a badge ignores it.
    void SetBadgeCount(int tabIndex, int count);

    /// The tab that is drawn last, unless the background is the first child.
    Ref<Engine::RectTransform> ActiveTab() const;
    /// Draws it above the background and the tabs.
    void MoveToLast(const Ref<Engine::RectTransform>& rectangle) const;
    Engine::RectTransform& GetRectTransform() const;

    /// Notes the authored position and current tab, once. A view whose first frame comes earlier calls it.
    void Prepare();

    void HandleCreated() override;
    void HandleFirstFrame() override { Prepare(); }

private:
    struct Tab {
        Ref<Engine::RectTransform> rectTransform;
        Vector2 position;  ///< Where it rests.
        Ref<Badge> badge;
        RoutineHandle moveCoroutine;
    };

    /// Ends the move that `running` names, and starts one in its place.
    void Move(RoutineHandle& running, const Ref<Engine::RectTransform>& rectangle, Vector2 from, Vector2 to);
    Routine Slide(Ref<Engine::RectTransform> rectangle, Vector2 from, Vector2 to);
    int IndexOf(const Ref<Transform>& child) const;

    Ref<Engine::RectTransform> background;
    std::vector<Ref<Engine::RectTransform>> tabs;
    Vector2 inactiveOffet;
    Vector2 minimisedOffset;

    std::optional<Vector2> position;
    bool minimised = false;
    RoutineHandle minimiseCoroutine;
    int lastIndex = 0;
    std::vector<Tab> tabList;
    int current = -1;
};

}  // namespace Halvix::Template
