#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/Http.h"

namespace Testing {

/// A real HTTP server on this machine, for the length of a test.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        std::string target;  ///< The path and query, as they were sent.
        Engine::HttpHeaders headers;
        std::string body;
    };

    struct Reply {
        int status = 200;
        std::string body;
        std::string contentType = "application/json";
        Engine::HttpHeaders headers;
        bool held = false;  ///< Not sent until ReleaseHeldReplies.
    };

    enum class Security { None, SelfSignedCertificate };

    /// `answer` runs on the threads of the server, for one request at a time.
    explicit LoopbackServer(std::function<Reply(const Request&)> answer, Security security = Security::None);
    ~LoopbackServer();

    /// The address of a path that starts with "/", or of the server itself.
    std::string Url(const std::string& path = {}) const;
    std::vector<Request> Requests() const;
    /// False when so many requests have not come after a long wait.
    bool WaitForRequests(std::size_t count) const;
    /// Sends the replies that are held, and holds no later ones.
    void ReleaseHeldReplies();

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace Testing
