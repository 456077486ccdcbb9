/*
 * Checks who hears a notification, in which order, and what happens when listeners change or fail
 * in the middle of a delivery. Listen registers an Ear that adds its letter to the shared string,
 * and Deliver triggers a message and takes the string away, so each expectation reads as the order
 * of calls. The last test follows an object that listens on its own behalf until it is reset.
 */
#include "core/notifications/NotificationManager.h"

#include "core/notifications/BaseNotificationObject.h"
#include "support/core/CoreTest.h"

namespace Halvix {
namespace {

struct Message : BaseNotification {
    explicit Message(int value = 0) : value(value) {}
    int value;
};
struct SpecialMessage : Message {
    using Message::Message;
};

struct Ear : Engine::Object, INotificationListener {};

class NotificationManagerTest : public CoreTest {
protected:
    /// A listener that writes its letter down, and then does whatever else is asked.
    Ref<Ear> Listen(char letter, std::function<void()> then = {}) {
        const Ref<Ear> ear = New<Ear>();
        bus->Listen<Message>(ear, [=, this] {
            // The letter is written before the extra action, so it is there even if that action
            // throws.
            heard += letter;
            if (then) then();
        });
        return ear;
    }

    std::string Deliver(const INotification& message = Message()) {
        bus->Trigger(message);
        // When Trigger throws, this is not reached and the letters stay in the string for the next
        // delivery.
        return std::exchange(heard, {});
    }

    Ref<ScriptedInitialiser> initialiser = StartInitialiser<>();
    // Members are initialised in the order of declaration, so the initialiser must stay above the
    // bus.
    Ref<NotificationManager> bus = initialiser->GetNotificationManager();
    std::string heard;
};

TEST_F(NotificationManagerTest, DeliversByPriorityAndThenInBisectionOrder) {
    for (const char letter : std::string("12345")) Listen(letter);
    // A newcomer goes in front of the equal that the search hits first, at index (count - 1) / 2.
    // The list grows as 1, 21, 321, 3421, 35421.
    EXPECT_EQ(Deliver(), "35421");

    for (const int priority : {7, -1, 9}) {
        const auto write = [=, this](const Message&) { heard += priority < 0 ? '-' : char('0' + priority); };
        bus->Listen<Message>(New<Ear>(),
                             std::make_shared<NotificationTriggerAction<Message>>(write, priority));
    }
    // Listeners without a stated priority come between 7 and -1.
    EXPECT_EQ(Deliver(), "9735421-");
}

TEST_F(NotificationManagerTest, KeysOnTheExactTypeAndLetsAPredicateSeeABase) {
    Listen('m');
    bus->Listen<SpecialMessage, Message>(
        New<Ear>(), [this] { heard += 's'; }, [](const Message& message) { return message.value > 0; });
    EXPECT_EQ(Deliver(SpecialMessage(0)), "");
    EXPECT_EQ(Deliver(SpecialMessage(1)), "s");
    EXPECT_THROW(bus->Trigger(typeid(SpecialMessage), Message(1)), InvalidCastError);
}

TEST_F(NotificationManagerTest, ListenersMayComeAndGoDuringADelivery) {
    const Ref<Ear> later = Listen('b');
    Ref<Ear> first;
    // The action takes this variable by reference because it is assigned only after Listen has
    // returned.
    first = Listen('a', [&] {
        bus->StopListener(later);
        bus->StopListener<Message>(first);
        Listen('c');
    });
    // The newer a is called first and removes b before its turn. The c added meanwhile waits for
    // the next delivery.
    EXPECT_EQ(Deliver(), "a");
    EXPECT_EQ(Deliver(), "c");
    EXPECT_FALSE(bus->IsListening<Message>(first));
}

TEST_F(NotificationManagerTest, TheLastListenerMayStopInsideItsOwnAction) {
    Ref<Ear> alone;
    alone = Listen('a', [&] {
        bus->StopListener(alone);
        // Having stopped listening, the action is not entered again by this nested trigger, which
        // would otherwise recurse without end.
        bus->Trigger(Message());
    });
    EXPECT_EQ(Deliver(), "a");
    EXPECT_EQ(Deliver(), "");
    Listen('b');
    EXPECT_EQ(Deliver(), "b");
}

TEST_F(NotificationManagerTest, StaysSoundAfterMistakes) {
    const Ref<Ear> ear = Listen('b');
    const Ref<Ear> thrower = Listen('a', [] { throw ArgumentError("no"); });
    EXPECT_THROW(Deliver(), ArgumentError);
    EXPECT_THROW_SAYING(bus->Listen<Message>(ear, [] {}), ArgumentError, "already exists");
    EXPECT_THROW_SAYING(bus->StopListener(nullptr), ArgumentError, "notificationListener cannot be null");
    Engine::DestroyNow(thrower);
    // The a is left over from the delivery that threw before reaching b. This delivery adds only
    // b, as the thrower has been destroyed.
    EXPECT_EQ(Deliver(), "ab");
}

TEST_F(NotificationManagerTest, ANotificationObjectStopsListeningWhenItIsReset) {
    struct Counter : BaseNotificationObject<int> {
        void Hear(const Message& message) { total += message.value * Proxy(); }
        int total = 0;
    };
    const Ref<Counter> counter = Counter::Create<Counter>(initialiser, 10);
    counter->Listen<Message>(counter, &Counter::Hear);
    Deliver(Message(2));
    counter->Reset();
    Deliver(Message(5));
    // Only the first message counts, 2 * 10 = 20; hearing the second would have added 50.
    EXPECT_EQ(counter->total, 20);
    EXPECT_THROW_SAYING(BaseNotificationObject<>::Create<Counter>(initialiser), InvalidOperationError,
                        "Incorrect version of Setup() called.");
}

}  // namespace
}  // namespace Halvix
