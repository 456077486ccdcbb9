/*
 * Checks the order in which command sessions run, send and report, and how long the manager keeps
 * a session. Commands, the sender and the operation callbacks all append to one shared story, so a
 * single list shows the sequence. A message sent through a session first runs the command locally
 * and then goes to the sender, which answers at once on the same call stack.
 */
#include "services/sessions/CommandSessionManager.h"
#include "services/sessions/NetworkOperation.h"
#include "support/core/CoreTest.h"

namespace Halvix {
namespace {

using testing::ElementsAre;

struct Story {
    std::vector<std::string> lines;
};

void Tell(std::string line) {
    Service<Story>().lines.push_back(std::move(line));
}

struct Accepted : ITransportResponse {
    int StatusCodeValue() const override { return 200; }
    std::optional<std::string> ErrorCode() const override { return {}; }
};
struct Receipt : ISessionMessageResponse {};
struct Spending : CommandSession::ActionNotification {};

// Stands in for the transport. The plain overload only records, the one with an operation reports
// an error, and the expecting one delivers a receipt, so the story shows which path the session
// took.
struct EchoSender : Engine::Object, ISessionSender {
    void SendMessage(const Message&) override { Tell("sent"); }
    void SendMessage(const Message& message, const Operation& operation) override {
        // OnError tells by its result whether an action took the error.
        Tell(operation->OnError(*message, Accepted()) ? "handled" : "unhandled");
    }
    void SendMessageExpecting(const Engine::TypeInfo& type, const Message& message,
                              const Operation& operation) override {
        Tell("wants " + type.Name());
        operation->OnResponse(*message, Accepted(), Receipt());
    }
};

struct ShopSession : CommandSession, IApplicationCommandSession, ISessionAccessor {
    void Close() override {}
    void Spend() {
        Spending spending;
        // Listeners are notified on both sides of the action, which gives "Before", "spent",
        // "After" when someone listens.
        InvokeAction(spending, [] { Tell("spent"); });
    }
};

struct Buy : CommandSession::Command {
    void Process() override { session.Cast<ShopSession>()->Spend(); }
};

class CommandSessionTest : public CoreTest {
protected:
    // Takes the lines and leaves the story empty, so each check sees only what happened since the
    // last one.
    static std::vector<std::string> Told() { return std::exchange(Service<Story>().lines, {}); }

    Ref<CommandSessionManager> manager =
        StartInitialiser<CommandSessionManager>()->GetManager<CommandSessionManager>();
    Ref<EchoSender> sender = New<EchoSender>();
    Ref<IApplicationCommandSession> session;
    Ref<ISessionAccessor> accessor;
};

TEST_F(CommandSessionTest, ACommandRunsLocallyBeforeItIsSent) {
    manager->AcquireSession<ShopSession>(sender, session, accessor);
    manager->Listen<Spending>(manager, [](const Spending& spending) { Tell(EnumName(spending.mode)); });
    session->SendMessage(session->CreateCommand<Buy>());
    EXPECT_THAT(Told(), ElementsAre("Before", "spent", "After", "sent"));
    // Without the listener the later stories no longer hold "Before" and "After".
    manager->StopListener(manager);

    const auto operation = New<SessionResponseOperation<>>();
    operation->completeAction.Add([] { Tell("complete"); });
    operation->responseAction.Add([] { Tell("response"); });
    session->SendMessageReceiveResponse<Receipt>(session->CreateCommand<Buy>(), operation);
    EXPECT_THAT(Told(), ElementsAre("spent", "wants Receipt", "response", "complete"));
    // The operation has response and complete actions but none for errors, so the error goes
    // unhandled and neither of the two runs.
    session->SendMessage(session->CreateCommand<Buy>(), operation);
    EXPECT_THAT(Told(), ElementsAre("spent", "unhandled"));
}

TEST_F(CommandSessionTest, KeepsOneSessionOfEachClassAcrossScenes) {
    EXPECT_THROW(manager->AcquireSession<ShopSession>(nullptr, session, accessor),
                 Engine::NullReferenceError);
    const auto first = manager->AcquireSession<ShopSession>(sender);
    // Starting another initialiser must not end the session.
    StartInitialiser<CommandSessionManager>();
    // The session of this class already exists, so it is returned with its first sender and the
    // new sender is not used.
    manager->AcquireSession<ShopSession>(New<EchoSender>(), session, accessor);
    EXPECT_TRUE(session == first && first->Sender() == sender && first->GetManager());

    manager->UnregisterSession(accessor);
    // Both references name the same session, so removing it through one interface removes it for
    // the other.
    EXPECT_THROW_SAYING(manager->UnregisterSession(session), InvalidOperationError, "not registered");
    // Once unregistered, the class gets a new session.
    EXPECT_FALSE(manager->AcquireSession<ShopSession>(sender) == first);
}

TEST_F(CommandSessionTest, ANetworkOperationCallsOnlyTheOutcomesActions) {
    DefaultNetworkOperation<int, std::string> operation;
    operation.completeAction.Add(
        [](int status, const std::string& data) { Tell(std::to_string(status) + data); });
    operation.timeoutAction.Add([] { Tell("late"); });
    // No action was added for these two outcomes, so they leave nothing in the story.
    operation.OnIncomplete(1);
    operation.OnCancel();
    operation.OnComplete(2, " pins");
    operation.OnTimeout();
    EXPECT_THAT(Told(), ElementsAre("2 pins", "late"));
}

}  // namespace
}  // namespace Halvix
