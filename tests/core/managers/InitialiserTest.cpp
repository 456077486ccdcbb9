/*
 * Checks the life of managers and of the objects they own. An initialiser acquires managers by
 * type, creating each from its content template if there is one, and then activates. Starting
 * another initialiser is a hand-over: managers it acquires again live on, and the rest are shut
 * down. Managed objects follow their manager, but only persisted ones outlast a hand-over. The
 * small types below count calls, pauses and shutdowns, so the tests can tell a missing step from a
 * repeated one.
 */
#include "core/managers/ManagedObject.h"
#include "core/notifications/NotificationManager.h"
#include "support/core/CoreTest.h"

namespace Halvix {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct IColoured {
    virtual ~IColoured() = default;
};

struct Plain : Manager {};
struct Derived : Plain, IColoured {};
struct Early : Manager, IColoured {};
struct Late : Manager, IColoured {};

// Acquiring in OnInitialise puts the other manager before this one, and acquiring in OnRegister
// puts it after. By OnRegister this manager can already be found, so asking for its own type
// returns itself and is no cycle.
struct Needy : Manager, IColoured {
    void OnInitialise() override { GetInitialiser()->AcquireManager<Early>(); }
    void OnRegister() override {
        GetInitialiser()->AcquireManager<Late>();
        EXPECT_TRUE(GetInitialiser()->AcquireManager<Needy>() == this);
    }
};

// Described to the type registry so that content can set the size; the default of 0 shows whether
// the template was used.
struct Authored : Manager {
    static void Describe(Engine::Type<Authored>& type) {
        type.Base<Manager>().Field("size", &Authored::size);
    }
    int size = 0;
};

struct Ping : BaseNotification {};

// The using-declarations make these Manager members public, so the tests can call them directly.
struct Keeper : Manager {
    using Manager::CreateManagedObject;
    using Manager::GetManagedObjects;
    using Manager::ManagedCount;
    using Manager::PersistManagedObject;
    using Manager::RegisterManagedObject;
    using Manager::ValidateManager;

    void OnPause(bool paused) override { pauses.push_back(paused); }
    std::vector<bool> pauses;
};

// Updates and Pings raise the same counter. An object may own a companion, which it releases
// through the manager during its own shutdown, before the base class shutdown runs.
struct Owned : ManagedObject<Keeper> {
    void OnInitialise(const Ref<Keeper>&) override {
        RegisterForUpdate(UpdateType::Frame);
        Listen<Ping>(this, [this] { ++calls; });
    }
    UpdateState OnUpdate() override {
        ++calls;
        return UpdateState::Updating;
    }
    void OnShutdown() override {
        ++shutdowns;
        if (companion) GetManager()->ReleaseManagedObject(companion);
        ManagedObject::OnShutdown();
    }

    Ref<Owned> companion;
    int calls = 0;
    int shutdowns = 0;
};

using InitialiserTest = CoreTest;

TEST_F(InitialiserTest, ManagersAreKeyedByExactTypeAndOrderedByWhereTheyAreAcquired) {
    // Needy brings in Early before itself and Late after itself, then Derived follows. The
    // repeated Needy adds nothing.
    const auto initialiser = StartInitialiser<Needy, Derived, Needy>();

    std::vector<std::string> order;
    for (const auto& manager : initialiser->GetManagerImplementerList<IColoured>()) {
        order.push_back(manager.As<Manager>()->Name());
    }
    EXPECT_THAT(order, ElementsAre("Early", "Needy", "Late", "Derived"));
    // The lookup goes by exact type: Derived is a Plain, but it is not found as one.
    EXPECT_FALSE(initialiser->GetManager<Plain>());
    EXPECT_EQ(initialiser->GetManager<Derived>()->GetTransform()->Parent(), initialiser->GetTransform());
    EXPECT_THROW_SAYING(initialiser->AcquireManager<Needy>(), InvalidOperationError,
                        "RegisterManager may only be called from the OnInitialise method");
}

TEST_F(InitialiserTest, AManagerComesFromItsOneTemplate) {
    Register<Authored>();
    AddContent("managers/a.yaml", "components: [Authored: {size: 7}]");
    EXPECT_EQ(StartInitialiser<Authored>()->GetManager<Authored>()->size, 7);

    Restart();
    // The first template is still there after the restart, so this second one makes the type
    // ambiguous. Start-up then records a failure and does not activate.
    AddContent("managers/b.yaml", "components: [Authored]");
    const auto initialiser = StartInitialiser([](Initialiser& starting) {
        // The marker becomes the prefix of the recorded failure, "step: ".
        starting.SetInitialisationMarker("step");
        starting.AcquireManager<Authored>();
    });
    EXPECT_THAT(
        initialiser->failures,
        ElementsAre("step: There are 2 manager prefabs for Authored. There must be one only in the project"));
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_FALSE(initialiser->Activated());
}

TEST_F(InitialiserTest, ACycleThroughOnInitialiseIsReported) {
    struct Circular : Manager {
        // Its own initialisation is still in progress here, so the request is reported as a cycle
        // and does not recurse without end.
        void OnInitialise() override { GetInitialiser()->AcquireManager<Circular>(); }
    };
    StartInitialiser<Circular>();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Circular is needed by its own OnInitialise")));
}

TEST_F(InitialiserTest, AThrowingActivationHandlerDoesNotStopTheStartUp) {
    EXPECT_TRUE(StartInitialiser([](Initialiser& starting) {
                    starting.InitialiserHasActivated.Add([] { throw ArgumentError("no"); });
                })->Activated());
}

TEST_F(InitialiserTest, PausesAlternateThroughHandOversAndStopAtShutdown) {
    const auto first = StartInitialiser<Keeper>();
    const auto owner = first->GetManager<Keeper>();
    GetRuntime().SetPaused(true);
    GetRuntime().SetPaused(false);
    // The hand-over pauses and resumes the surviving manager once more, while the replaced
    // initialiser hears no further pauses.
    StartInitialiser<Keeper>();
    EXPECT_THAT(owner->pauses, ElementsAre(true, false, true, false));
    EXPECT_THAT(first->pauses, ElementsAre(true, false));

    Engine::DestroyNow(first);
    // This initialiser does not acquire Keeper, so the manager gets one last pause without a
    // resume and is shut down. Later pauses reach only the new initialiser, whose final true comes
    // from quitting.
    const auto third = StartInitialiser<>();
    GetRuntime().SetPaused(true);
    GetRuntime().SetPaused(false);
    GetRuntime().Quit();
    EXPECT_THAT(owner->pauses, ElementsAre(true, false, true, false, true));
    EXPECT_THAT(third->pauses, ElementsAre(true, false, true));
    EXPECT_FALSE(owner->Enabled());
    EXPECT_THROW_SAYING(owner->ValidateManager(), InvalidOperationError, "Manager has been shut down");
}

TEST_F(InitialiserTest, OnlyPersistentObjectsSurviveAHandOver) {
    const auto first = StartInitialiser<Keeper>();
    const auto owner = first->GetManager<Keeper>();
    const auto kept = owner->CreateManagedObject<Owned>();
    const auto lost = owner->CreateManagedObject<Owned>();
    lost->companion = owner->CreateManagedObject<Owned>();
    owner->PersistManagedObject(kept);
    // Creation order was kept, lost, companion; persisting an object moves it behind the others.
    EXPECT_THAT(owner->GetManagedObjects<Owned>(), ElementsAre(lost, lost->companion, kept));

    StartInitialiser<Keeper>();
    owner->Trigger(Ping());
    EXPECT_EQ(kept->calls, 2);
    // A single update or Ping would raise this from 0, so both subscriptions must have ended with
    // the shutdown.
    EXPECT_EQ(lost->calls, 0);
    // The companion is released by its owner's shutdown while the manager is itself dropping
    // objects, and must still be shut down only once.
    EXPECT_EQ(lost->companion->shutdowns, 1);
    EXPECT_EQ(owner->ManagedCount(), 1);

    Engine::DestroyNow(first);
    // Persistence lasts no longer than the manager: Keeper is not acquired here, so even the kept
    // object is shut down and loses its manager.
    StartInitialiser<>();
    EXPECT_EQ(kept->shutdowns, 1);
    EXPECT_FALSE(kept->GetManager());
}

TEST_F(InitialiserTest, MisuseOfAManagedObjectIsRefusedWithoutHarmingIt) {
    const auto owner = StartInitialiser<Keeper>()->GetManager<Keeper>();
    const auto owned = owner->CreateManagedObject<Owned>();
    EXPECT_THROW_SAYING(owner->RegisterManagedObject(owned), InvalidOperationError,
                        "already been registered");
    // The refused second registration must leave the first one's update subscription intact.
    EXPECT_TRUE(owned->IsRegisteredForUpdate(UpdateType::Frame));

    owner->ReleaseManagedObject(owned);
    EXPECT_THROW_SAYING(owner->ReleaseManagedObject(owned), InvalidOperationError,
                        "Ensure Keeper.Create/RegisterManagedObject was called");
    // The failed second release must not shut the object down again.
    EXPECT_EQ(owned->shutdowns, 1);
    EXPECT_THROW_SAYING(owner->PersistManagedObject(owned), InvalidOperationError,
                        "Managed object cannot be found");
}

TEST_F(InitialiserTest, ReleasingAManagedBehaviourDestroysOnlyTheComponent) {
    struct Piece : ManagedBehaviour<Keeper> {};
    const auto owner = StartInitialiser<Keeper>()->GetManager<Keeper>();
    const auto sceneObject = SceneObject::Create("Thing");
    const auto piece = sceneObject->AddComponent<Piece>();
    owner->RegisterManagedObject(piece);
    owner->ReleaseManagedObject(piece);
    // A frame passes before the check, so destruction put off until the end of the frame counts
    // too.
    RunFrames();
    EXPECT_FALSE(piece);
    EXPECT_TRUE(sceneObject);
}

}  // namespace
}  // namespace Halvix
