/*
 * Drives a touch manager with simulated fingers in a running scene, and checks which messages it
 * sends and which objects react. The fixture registers the types, starts the scene and only then
 * spawns a camera, so a test just subscribes, makes its gesture and compares. Words noted by the
 * handlers gather in one list, which Heard() hands over and empties. Nothing sent before a
 * subscription is noted, and some tests touch the screen first for that reason.
 */
#include "services/touch/TouchManager.h"

#include "core/device/ScreenSizeHelper.h"
#include "core/notifications/NotificationManager.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "services/ServicesTypes.h"
#include "support/data/FrameworkTest.h"
#include "support/engine/Gestures.h"

namespace Halvix {
namespace {

using namespace Engine::Gestures;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using Direction = InputSwipeData::Direction;

struct Ear : Engine::Object, INotificationListener {};

struct Prop : EngineBehaviour {
    static void Describe(Engine::Type<Prop>& type) { type.Base<EngineBehaviour>(); }
};
struct Crate : Prop {};
struct Bell : Prop, ITouchableBehaviour {
    void OnTouched() override { ++rings; }
    int rings = 0;
};
// Has both touch interfaces, to show which one is called. The using line keeps the overload
// without arguments visible, which the override would hide.
struct Gong : Bell, ITouchableBehaviourExtended {
    using Bell::OnTouched;
    void OnTouched(const TouchableBehaviourData& data) override { struck = data.raycastHit.point; }
    Vector3 struck;
};

class TouchManagerTest : public FrameworkTest {
protected:
    TouchManagerTest() {
        RegisterServicesTypes(Service<Engine::TypeRegistry>());
        Register<Crate, Bell, Gong>();
        manager = StartScene<TouchManager>()->GetManager<TouchManager>();
        Spawn("{tag: MainCamera, position: [0, 0, -10], components: [Camera]}");
    }

    template <class Message, class Action>
    void On(Action action) {
        manager->Listen<Message>(New<Ear>(), action);
    }
    template <class Message>
    void Note(std::string word) {
        On<Message>([this, word] { heard.push_back(word); });
    }
    std::vector<std::string> Heard() { return std::exchange(heard, {}); }

    /// A cube in the middle of the screen.
    Ref<SceneObject> Touchable(const std::string& behaviour, const std::string& fields = "") {
        const auto object =
            Spawn("components: [BoxCollider, " + behaviour + ", TouchableObject: {linkedBehaviour: .@" +
                  behaviour + ", " + fields + "}]");
        // The spawned text names no colliders, so they are collected before the object is
        // registered. The half second afterwards keeps its taps apart from earlier ones.
        object->GetComponent<TouchableObject>()->CacheAllChildColliders();
        manager->RegisterAsset(object);
        RunSeconds(0.5);
        return object;
    }

    Ref<TouchManager> manager;
    std::vector<std::string> heard;
    const Vector2 centre = ScreenSizeHelper::ScreenResolution() / 2;
};

TEST_F(TouchManagerTest, TellsTheStoryOfATap) {
    Note<NotificationIsTouchingScreen>("touching");
    Note<NotificationFirstTouchBegun>("first");
    Note<NotificationAdditionalTouchBegun>("additional");
    Note<NotificationSingleTouchContinues>("single");
    Note<NotificationMultiTouchContinues>("multi");
    Note<NotificationTouchedLifted>("lifted");
    Note<NotificationNoTouches>("none");
    Note<NotificationSingleTouchAndLift>("tap");
    manager->OnTouchBegin.Add([&] { heard.push_back("begin"); });
    manager->OnTouchEnd.Add([&] { heard.push_back("end"); });

    Press(centre);
    // One finger also brings the additional message, and below the multi one, so neither means
    // that a second finger is down.
    EXPECT_THAT(Heard(), ElementsAre("touching", "begin", "first", "additional"));
    MoveTo(centre + Vector2(1, 0));
    EXPECT_THAT(Heard(), ElementsAre("touching", "single", "multi"));
    Lift();
    EXPECT_THAT(Heard(), ElementsAre("lifted", "end", "none", "tap"));
}

TEST_F(TouchManagerTest, AFlickIsASwipeAndNeitherADragNorTwoFingersIsATap) {
    std::vector<Direction> swipes;
    On<NotificationInputSwipe>(
        [&](const NotificationInputSwipe& swipe) { swipes.push_back(swipe.swipeData.SwipeDirection()); });
    Note<NotificationSingleTouchAndLift>("tap");

    // The larger extent decides, so (80, 40) is Right. The others are exact ties, which pin down
    // that (80, 80) is Up, (80, -80) is Down and (-80, 80) is Left.
    for (const Vector2 way : {Vector2(80, 40), {80, 80}, {80, -80}, {-80, 80}}) Drag(centre, centre + way, 2);
    Drag(centre, centre + Vector2(50, 0), 5);    // Too gentle a start.
    Drag(centre, centre + Vector2(600, 0), 30);  // Too long.
    // Finger 1 lifts first, so finger 0 ends alone on the screen. Its lift must still not count as
    // a tap.
    Press(centre);
    Press({10, 10}, 1);
    Lift(1);
    Lift(0);

    EXPECT_THAT(swipes, ElementsAre(Direction::Right, Direction::Up, Direction::Down, Direction::Left));
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(TouchManagerTest, TwoFingersTiltZoomAndRotate) {
    float tilt = 0, zoom = 0, turn = 0;
    On<NotificationInputRotate>([&](const NotificationInputRotate& message) {
        turn = message.rotateData.DeltaRotate();
        // Either pointer may be null, and then the variable keeps its last value. The tilt of 0
        // expected after 100 therefore proves that a later message carried tilt data.
        if (const auto* data = message.rotateData.TiltData()) tilt = data->DeltaTilt();
        if (const auto* data = message.rotateData.ZoomData()) zoom = data->LifespanDeltaZoom();
    });
    Press({100, 100});
    Press({200, 100}, 1);
    RunFrames();

    // The line between the fingers goes from (100, 0) to (0, 200). Its length grows from 100 to
    // 200, a zoom of 100, and it turns by 90 degrees. The fingers rise by 0 and 200, on average
    // 100, which is the tilt.
    MoveTo({100, 300}, 1, 1);
    EXPECT_FLOAT_EQ(tilt, 100);
    EXPECT_FLOAT_EQ(zoom, 100);
    EXPECT_NEAR(turn, 90, 0.01);

    // Both fingers shift sideways by a third of half the screen's width. Their heights and their
    // distance of 200 stay, so the tilt is 0 and the zoom since the start is still 100. The 30
    // degrees come from the shift alone.
    Service<Engine::Input>().MoveFinger(0, {100 + centre.x / 3, 100});
    MoveTo({100 + centre.x / 3, 300}, 1, 1);
    EXPECT_FLOAT_EQ(tilt, 0);
    EXPECT_FLOAT_EQ(zoom, 100);
    EXPECT_NEAR(turn, 30, 0.01) << "A sixth of the screen's width";
}

TEST_F(TouchManagerTest, FollowsFiveFingersAndKeepsTheirRecordsWhenTheFirstLifts) {
    std::vector<Ref<TouchData>> held;
    On<NotificationMultiTouchContinues>([&](const NotificationMultiTouchContinues& message) {
        held.assign(message.touches.begin(), message.touches.end());
    });
    manager->SetTouchOffset({0, 7});
    // Finger 5 is the sixth and gets no record.
    for (int finger = 0; finger < 6; ++finger) Press({50.0f * finger, 100}, finger);
    ASSERT_EQ(held.size(), 5u);
    const auto before = held;

    Lift(0);
    RunFrames();
    // Each record moves down one place, so finger 1's is now at index 0. Its position is (50, 100)
    // plus the offset of (0, 7), and neither the offset nor the new place counts as a movement.
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(held[i] == before[i + 1]) << i;
    EXPECT_EQ(held[0]->Position(), Vector2(50, 107));
    EXPECT_FALSE(held[0]->HasBeenIntentionallyMovedDuringLifespan());
}

TEST_F(TouchManagerTest, ATouchOnTheUiNeverReachesTheWorld) {
    const auto bell = Touchable("Bell")->GetComponent<Bell>();
    // Leaves a swipe behind from before there is any UI, so the last check can show that a touch
    // over the UI does not send it again.
    Drag({10, 10}, {100, 10}, 2);
    Spawn("components: [EventSystem, InputModule]");
    Spawn("{components: [Canvas, CanvasRaycaster], children: [{rect: {}, components: [Image]}]}");
    RunFrames();
    Note<NotificationFirstTouchBegun>("world");
    Note<NotificationFirstTouchBegunOverUi>("begun");
    Note<NotificationSingleTouchContinuesOverUi>("held");
    Note<NotificationSingleUiTouchAndLift>("tap");
    Note<NotificationInputSwipe>("swipe");

    Press(centre);
    RunFrames();
    Lift();
    EXPECT_THAT(Heard(), ElementsAre("begun", "held", "tap"));
    EXPECT_EQ(bell->rings, 0);

    Drag(centre, {10, 10}, 1);
    EXPECT_THAT(Heard(), ElementsAre("begun")) << "The earlier swipe must not be repeated";
}

TEST_F(TouchManagerTest, AnObjectReactsOnlyToACleanTapWhileItIsRegistered) {
    const auto gong = Touchable("Gong")->GetComponent<Gong>();
    Drag({10, 10}, centre);
    Tap({10, 10});
    // The camera looks from z = -10 at a cube whose front face is at z = -0.5, so 0 means that no
    // touch has arrived.
    EXPECT_EQ(gong->struck.z, 0);
    Tap(centre);
    EXPECT_NEAR(gong->struck.z, -0.5f, 0.01f);
    EXPECT_EQ(gong->rings, 0) << "The extended interface comes first";

    gong->struck = {};
    manager->DeregisterAsset(gong);
    Tap(centre);
    EXPECT_EQ(gong->struck.z, 0);
}

TEST_F(TouchManagerTest, ATouchWhosePanelClosesUnderItIsNoTapOnTheWorld) {
    Tap(centre);
    Spawn("components: [EventSystem, InputModule]");
    const auto panel =
        Spawn("{components: [Canvas, CanvasRaycaster], children: [{rect: {}, components: [Image]}]}");
    RunFrames();
    Note<NotificationSingleTouchAndLift>("tap");
    Note<NotificationSingleTouchContinues>("world");

    Press(centre);
    Destroy(panel);
    RunFrames(3);
    Lift();
    // Shows that the touch did pass to the world once the panel was gone. Without this, the
    // missing tap would prove little.
    EXPECT_THAT(heard, Contains("world"));
    EXPECT_THAT(heard, testing::Not(Contains("tap")));
}

TEST_F(TouchManagerTest, AnObjectWithoutABehaviourIsStillHit) {
    Touchable("Bell")->GetComponent<TouchableObject>()->SetLinkedBehaviour(nullptr);
    bool hit = false;
    On<NotificationSingleTouchAndLift>(
        [&](const NotificationSingleTouchAndLift& tap) { hit = tap.touchedObjectOrUi; });
    Tap(centre);
    EXPECT_TRUE(hit);
}

TEST_F(TouchManagerTest, ADoubleTapMustBeQuick) {
    const auto bell = Touchable("Bell", "requiresDoubleTap: true")->GetComponent<Bell>();
    Tap(centre);
    // Makes the second tap too late to complete a pair. It starts a new one instead, which the
    // third tap completes.
    RunSeconds(0.5);
    Tap(centre);
    EXPECT_EQ(bell->rings, 0);
    Tap(centre);
    EXPECT_EQ(bell->rings, 1);
}

TEST_F(TouchManagerTest, OtherBehavioursAreAnnouncedUnderTheirClassOrAnAncestor) {
    Service<TouchableClasses>().Add<Crate>();
    Service<TouchableClasses>().Add<Prop>();
    Note<NotificationTouchDownOnTouchableObject<Crate>>("down");
    Note<NotificationTouchableObjectTouched<Crate>>("crate");
    Note<NotificationTouchableObjectTouched<Prop>>("prop");
    Note<NotificationTouchableObjectTouched<EngineBehaviour>>("any");
    const auto tapped = [&](const std::string& fields) {
        const auto crate = Touchable("Crate", fields);
        Tap(centre);
        Destroy(crate);
        return Heard();
    };

    EXPECT_THAT(tapped(""), ElementsAre("down", "crate"));
    EXPECT_THAT(tapped("touchMode: Pressure"), ElementsAre("down"));
    // Without a name the direct parent is taken, Prop. A named class must be a true ancestor:
    // Crate itself is not, so nothing is announced and an error is reported. The test has to take
    // that error, as one left over fails it.
    EXPECT_THAT(tapped("castEventToParentClass: true"), ElementsAre("prop"));
    EXPECT_THAT(tapped("castEventToParentClass: true, parentClassName: EngineBehaviour"), ElementsAre("any"));
    EXPECT_THAT(tapped("castEventToParentClass: true, parentClassName: Crate"), IsEmpty());
    EXPECT_THAT(TakeErrors(), Contains(testing::HasSubstr("does not have a parent: 'Crate'")));
}

TEST_F(TouchManagerTest, RegistersTheAssetScene) {
    AddContent("scenes/belfry.yaml", R"(
        objects:
          - {name: Eye, tag: MainCamera, position: [0, 0, -10], components: [Camera]}
          - {name: Bell, components: [BoxCollider, Bell, TouchableObject: {linkedBehaviour: .@Bell, colliders: [.]}]}
    )");
    // Acquire is passed by hand because the StartScene template takes no asset scene. Nothing here
    // collects colliders, so the scene's text lists them.
    StartScene(&Acquire<TouchManager>, "belfry");
    RunFrames(5);
    Tap(centre);
    EXPECT_EQ(Service<Engine::Scenes>().FindComponents<Bell>().at(0)->rings, 1);
}

}  // namespace
}  // namespace Halvix
