#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

#include "engine/net/Http.h"

namespace Engine {

class HttpCall;

/// Runs HTTP requests side by side on one thread of its own, which starts with the first request.
/// Certificates are verified. The runtime's client is `Service<HttpClient>()`.
class HttpClient {
public:
    /// Runs on the client's thread, exactly once, whatever the outcome.
    using Callback = std::function<void(const HttpResponse&)>;

    HttpClient();
    /// Aborts the running calls and waits for their callbacks.
    ~HttpClient();

    /// May be called from any thread, and from a callback. A routine can do without the callback, and wait
    /// until the call is done.
    std::shared_ptr<HttpCall> Send(HttpRequest request, Callback callback = {});

private:
    friend class HttpCall;
    class Worker;

    std::shared_ptr<Worker> worker;
};

/// A request that has been sent. Dropping it does not abort it.
class HttpCall {
public:
    /// Ends a running call with the outcome Aborted. From then on it does not touch its download file.
    void Abort();
    bool Done() const { return done; }
    /// Throws InvalidOperationError until the call is done.
    const HttpResponse& Response() const;

private:
    friend class HttpClient;
    friend class HttpTransfer;

    std::weak_ptr<HttpClient::Worker> worker;
    std::mutex downloadMutex;
    std::atomic<bool> abortWanted = false;
    std::atomic<bool> done = false;
    HttpResponse response;
};

}  // namespace Engine
