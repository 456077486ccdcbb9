/*
 * Runs the REST client and its queue against a real loopback server, with network work going on
 * beside the engine's frames. The fixture starts a manager through an initialiser, makes a client
 * for the server and pumps frames until a callback has come. Callbacks write into shared notes,
 * whose order shows how requests were answered or cancelled. Held replies keep a request in flight
 * for as long as a test needs it there.
 */
#include <chrono>
#include <thread>

#include "services/rest/RestClient.h"
#include "services/rest/RestRequestQueue.h"
#include "support/engine/EngineTest.h"
#include "support/engine/LoopbackServer.h"

namespace Halvix {
namespace {

using testing::ElementsAre;
using Testing::LoopbackServer;
using Method = RestRequestMethod;
using Status = RestResponseStatus;

struct Score {
    static void Describe(Engine::Type<Score>& type) { type.Field("pins", &Score::pins); }

    int pins = 0;
};

// Ignores both the value and the text it is given. Its 99 against the server's 7 shows which
// serialiser read a response.
struct FixedSerialiser : JsonSerialiserCommon {
    std::string Serialise(ValueSource) const override { return "<score/>"; }
    void DeserialiseInto(ValueTarget target, std::string_view) const override {
        JsonSerialiserCommon::DeserialiseInto(target, R"({"pins":99})");
    }
};

// The path picks the reply, and a path not named here gets the score. That reply's content type
// has mixed case, a "+JSON" suffix and a charset, and must still be read as JSON.
LoopbackServer::Reply Answer(const LoopbackServer::Request& request) {
    // A held reply stays open until ReleaseHeldReplies is called.
    if (request.target == "/slow") return {.body = "{}", .held = true};
    if (request.target == "/missing") return {.status = 404, .body = "[]", .headers = {{"ec", "17"}}};
    if (request.target == "/broken") return {.body = "{"};
    if (request.target == "/page") return {.body = "<html>", .contentType = "text/html"};
    return {.body = R"({"pins":7})", .contentType = "Application/Score+JSON; charset=utf-8"};
}

class RestInitialiser : public Initialiser {
    void OnInitialise() override {
        Initialiser::OnInitialise();
        AcquireManager<RestManager>();
    }
};

class RestThreads : public Engine::EngineTest {
protected:
    RestThreads() {
        const auto initialiser = SceneObject::Create("Initialiser")->AddComponent<RestInitialiser>();
        // The manager is fetched only once the initialiser has activated.
        EXPECT_TRUE(RunUntil([&] { return initialiser->Activated(); }));
        rest = initialiser->GetManager<RestManager>();
        client = rest->CreateClient(server.Url());
    }

    /// Frames take no real time, but the network does.
    void RunWhile(const std::function<bool()>& waiting) {
        // The limit keeps a lost callback from hanging the run; the loop then ends and the
        // caller's own checks fail.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (waiting() && std::chrono::steady_clock::now() < limit) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            RunFrames();
        }
    }

    RestResponse<Score> Fetch(const Ref<RestRequest>& request) {
        std::optional<RestResponse<Score>> answer;
        // The callback writes to a local variable, so Fetch has to wait for it here. If none comes
        // in time, value() throws.
        request->Send<Score>([&](const RestResponse<Score>& response) { answer = response; });
        RunWhile([&] { return !answer; });
        return answer.value();
    }

    Ref<RestRequest> To(const char* resource) { return client->CreateRequest(resource, Method::Get); }

    // The returned callback takes whatever arguments it is passed, so it serves for answers and
    // cancellations alike. It also checks that it runs on the thread that called Note, which is
    // what lets notes go without a lock.
    auto Note(std::string line) {
        return [this, line, main = std::this_thread::get_id()](const auto&...) {
            EXPECT_EQ(std::this_thread::get_id(), main);
            notes.push_back(line);
        };
    }

    // Declared first, so the server is up before the constructor asks for its URL and is destroyed
    // after the client and manager references.
    LoopbackServer server{Answer};
    Ref<RestManager> rest;
    Ref<RestClient> client;
    std::vector<std::string> notes;
};

TEST_F(RestThreads, CarriesParametersAndJsonBothWays) {
    const auto request = client->CreateRequest("/lanes/{id}", Method::Post);
    request->AddQueryParameter("who", "a&b");
    request->AddUrlSegmentParameter("id", "1/2");
    request->AddHeader("Shoes", "9");
    request->AddBody(Score{10});
    // Content lists the values as given; escaping shows only in the target that the server saw,
    // with 1%2F2 and a%26b.
    EXPECT_EQ(request->Content(), "who=a&b id=1/2 Shoes=9");

    const RestResponse<Score> response = Fetch(request);
    EXPECT_EQ(response.Data().pins, 7);
    // The body {"pins":7} is ten characters long.
    EXPECT_EQ(response.ContentLength(), 10);
    EXPECT_EQ(response.ErrorCode(), std::nullopt);
    EXPECT_THROW_SAYING(response.Error(), InvalidOperationError, "Error has not been set");
    // A request that has completed can no longer be cancelled.
    EXPECT_FALSE(request->Cancel());

    const LoopbackServer::Request seen = server.Requests().at(0);
    EXPECT_EQ(seen.method + " " + seen.target + " " + seen.body,
              R"(POST /lanes/1%2F2?who=a%26b {"pins":10})");
    EXPECT_EQ(Engine::FindHeader(seen.headers, "Shoes"), "9");
    EXPECT_EQ(Engine::FindHeader(seen.headers, "Content-Type"), "application/json");
}

TEST_F(RestThreads, UsesTheSerialisersThatItIsGiven) {
    client->AddResponseSerialiser(std::make_shared<FixedSerialiser>());
    const auto request = client->CreateRequest(Method::Put);
    request->SetJsonSerialiser(std::make_shared<FixedSerialiser>());
    request->AddBody(Score());
    EXPECT_EQ(Fetch(request).Data().pins, 99);
    // The same request is sent again. Raw JSON replaces the earlier body and goes out without
    // passing through the serialiser.
    request->AddJsonBody("{ as it is }");
    Fetch(request);
    EXPECT_EQ(server.Requests().at(0).body, "<score/>");
    EXPECT_EQ(server.Requests().at(1).body, "{ as it is }");
}

TEST_F(RestThreads, EachKindOfTroubleHasItsStatus) {
    const RestResponse<Score> missing = Fetch(To("missing"));
    // Completed means that the exchange finished, not that the server agreed: a 404 still counts,
    // and the error code comes from the "ec" header.
    EXPECT_EQ(missing.Status(), Status::Completed);
    EXPECT_EQ(missing.StatusCodeValue(), 404);
    EXPECT_EQ(missing.ErrorCode(), "17");

    // Text that fails to parse gives an exception, while a content type with no serialiser, as for
    // the page below, gives an error.
    EXPECT_THROW(std::rethrow_exception(Fetch(To("broken")).Exception()), JsonError);
    EXPECT_EQ(Fetch(To("page")).Status(), Status::Error);

    // The timeout is cut down to whole milliseconds: 0.0309 seconds becomes 30 ms, not 31.
    client->SetTimeout(0.0309f);
    EXPECT_EQ(client->Timeout(), 0.03f);
    const RestResponse<Score> late = Fetch(To("slow"));
    EXPECT_EQ(late.Status(), Status::TimedOut);
    // A timeout has a status but no exception and no content, so both getters throw.
    EXPECT_THROW_SAYING(late.Exception(), InvalidOperationError, "Execption has not been set");
    EXPECT_THROW_SAYING(late.Content(), InvalidOperationError, "The request did not complete");

    // The server works, but its certificate is signed by itself, so the connection must be
    // refused.
    const LoopbackServer impostor(Answer, LoopbackServer::Security::SelfSignedCertificate);
    const RestResponse<Score> refused = Fetch(rest->CreateClient(impostor.Url())->CreateRequest(Method::Get));
    EXPECT_EQ(refused.Status(), Status::Exception);
    EXPECT_THAT(refused.Error().Message(), testing::HasSubstr("certificate"));
}

TEST_F(RestThreads, AClientsEndCancelsItsRequestsUnlessItIsPersistent) {
    const auto lasting = rest->CreateClient(server.Url(), RestManager::SubSystem::Http, true);
    // The final argument of CreateClient above makes this client persistent, so its request
    // outlives the deactivation below.
    lasting->CreateRequest("slow", Method::Get)->Send(Note("lasting answered"), Note("lasting cancelled"));
    To("slow")->Send(Note("running answered"), Note("running cancelled"));
    const auto unsent = To("slow");
    // Nothing has been sent yet, so there is nothing to cancel.
    EXPECT_FALSE(unsent->Cancel());
    // Both slow requests must have reached the server, or the cancellation below would not meet a
    // running call.
    ASSERT_TRUE(server.WaitForRequests(2));

    client = nullptr;
    BaseManager::Activation(rest).DeactivateInitialiser();
    RunWhile([&] { return notes.empty(); });
    // Sending through a client that has ended reports a cancellation and never reaches the server,
    // which still counts two requests at the end.
    unsent->Send(Note("unsent answered"), Note("unsent cancelled"));
    // Released only after the cancellations, so the persistent client's answer comes last.
    server.ReleaseHeldReplies();
    RunWhile([&] { return notes.size() < 3; });
    EXPECT_THAT(notes, ElementsAre("running cancelled", "unsent cancelled", "lasting answered"));
    EXPECT_EQ(server.Requests().size(), 2u);
}

TEST_F(RestThreads, AQueueHasOneRequestInFlight) {
    const auto queue = rest->CreateQueue();
    const auto closed = rest->CreateClient(server.Url());
    const auto first = queue->QueueRequest(To("slow"), Note("1 answered"), Note("1 cancelled"));
    const auto second = queue->QueueRequest(To("second"), Note("2 answered"), Note("2 cancelled"));
    queue->QueueRequest(closed->CreateRequest(Method::Get), Note("3 answered"), Note("3 cancelled"));
    queue->QueueRequest<Score>(To("fourth"), Note("4 answered"));
    queue->QueueRequest(To("fifth"), Note("5 answered"));
    // Ends the third request's client while that request still waits in the queue.
    closed->Release();
    // The first request is held by the server, so the other four stay queued behind it.
    ASSERT_TRUE(server.WaitForRequests(1));

    // A waiting request can be cancelled out of turn, but only once; its note comes before that of
    // the first.
    EXPECT_TRUE(second->Cancel());
    EXPECT_FALSE(second->Cancel());
    EXPECT_TRUE(first->Cancel());
    RunWhile([&] { return notes.size() < 5; });
    EXPECT_THAT(notes, ElementsAre("2 cancelled", "1 cancelled", "3 cancelled", "4 answered", "5 answered"));
    // Only "slow", "fourth" and "fifth" went out; the second and third were cancelled before their
    // turn.
    EXPECT_EQ(server.Requests().size(), 3u);
}

TEST_F(RestThreads, TheGameCanEndWithACallRunning) {
    To("slow")->Send(Note("answered"), Note("cancelled"));
    ASSERT_TRUE(server.WaitForRequests(1));
    // The test lets go of its own references first, so that they do not reach across the restart.
    client = nullptr;
    rest = nullptr;
    Restart();
    // Gives a late callback the chance to run. A cancellation is allowed here, an answer is not.
    RunFrames();
    EXPECT_THAT(notes, testing::Not(testing::Contains("answered")));
}

}  // namespace
}  // namespace Halvix
