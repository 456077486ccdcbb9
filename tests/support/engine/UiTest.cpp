/*
 * Lets UI tests build a canvas from YAML and then look objects up by name. The constructor adds
 * the objects that handle events, Show spawns a canvas and keeps it in `roots`, and Named, Get and
 * OnScreen search those roots, so they find nothing before the first Show.
 */
#include "support/engine/UiTest.h"

#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/InputModule.h"

namespace Engine {

UiTest::UiTest() {
    const Ref<SceneObject> events = SceneObject::Create("Events");
    events->AddComponent<EventSystem>();
    events->AddComponent<InputModule>();
}

Ref<SceneObject> UiTest::Show(const std::string& children) {
    // The children are pasted in below the `children:` key, so the text has to be list items whose
    // indentation fits there.
    roots.push_back(Spawn("components: [Canvas, CanvasRaycaster]\nchildren:\n" + children));
    RunFrames();
    return roots.back();
}

Ref<SceneObject> FindNamed(const std::vector<Ref<SceneObject>>& roots, const std::string& name) {
    // Roots are searched in the order given, so an earlier canvas wins when two hold the same
    // name.
    for (const Ref<SceneObject>& root : roots) {
        for (const Ref<Transform>& each : root->GetComponentsInChildren<Transform>(Search::All)) {
            if (each->Name() == name) return each->GetSceneObject();
        }
    }
    throw KeyNotFoundError("Nothing is called " + name);
}

Ref<SceneObject> UiTest::Named(const std::string& name) const {
    return FindNamed(roots, name);
}

Rect UiTest::OnScreen(const std::string& name) const {
    const auto corners = Get<RectTransform>(name).WorldCorners();
    // Corners 0 and 2 are diagonally opposite, the minimum and the maximum, so they are enough to
    // span the rectangle.
    return Rect::FromMinMax(corners[0].XY(), corners[2].XY());
}

testing::Matcher<Rect> IsRect(float x, float y, float width, float height) {
    const auto numbers = [](const Rect& rect) {
        return std::vector{rect.x, rect.y, rect.width, rect.height};
    };
    // Compares the four numbers one by one, so an error in one cannot make up for an error in
    // another.
    return testing::ResultOf(numbers, testing::Pointwise(testing::FloatNear(0.01f), {x, y, width, height}));
}

}  // namespace Engine
