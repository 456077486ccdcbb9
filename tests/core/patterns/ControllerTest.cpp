/*
 * Checks when controllers, alone or in a group, announce that they are initialised, and how states
 * and reference counts clean up. A controller announces in a later frame than SetInitialised, and
 * a group one frame after its last controller, so the tests depend on exact numbers of RunFrames.
 * The fixture gives them an initialiser whose only manager is a notification bus.
 */
#include "core/notifications/NotificationManager.h"
#include "core/patterns/ControllerGroup.h"
#include "core/patterns/ReferenceCount.h"
#include "core/patterns/State.h"
#include "support/engine/EngineTest.h"

namespace Halvix {
namespace {

struct BusOnlyInitialiser : Engine::Object, IInitialiser {
    // Whatever type is asked for, the answer is the bus, so these tests may only need that
    // manager.
    Ref<BaseManager> FindManager(std::type_index) const override { return bus; }

    Ref<NotificationManager> bus = SceneObject::Create("Bus")->AddComponent<NotificationManager>();
};

template <class TProxy>
struct CountingController : BaseNotificationController<TProxy> {
    using BaseNotificationController<TProxy>::SetInitialised;
    void OnInitialisationComplete() override { ++completions; }

    int completions = 0;
};
using Plain = CountingController<void>;
using Proxied = CountingController<int>;

class ControllerTest : public Engine::EngineTest {
protected:
    const Ref<BusOnlyInitialiser> initialiser = New<BusOnlyInitialiser>();
    const Ref<Plain> plain = Plain::Create<Plain>(initialiser);
};

TEST_F(ControllerTest, AGroupAnnouncesOneFrameAfterItsLastController) {
    int announcements = 0;
    const auto group = ControllerGroup::Create([&] { ++announcements; });
    const auto proxied = Proxied::Create<Proxied>(initialiser, 7);
    group->RegisterController(plain);
    group->RegisterController(proxied);
    // A second controller of a type already in the group is refused.
    EXPECT_THROW(group->RegisterController(Plain::Create<Plain>(initialiser)), ArgumentError);
    EXPECT_THROW_SAYING(group->UnregisterController(plain), InvalidOperationError, "during initialisation");

    plain->SetInitialised(true);
    // Repeating the call must not lead to a second completion, as the count of 1 below shows.
    plain->SetInitialised(true);
    RunFrames(3);
    proxied->SetInitialised(true);
    // This frame completes the second controller. The group needs one more before it announces, so
    // an extra frame here would hide the delay.
    RunFrames();
    EXPECT_TRUE(proxied->IsInitialised());
    EXPECT_EQ(announcements, 0);
    RunFrames();
    EXPECT_EQ(announcements, 1);
    EXPECT_EQ(plain->completions, 1);

    EXPECT_THROW_SAYING(group->RegisterController(plain), InvalidOperationError,
                        "once it's fully initialised");
    // The group also holds a controller of the other type, which cannot be cast to Plain.
    EXPECT_THROW(group->ForeachController<Plain>([](const auto&) {}), InvalidCastError);
    // Disposing of the group resets the controllers it still holds, so the one taken out
    // beforehand stays initialised.
    group->UnregisterController(proxied);
    group->Dispose();
    EXPECT_FALSE(plain->IsInitialised());
    EXPECT_TRUE(proxied->IsInitialised());
}

TEST_F(ControllerTest, APendingAnnouncementCanBeCancelledEitherWayAndMadeAgain) {
    plain->SetInitialised(true);
    plain->SetInitialised(false);
    plain->SetInitialised(true);
    // The first announcement was called off by setting false, and this one by a reset. Neither may
    // turn up in the two frames that follow.
    plain->Reset();
    RunFrames(2);
    EXPECT_EQ(plain->completions, 0);

    plain->SetInitialised(false);
    plain->SetInitialised(true);
    RunFrames();
    EXPECT_EQ(plain->completions, 1);
}

struct Knock : BaseNotification {};

struct ListeningState : BaseNotificationStateWithProxy<int*> {
    void Enter() override {
        // The proxy is a pointer to the test's own counter, which therefore has to outlive the
        // state.
        Listen<Knock>(this, [this] { ++*Proxy(); });
    }
    Ref<IState> Update() override { return nullptr; }
    void RenderGui() override {}
};

TEST_F(ControllerTest, ANotificationStateListensOnlyUntilItIsExited) {
    int knocks = 0;
    const auto state = ListeningState::Create<ListeningState>(initialiser, &knocks);
    state->Enter();
    initialiser->bus->Trigger(Knock());
    state->Exit();
    initialiser->bus->Trigger(Knock());
    EXPECT_EQ(knocks, 1);
}

TEST(ReferenceCount, NeverGoesBelowZero) {
    ReferenceCount count('x');
    count.Acquire();
    count.Release();
    EXPECT_THROW_SAYING(count.Release(), InvalidOperationError, "Reference count is already 0");
    // The refused release must leave the count at 0 and not at -1.
    EXPECT_EQ(count.GetReferenceCount(), 0);
}

}  // namespace
}  // namespace Halvix
