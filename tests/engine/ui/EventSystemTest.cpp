/*
 * Checks which objects lie under a pointer and which handler calls its touches cause. Listeners
 * write their object's name and the call into one Heard list shared as a service, so the order
 * across objects can be compared; TakeHeard hands that list over and leaves it empty. HitsAt asks
 * the event system directly, without a touch.
 */
#include "engine/ui/events/EventSystem.h"

#include "engine/input/Input.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/events/CanvasRaycaster.h"
#include "engine/ui/events/Handlers.h"
#include "engine/ui/events/InputModule.h"
#include "engine/ui/graphics/Graphic.h"
#include "support/engine/Gestures.h"
#include "support/engine/UiTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using namespace Gestures;

using Heard = std::vector<std::string>;

struct Listener : Component {
    void Hear(const std::string& what) const { Service<Heard>().push_back(Name() + " " + what); }
};

struct PressListener : Listener, IPressHandler, IClickHandler {
    void OnPointerDown(const PointerEvent&) override { Hear("down"); }
    void OnPointerUp(const PointerEvent&) override { Hear("up"); }
    void OnPointerClick(const PointerEvent&) override { Hear("click"); }
};

struct HoverListener : Listener, IHoverHandler {
    void OnPointerEnter(const PointerEvent&) override { Hear("enter"); }
    void OnPointerExit(const PointerEvent&) override { Hear("exit"); }
};

struct DragListener : Listener, IDragHandler {
    void OnBeginDrag(const PointerEvent&) override { Hear("begin"); }
    void OnDrag(const PointerEvent& event) override { Hear(fmt::format("drag {}", event.delta.x)); }
    void OnEndDrag(const PointerEvent&) override { Hear("end"); }
};

struct PeekingModule : InputModule {
    void Process() override {
        // Looks at each touch before the base class handles it. There must be an object under each
        // finger, which List provides in the test below by filling the canvas.
        for (const Touch& touch : Service<Input>().Touches()) {
            Service<Heard>().push_back("peek " + PointerEventOf(touch).currentHit.object->Name());
        }
        InputModule::Process();
    }
};

class EventSystemTest : public UiTest {
protected:
    EventSystemTest() { Register<PressListener, HoverListener, DragListener>(); }

    static Heard TakeHeard() { return std::exchange(Service<Heard>(), {}); }
    // The default point is where objects without a set position are centred; at their default size
    // they reach 50 to each side of it.
    static Heard HitsAt(Vector2 point = {270, 480}) {
        std::vector<UiHit> hits;
        EventSystem::Current()->RaycastAll({.position = point}, hits);
        Heard names;
        for (const UiHit& hit : hits) names.push_back(hit.object->Name());
        return names;
    }
    // Label has the only graphic of the button, so touches hit Label, and its parent Buy has to be
    // found as the receiver. Drags find no handler there and go on up to List.
    void ShowButtonInList() {
        Show(R"(
          - name: List
            rect: stretch
            components: [Graphic, DragListener]
            children:
              - name: Buy
                components: [Button: {interactable: false}, PressListener, HoverListener]
                children: [{name: Label, components: [Graphic]}])");
    }
};

TEST_F(EventSystemTest, HitsComeTopmostFirst) {
    Show(R"(
      - {name: Raised, components: [Canvas: {overrideSorting: true, sortingOrder: 1}, Graphic]}
      - {name: Back, components: [Graphic], children: [{name: Child, components: [Graphic]}]}
      - {name: Nested, components: [Canvas: {sortingOrder: 9}, CanvasRaycaster, Graphic]}
      - {name: Front, components: [Graphic: {colour: "#0000"}]}
      - {name: Decoration, components: [Graphic: {raycastTarget: false}]})");
    const Ref<SceneObject> later = Show("- {name: Later, components: [Graphic]}");
    // Raised wins by its own sorting order, and Later is the newer canvas. Nested sets an order of
    // 9 but does not override sorting, so it stays between Front and Back. Front is hit though
    // transparent, and Child lies over its parent.
    EXPECT_THAT(HitsAt(), ElementsAre("Raised", "Later", "Front", "Nested", "Child", "Back"));
    EXPECT_THAT(HitsAt({10, 10}), IsEmpty());

    later->GetComponent<Canvas>()->SetSortingOrder(-1);
    Get<CanvasRaycaster>("Nested").SetEnabled(false);
    Get<Canvas>("Raised").SetEnabled(false);
    Get<Graphic>("Back").SetEnabled(false);
    EXPECT_THAT(HitsAt(), ElementsAre("Front", "Child", "Later"));
}

TEST_F(EventSystemTest, MasksAndGroupsKeepTouchesOut) {
    Show(R"(
      - components: [RectMask]
        children: [{name: Clipped, rect: {size: 300}, components: [Graphic]}]
      - name: Shape
        components: [Graphic, Mask: {showGraphic: false}]
        children: [{name: Masked, rect: {size: 300}, components: [Graphic]}]
      - components: [CanvasGroup: {blocksRaycasts: false}]
        children:
          - {name: Ghost, components: [Graphic]}
          - {name: Exempt, components: [CanvasGroup: {ignoreParentGroups: true}, Graphic: {raycastPadding: -20}]})");
    // Ghost is passed over because of its group while Exempt ignores that group; Shape is hit
    // although its graphic is not shown.
    EXPECT_THAT(HitsAt(), ElementsAre("Exempt", "Masked", "Shape", "Clipped"));
    // The point is 60 right of the middle. Clipped and Masked reach 150, but their parents cut
    // them off at 50; Exempt's negative padding widens it from 50 to 70.
    EXPECT_THAT(HitsAt({330, 480}), ElementsAre("Exempt"));
}

TEST_F(EventSystemTest, WorldCanvasesAreHitNearestFirstAndUnderTheOverlay) {
    Spawn("{tag: MainCamera, components: [Camera]}");
    for (const auto& [name, z] : {std::pair("Near", 500), {"Far", 900}, {"Behind", -500}}) {
        Spawn(
            fmt::format("{{name: {}, position: [0, 0, {}], components: [Canvas: {{mode: World}}, "
                        "CanvasRaycaster, Graphic]}}",
                        name, z));
    }
    Show("- {name: Overlay, rect: {size: 10}, components: [Graphic]}");
    // Overlay is 10 wide, so it is met in the middle but not at 340. Behind lies behind the
    // camera, and Far looks 500 / 900 as wide as Near, too narrow to reach 340.
    EXPECT_THAT(HitsAt(), ElementsAre("Overlay", "Near", "Far"));
    EXPECT_THAT(HitsAt({340, 480}), ElementsAre("Near"));
}

TEST_F(EventSystemTest, ATapReachesEveryHandlerOfTheTargetEvenBesideADisabledButton) {
    ShowButtonInList();
    Press({270, 480});
    // A move of 9 is too short for a drag, so the lift clicks. Button is not interactable, but
    // that holds back no other component on the object.
    MoveTo({279, 480});
    Lift();
    EXPECT_THAT(TakeHeard(), ElementsAre("Buy enter", "Buy down", "Buy up", "Buy click", "Buy exit"));
}

TEST_F(EventSystemTest, ADragTakesTheFingerFromTheButton) {
    ShowButtonInList();
    Drag({270, 480}, {288, 480}, 3);
    // Steps of 6 put the finger at 6, 12 and 18. The drag begins at the second, so two steps
    // report a drag; Buy gets its up at that moment and no click.
    EXPECT_THAT(TakeHeard(), ElementsAre("Buy enter", "Buy down", "List begin", "Buy up", "List drag 6",
                                         "List drag 6", "List end", "Buy exit"));
}

TEST_F(EventSystemTest, OnlyALiftOnTheTargetClicks) {
    Show("- {name: Buy, components: [Graphic, PressListener]}");
    Drag({270, 480}, {10, 10});
    EXPECT_THAT(TakeHeard(), ElementsAre("Buy down", "Buy up"));
    Drag({10, 10}, {270, 480});
    EXPECT_THAT(TakeHeard(), IsEmpty());
    Press({270, 480});
    // An interrupted touch ends the press with an up but no click; further down, a target
    // destroyed during the press hears nothing more.
    Service<Input>().Interrupt();
    RunFrames();
    EXPECT_THAT(TakeHeard(), ElementsAre("Buy down", "Buy up"));
    Press({270, 480});
    Destroy(Named("Buy"));
    RunFrames();
    Lift();
    EXPECT_THAT(TakeHeard(), ElementsAre("Buy down"));
}

TEST_F(EventSystemTest, EachFingerIsOverTheUiUpToTheFrameInWhichItLifts) {
    Show("- components: [Graphic]");
    const Ref<EventSystem> events = EventSystem::Current();
    Press({10, 10}, 0);
    EXPECT_FALSE(events->IsPointerOverUi());
    Press({270, 480}, 1);
    EXPECT_FALSE(events->IsPointerOverUi(0));
    Lift(1);
    // A lifted finger still counts in the frame of its lift. After that finger 0 is left, which is
    // over nothing.
    EXPECT_TRUE(events->IsPointerOverUi(1));
    RunFrames();
    EXPECT_FALSE(events->IsPointerOverUi());
}

TEST_F(EventSystemTest, AModuleCanLookAtPointersWithoutUsingThemUp) {
    ShowButtonInList();
    EventSystem::Current()->GetComponent<InputModule>()->SetEnabled(false);
    EventSystem::Current()->GetSceneObject()->AddComponent<PeekingModule>();
    Drag({10, 10}, {40, 10}, 1);
    // The frames for press, move and lift each peek first, and the usual calls still follow.
    EXPECT_THAT(TakeHeard(),
                ElementsAre("peek List", "peek List", "List begin", "List drag 30", "peek List", "List end"));
}

}  // namespace
}  // namespace Engine
