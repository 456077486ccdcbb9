/*
 * Runs HTTP requests on one background thread around a libcurl multi handle. Send queues a
 * transfer under a mutex and wakes the thread, which starts it, drives it, and finishes whatever
 * has ended, stalled or been aborted before it sleeps in multi_poll again. Only the arrivals list
 * is shared under that mutex; the running list belongs to the thread. Stopping aborts what is left
 * and runs its callbacks before the thread is joined.
 */
#include "engine/net/HttpClient.h"

#include <list>
#include <thread>

#include "engine/net/HttpTransfer.h"
#include "engine/object/Errors.h"

namespace Engine {
namespace {

constexpr int StallCheckMilliseconds = 50;
constexpr int IdleMilliseconds = 60'000;

}  // namespace

class HttpClient::Worker {
public:
    ~Worker() {
        if (multi) LoadCurl().multi_cleanup(multi);
    }

    void Add(HttpRequest request, Callback callback, std::shared_ptr<HttpCall> call) {
        const std::lock_guard lock(mutex);
        // Work uses the multi handle unchecked, so it must exist before the thread starts.
        if (!multi) {
            multi = LoadCurl().multi_init();
            thread = std::thread([this] { Work(); });
        }
        arrivals.emplace_back(std::move(request), std::move(callback), std::move(call));
        Wake();
    }

    void Wake() {
        if (multi) LoadCurl().multi_wakeup(multi);
    }

    void Stop() {
        if (!thread.joinable()) return;
        // Set before the wake-up, or the thread could look too early and sleep on.
        stopping = true;
        Wake();
        thread.join();
    }

private:
    void Work() {
        while (true) {
            const bool lastRound = stopping;
            TakeArrivals(lastRound);
            // A callback in the last round may send again, so rounds go on until no transfer is
            // left.
            if (lastRound && running.empty()) return;
            if (!lastRound) Advance();
            running.remove_if([&](HttpTransfer& transfer) { return transfer.FinishIfOver(lastRound); });
            if (stopping) continue;
            LoadCurl().multi_poll(multi, nullptr, 0,
                                  running.empty() ? IdleMilliseconds : StallCheckMilliseconds, nullptr);
        }
    }

    void TakeArrivals(bool lastRound) {
        std::list<HttpTransfer> taken;
        {
            const std::lock_guard lock(mutex);
            taken.swap(arrivals);
        }
        if (!lastRound) {
            for (HttpTransfer& transfer : taken) transfer.Start(multi);
        }
        // Splicing relinks the nodes without moving the transfers, whose addresses libcurl holds.
        running.splice(running.end(), taken);
    }

    void Advance() {
        int count = 0;
        LoadCurl().multi_perform(multi, &count);
        while (const CURLMsg* message = LoadCurl().multi_info_read(multi, &count)) {
            if (message->msg == CURLMSG_DONE)
                HttpTransfer::Of(message->easy_handle).End(message->data.result);
        }
    }

    std::mutex mutex;
    std::list<HttpTransfer> arrivals;
    std::list<HttpTransfer> running;  // The thread's own.
    std::atomic<bool> stopping = false;
    CURLM* multi = nullptr;
    std::thread thread;
};

HttpClient::HttpClient() : worker(std::make_shared<Worker>()) {}

HttpClient::~HttpClient() {
    worker->Stop();
}

std::shared_ptr<HttpCall> HttpClient::Send(HttpRequest request, Callback callback) {
    auto call = std::make_shared<HttpCall>();
    call->worker = worker;
    worker->Add(std::move(request), std::move(callback), call);
    return call;
}

void HttpCall::Abort() {
    {
        // Waits for a write in progress; Download checks the flag under the same lock, so none
        // follows.
        const std::lock_guard lock(downloadMutex);
        abortWanted = true;
    }
    if (const auto running = worker.lock()) running->Wake();
}

const HttpResponse& HttpCall::Response() const {
    if (!done) throw InvalidOperationError("The HTTP call is not done yet");
    return response;
}

}  // namespace Engine
