/*
 * Answers HTTP or HTTPS requests on a loopback port through a callback, and records them. The
 * library's threads run State::Serve, while the owner reads the record, waits for it to grow or
 * releases held replies. One mutex guards the record and the release flag, and one condition
 * variable announces changes to both. A held reply blocks its library thread, so destruction must
 * release before it stops the listener and joins its thread.
 */
#include "support/engine/LoopbackServer.h"

// The installed library is built with these, and its classes differ without them.
#define CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_ZLIB_SUPPORT
#define CPPHTTPLIB_BROTLI_SUPPORT
#include <httplib.h>

#include "engine/object/Errors.h"

// The installed library is not instrumented, so the thread sanitizer misses the guards of its local statics.
extern "C" const char* __tsan_default_suppressions() {
    return "race:libcpp-httplib.so\n";
}

namespace Testing {
namespace {

std::unique_ptr<httplib::Server> MakeSelfSignedServer() {
    const std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, void (*)(X509*)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                               -1, -1, 0);
    // Subject and issuer are one name and the key signs its own certificate, so no known authority
    // vouches for it.
    X509_set_issuer_name(certificate.get(), name);
    // Offsets are in seconds from now: valid from an hour ago until an hour ahead.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    // Signed last, since the signature covers the fields set above.
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

}  // namespace

struct LoopbackServer::State {
    void Serve(const httplib::Request& received, httplib::Response& response) {
        const Request request{received.method,
                              received.target,
                              {received.headers.begin(), received.headers.end()},
                              received.body};
        std::unique_lock lock(mutex);
        const Reply reply = answer(request);
        // Recorded before the wait, so WaitForRequests can count a request whose reply is still
        // held.
        requests.push_back(request);
        changed.notify_all();
        // Waiting gives up the mutex, so other requests are answered meanwhile; a reply that is
        // not held passes straight through.
        changed.wait(lock, [&] { return released || !reply.held; });

        response.status = reply.status;
        response.set_content(reply.body, reply.contentType.c_str());
        response.headers.insert(reply.headers.begin(), reply.headers.end());
    }

    std::function<Reply(const Request&)> answer;
    std::unique_ptr<httplib::Server> server;
    std::string address;
    std::thread thread;

    std::mutex mutex;
    std::condition_variable changed;
    std::vector<Request> requests;
    bool released = false;
};

LoopbackServer::LoopbackServer(std::function<Reply(const Request&)> answer, Security security)
    : state(std::make_unique<State>()) {
    const bool secure = security == Security::SelfSignedCertificate;
    state->answer = std::move(answer);
    state->server = secure ? MakeSelfSignedServer() : std::make_unique<httplib::Server>();

    httplib::Server& server = *state->server;
    const httplib::Server::Handler serve = std::bind_front(&State::Serve, state.get());
    server.Get(".*", serve).Post(".*", serve).Put(".*", serve).Patch(".*", serve).Delete(".*", serve);
    server.Options(".*", serve);
    server.set_keep_alive_max_count(1);  // An idle connection would delay the stop.

    // Bound before the thread starts, so the port is known here and a failure is thrown with no
    // thread to join.
    const int port = server.bind_to_any_port("127.0.0.1");
    if (port < 0) throw Engine::IoError("The loopback server found no port");
    state->address = (secure ? "https://127.0.0.1:" : "http://127.0.0.1:") + std::to_string(port);
    state->thread = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    ReleaseHeldReplies();
    state->server->stop();
    state->thread.join();
}

std::string LoopbackServer::Url(const std::string& path) const {
    return state->address + path;
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
    const std::lock_guard lock(state->mutex);
    return state->requests;
}

bool LoopbackServer::WaitForRequests(std::size_t count) const {
    std::unique_lock lock(state->mutex);
    // Counts from the server's start, not from this call: after 2 requests, waiting for one more
    // means passing 3.
    return state->changed.wait_for(lock, std::chrono::seconds(60),
                                   [&] { return state->requests.size() >= count; });
}

void LoopbackServer::ReleaseHeldReplies() {
    const std::lock_guard lock(state->mutex);
    // Set under the mutex, so a handler between its check and its sleep cannot miss the wake-up.
    state->released = true;
    state->changed.notify_all();
}

}  // namespace Testing
