/*
 * Checks the lifetime rules of heap objects, the events that call into them, and the lookup of
 * enumeration names. Objects die in two stages: destruction makes references test false, and a
 * later sweep between frames frees the memory. Handlers write to a shared diary, and Take() reads
 * back which calls got through and in what order.
 */
#include "engine/object/ObjectHeap.h"
#include "support/engine/EngineTest.h"
#include "support/engine/Probe.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using ObjectTest = EngineTest;

struct INamed {
    virtual ~INamed() = default;
    virtual std::string Label() const = 0;
};

struct Listener : Object, INamed {
    explicit Listener(std::string name) : name(std::move(name)) {}
    std::string Label() const override { return name; }
    void Hear(int value) { Diary::Note(name + std::to_string(value)); }
    void Nod() { Diary::Note(name + " nods"); }

    std::string name;
    Event<int> Spoke;
};

TEST_F(ObjectTest, ARefTestsFalseOnceDestroyedAndThrowsOnceFreed) {
    const Ref<Listener> listener = New<Listener>("a");
    const Ref<INamed> named = listener;
    const WeakRef<Listener> weak = listener;
    const auto nod = Bind(listener, &Listener::Nod);
    EXPECT_EQ(named.As<Listener>(), listener);
    EXPECT_THROW(named.Cast<Component>(), InvalidCastError);
    EXPECT_THROW(Ref<Listener>()->Nod(), NullReferenceError);

    Destroy(listener);
    RunFrames();
    EXPECT_FALSE(named);
    EXPECT_FALSE(weak.Lock());
    // A destroyed object can still be called through a strong reference until a sweep frees it.
    EXPECT_EQ(named->Label(), "a");
    nod();

    GetRuntime().RequestSweep();
    RunFrames();
    EXPECT_THROW(named->Label(), NullReferenceError);
    // Of the two nod() calls just the earlier one leaves a diary entry: once the object is freed,
    // a bound call quietly does nothing where a reference throws.
    nod();
    EXPECT_THAT(Diary::Take(), ElementsAre("a nods"));
}

TEST_F(ObjectTest, MemoryIsFreedOnlyBetweenFrames) {
    Ref<Listener> speaker = New<Listener>("a");
    const std::size_t before = GetRuntime().Heap().Count();
    // The second handler goes through this raw pointer after the first has destroyed the object
    // and emptied the reference, so the memory, including the event being raised, must last until
    // the frame ends.
    Listener* const self = &*speaker;
    self->Spoke.Add([&] { DestroyNow(std::exchange(speaker, nullptr)); });
    self->Spoke.Add([&](int value) { self->Hear(value); });
    self->Spoke(1);
    EXPECT_THAT(Diary::Take(), ElementsAre("a1"));
    RunFrames();
    EXPECT_EQ(GetRuntime().Heap().Count(), before - 1);
}

TEST_F(ObjectTest, AnEventCallsASnapshotInOrderAndSkipsDestroyedReceivers) {
    const Ref<Listener> a = New<Listener>("a"), b = New<Listener>("b"), c = New<Listener>("c");
    Event<int> event;
    // Declared before Add() because the handler captures it by reference and needs the token that
    // Add() returns.
    EventToken once;
    once = event.Add([&] {
        event.Remove(once);
        event.Remove(a, &Listener::Hear);
        event.Add(a, &Listener::Nod);
        DestroyNow(b);
    });
    for (const auto& listener : {a, b, c}) event.Add(listener, &Listener::Hear);

    // The first call works on the handlers as they stood at its start, so a still hears 1 though
    // just removed, and b is skipped as destroyed. The second call uses the changed list: c hears
    // 2, then a nods, as that handler was added last.
    event(1);
    event(2);
    EXPECT_THAT(Diary::Take(), ElementsAre("a1", "c1", "c2", "a nods"));
    EXPECT_EQ(event.HandlerCount(), 2u);
}

enum class Size { Unknown = -1, Small, Large = 40 };
enum class Sides { Left = 1, Right = 2, Far = 256 };
// This overload marks Sides as a set of flags, whose values combine with | and are named as a
// list: 1 | 256 gives "Left, Far".
constexpr bool IsFlagSet(Sides) {
    return true;
}

TEST(EnumerationTest, NamesAreFoundWithoutDeclaringThem) {
    EXPECT_THAT(EnumValues<Size>(), ElementsAre(Size::Unknown, Size::Small, Size::Large));
    EXPECT_EQ(EnumName(Size::Large), "Large");
    // A value without a name is written as its number, and parsing accepts numbers too.
    EXPECT_EQ(EnumName(Size{3}), "3");
    EXPECT_EQ(EnumName(Sides::Left | Sides::Far), "Left, Far");
    EXPECT_EQ(ParseEnum<Sides>("Right, Far"), Sides::Right | Sides::Far);
    EXPECT_EQ(ParseEnum<Size>("40"), Size::Large);
    EXPECT_EQ(ParseEnum<Size>("small"), std::nullopt);
    EXPECT_EQ(ParseEnum<Size>("small", true), Size::Small);
    EXPECT_TRUE(IsFlagSet(Sides::Left));
}

}  // namespace
}  // namespace Engine
