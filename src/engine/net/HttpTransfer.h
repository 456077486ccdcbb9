/*
 * Declares the state of one HTTP transfer: what to send, what has come back, and the libcurl
 * objects in between. The client's thread calls Start, then End when libcurl is done, and
 * FinishIfOver until it returns true, after which the transfer is discarded.
 */
#pragma once

#include <chrono>
#include <fstream>
#include <optional>

#include "engine/net/Curl.h"
#include "engine/net/HttpClient.h"

namespace Engine {

/// One request's way through libcurl, on the HTTP client's thread.
class HttpTransfer {
public:
    HttpTransfer(HttpRequest request, HttpClient::Callback callback, std::shared_ptr<HttpCall> call);
    // libcurl holds the transfer's address, so it cannot be copied or moved.
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    static HttpTransfer& Of(CURL* handle);

    void Start(CURLM* multi);
    /// Notes libcurl's verdict.
    void End(CURLcode result);
    /// Publishes the response and calls back if the transfer has ended, stalled or been aborted.
    bool FinishIfOver(bool abort);

private:
    void SetAddress();
    void SetMethodAndHeaders();
    void SetReceivers();
    void ReceiveHeader(std::string_view line);
    void ReceiveBody(std::string_view bytes);
    void Download(std::string_view bytes);
    bool Stalled();
    HttpOutcome Outcome();
    void CallBack();

    template <void (HttpTransfer::*Receiver)(std::string_view)>
    static std::size_t Receive(char* bytes, std::size_t size, std::size_t count, void* transfer);

    HttpRequest request;
    HttpClient::Callback callback;
    std::shared_ptr<HttpCall> call;
    HttpResponse response;

    // Null until the handle has joined.
    CURLM* multi = nullptr;
    // Declared before the handle and so destroyed after it, since libcurl does not copy the list.
    std::unique_ptr<curl_slist, CurlDeleter<&Curl::slist_free_all>> headerLines;
    std::unique_ptr<CURL, CurlDeleter<&Curl::easy_cleanup>> handle;
    // Empty while the transfer runs.
    std::optional<CURLcode> verdict;
    std::ofstream download;
    std::size_t headerBytes = 0, bodyBytes = 0, bytesAtLastMovement = 0;
    std::chrono::steady_clock::time_point lastMovement;
};

}  // namespace Engine
