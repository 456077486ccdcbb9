/*
 * Drives the engine's HTTP client against a loopback server whose canned answers are picked by
 * request target. Four of the five tests go through a helper that sends a request and blocks until
 * the callback delivers the response, so they read like plain calls although the answer comes from
 * another thread. The abort test uses the client directly, because it needs the handles of two
 * calls that are still open.
 */
#include "engine/net/HttpClient.h"

#include <gmock/gmock.h>

#include <future>

#include "engine/net/Encoding.h"
#include "engine/object/Errors.h"
#include "support/engine/LoopbackServer.h"
#include "support/engine/TemporaryFolder.h"

namespace Engine {
namespace {

using testing::HasSubstr;
using Testing::LoopbackServer;

LoopbackServer::Reply Answer(const LoopbackServer::Request& request) {
    if (request.target == "/missing") return {.status = 404, .body = "gone"};
    if (request.target == "/slow") return {.held = true};
    if (request.target == "/empty") return {};
    if (request.target == "/moved") return {.status = 302, .headers = {{"Location", "/"}, {"Hop", "1"}}};
    if (request.target == "/to-file") return {.status = 302, .headers = {{"Location", "file:///etc/passwd"}}};
    if (request.target == "/bomb") {
        // The 1,048,576 bytes pack down to far less than the 100,000 that the test below allows,
        // so that request can fail as too large only if the limit counts unpacked bytes.
        const std::string packed(AsText(Gzip(Bytes(1 << 20))));
        return {.body = packed, .contentType = "video/mp4", .headers = {{"Content-Encoding", "gzip"}}};
    }
    // Any other target echoes the request, so a GET without a body is answered with "GET " and its
    // trailing space.
    return {.body = request.method + " " + request.body, .headers = {{"Twice", "a"}, {"Twice", "b"}}};
}

class HttpClientThreads : public testing::Test {
protected:
    HttpResponse Fetch(HttpRequest request) {
        // The promise is shared because a lambda that owned it could not be copied, and because
        // get() may return while set_value() is still finishing on the other thread.
        const auto answer = std::make_shared<std::promise<HttpResponse>>();
        std::future<HttpResponse> future = answer->get_future();
        client->Send(std::move(request),
                     [answer](const HttpResponse& response) { answer->set_value(response); });
        return future.get();
    }

    LoopbackServer server{Answer};
    // Declared after the server so that it is destroyed first, and optional so that a test can end
    // it early while calls are open.
    std::optional<HttpClient> client{std::in_place};
};

TEST_F(HttpClientThreads, CarriesMethodHeadersAndBodyBothWays) {
    const HttpResponse response =
        Fetch({.url = server.Url("/a b"), .method = "PUT", .headers = {{"Lane", "7"}}, .body = "pins"});
    EXPECT_TRUE(response.Succeeded());
    EXPECT_EQ(response.body, "PUT pins");
    // Header names match whatever their case, and a repeated header is joined into one value.
    EXPECT_EQ(FindHeader(response.headers, "twice"), "a, b");
    EXPECT_EQ(server.Requests().at(0).target, "/a%20b");
    EXPECT_EQ(FindHeader(server.Requests().at(0).headers, "Lane"), "7");

    const HttpResponse redirected = Fetch({server.Url("/moved")});
    EXPECT_EQ(redirected.body, "GET ");
    // The redirect is followed, and the headers of the intermediate 302 do not leak into the final
    // response.
    EXPECT_FALSE(FindHeader(redirected.headers, "Hop"));

    const HttpResponse missing = Fetch({server.Url("/missing")});
    // An error status is still a completed exchange: the outcome tells whether an answer arrived,
    // Succeeded() whether it was a good one.
    EXPECT_EQ(missing.outcome, HttpOutcome::Completed);
    EXPECT_EQ(missing.statusCode, 404);
    EXPECT_FALSE(missing.Succeeded());
}

TEST_F(HttpClientThreads, UnsafeRequestsAndAnswersFail) {
    const LoopbackServer impostor(Answer, LoopbackServer::Security::SelfSignedCertificate);
    const std::pair<HttpRequest, const char*> cases[] = {
        {{"file:///etc/passwd"}, "Unsupported protocol"},
        {{server.Url("/to-file")}, "Unsupported protocol"},
        {{"no address"}, "Invalid URI"},
        {{impostor.Url("/")}, "certificate"},
        {{.url = server.Url("/"), .headers = {{"Name", "a\r\nInjected: b"}}}, "line break"},
        {{.url = server.Url("/bomb"), .mostResponseBytes = 100'000}, "too large"},
    };
    for (const auto& [request, complaint] : cases) {
        const HttpResponse response = Fetch(request);
        EXPECT_EQ(response.outcome, HttpOutcome::Failed) << request.url;
        EXPECT_THAT(response.error, HasSubstr(complaint));
    }
    // The certificate is refused during the handshake, before any request is sent.
    EXPECT_TRUE(impostor.Requests().empty());
}

TEST_F(HttpClientThreads, EitherTimeOutEndsASilentCall) {
    const std::string slow = server.Url("/slow");
    // Each limit is tried apart: here the stall limit is zero and the total time must end the
    // call, while the next call sets only the stall limit.
    EXPECT_EQ(Fetch({.url = slow, .timeoutMilliseconds = 30, .stallMilliseconds = 0}).outcome,
              HttpOutcome::TimedOut);
    EXPECT_EQ(Fetch({.url = slow, .stallMilliseconds = 30}).outcome, HttpOutcome::TimedOut);
}

TEST_F(HttpClientThreads, AbortingAndClosingStillCallBack) {
    std::promise<HttpOutcome> first;
    // A plain variable is enough here, because it is read after the client's destructor, which
    // must have run the callback before it returns.
    std::optional<HttpOutcome> second;
    const auto aborted =
        client->Send({server.Url("/slow")}, [&](auto& response) { first.set_value(response.outcome); });
    const auto left = client->Send({server.Url("/slow")}, [&](auto& response) { second = response.outcome; });
    // Both requests have to reach the server first, so that the abort meets calls that are really
    // under way.
    ASSERT_TRUE(server.WaitForRequests(2));
    EXPECT_THROW(aborted->Response(), InvalidOperationError);

    aborted->Abort();
    EXPECT_EQ(first.get_future().get(), HttpOutcome::Aborted);
    EXPECT_FALSE(left->Done());

    client.reset();
    EXPECT_EQ(second, HttpOutcome::Aborted);
    // A handle outlives its client, and aborting a finished call leaves its outcome as it was.
    left->Abort();
    EXPECT_EQ(left->Response().outcome, HttpOutcome::Aborted);
}

TEST_F(HttpClientThreads, OnlyASuccessfulAnswerIsDownloaded) {
    const Testing::TemporaryFolder folder;
    EXPECT_EQ(Fetch({.url = server.Url("/"), .downloadPath = folder / "new/folder/file"}).body, "");
    EXPECT_EQ(folder.Read("new/folder/file"), "GET ");
    Fetch({.url = server.Url("/empty"), .downloadPath = folder / "empty"});
    EXPECT_TRUE(folder.Has("empty"));
    Fetch({.url = server.Url("/missing"), .downloadPath = folder / "missing"});
    EXPECT_FALSE(folder.Has("missing"));
    // On Linux, writing to /dev/full fails with "no space left", so this shows that a failed write
    // spoils an otherwise good answer.
    EXPECT_EQ(Fetch({.url = server.Url("/"), .downloadPath = "/dev/full"}).outcome, HttpOutcome::Failed);
}

}  // namespace
}  // namespace Engine
