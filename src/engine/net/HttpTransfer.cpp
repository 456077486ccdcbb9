/*
 * Carries one request through a libcurl easy handle and gathers its response. Start sets the
 * options and joins the multi handle; libcurl then hands headers and body to Receive, which passes
 * them to the member functions and turns their exceptions into a failed transfer. End notes the
 * result, and FinishIfOver, asked once each round, settles the outcome, publishes the response to
 * the call and runs the callback.
 */
#include "engine/net/HttpTransfer.h"

#include <strings.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "engine/net/Url.h"
#include "engine/object/Errors.h"

namespace Engine {
namespace {

constexpr long MostRedirections = 10;
constexpr std::size_t MostHeaderBytes = 256 << 10;
// The length is given because the view would otherwise end at the null character.
constexpr std::string_view LineEnds("\r\n\0", 3);

auto HeaderNamed(std::string_view name) {
    return [name](const HttpHeaders::value_type& header) {
        return header.first.size() == name.size() &&
               strncasecmp(header.first.data(), name.data(), name.size()) == 0;
    };
}

int StatusCode(CURL* handle) {
    long code = 0;
    LoadCurl().easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &code);
    return static_cast<int>(code);
}

}  // namespace

std::optional<std::string> FindHeader(const HttpHeaders& headers, std::string_view name) {
    const auto found = std::ranges::find_if(headers, HeaderNamed(name));
    return found == headers.end() ? std::nullopt : std::optional(found->second);
}

HttpTransfer::HttpTransfer(HttpRequest request, HttpClient::Callback callback, std::shared_ptr<HttpCall> call)
    : request(std::move(request)), callback(std::move(callback)), call(std::move(call)) {}

HttpTransfer& HttpTransfer::Of(CURL* handle) {
    char* transfer = nullptr;
    LoadCurl().easy_getinfo(handle, CURLINFO_PRIVATE, &transfer);
    return *reinterpret_cast<HttpTransfer*>(transfer);
}

void HttpTransfer::Start(CURLM* owner) {
    // A failure here becomes a verdict, so that FinishIfOver reports it like any other. The member
    // multi stays null, which keeps it from removing a handle that never joined.
    try {
        handle.reset(LoadCurl().easy_init());
        SetAddress();
        SetMethodAndHeaders();
        SetReceivers();
        // Without this the first stall check would measure from the clock's epoch.
        lastMovement = std::chrono::steady_clock::now();
        if (const CURLMcode refusal = LoadCurl().multi_add_handle(owner, handle.get())) {
            throw IoError(LoadCurl().multi_strerror(refusal));
        }
        multi = owner;
    } catch (const std::exception& error) {
        response.error = error.what();
        verdict = CURLE_FAILED_INIT;
    }
}

void HttpTransfer::SetAddress() {
    const Curl& library = LoadCurl();
    const Url url(request.url);
    CURL* curl = handle.get();
    library.easy_setopt(curl, CURLOPT_URL, url.Text().c_str());
    library.easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // An https address may not be redirected to plain http.
    library.easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, url.Scheme() == "https" ? "https" : "http,https");
    library.easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    library.easy_setopt(curl, CURLOPT_MAXREDIRS, MostRedirections);
    library.easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    library.easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    library.easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    library.easy_setopt(curl, CURLOPT_TIMEOUT_MS,
                        static_cast<long>(std::max(request.timeoutMilliseconds, 0)));
    if (url.Host() == "127.0.0.1" || url.Host() == "localhost") library.easy_setopt(curl, CURLOPT_PROXY, "");
}

void HttpTransfer::SetMethodAndHeaders() {
    const Curl& library = LoadCurl();
    CURL* curl = handle.get();
    if (request.method == "HEAD") {
        library.easy_setopt(curl, CURLOPT_NOBODY, 1L);
    } else if (request.method != "GET") {
        // Every other method is set up as a POST, and CURLOPT_CUSTOMREQUEST then changes only the
        // verb. libcurl does not copy CURLOPT_POSTFIELDS, so the body has to stay in the request
        // member until the transfer is over.
        library.easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        library.easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
        if (request.method != "POST")
            library.easy_setopt(curl, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }

    const auto add = [&](const std::string& line) {
        if (line.find_first_of(LineEnds) != line.npos)
            throw ArgumentError("A header cannot hold a line break");
        headerLines.reset(library.slist_append(headerLines.release(), line.c_str()));
    };
    // To libcurl, "Name;" is a header with no value, and "Name:" drops a header of its own.
    for (const auto& [name, value] : request.headers) add(value.empty() ? name + ";" : name + ": " + value);
    // Otherwise libcurl would add its own form type to a POST.
    if (!FindHeader(request.headers, "Content-Type")) add("Content-Type:");
    library.easy_setopt(curl, CURLOPT_HTTPHEADER, headerLines.get());
    // libcurl unpacks the body itself, so mostResponseBytes limits the unpacked size.
    library.easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "gzip, deflate");
}

template <void (HttpTransfer::*Receiver)(std::string_view)>
std::size_t HttpTransfer::Receive(char* bytes, std::size_t size, std::size_t count, void* transfer) {
    HttpTransfer& self = *static_cast<HttpTransfer*>(transfer);
    // An exception must not cross libcurl's C code. Its message is kept for Outcome, and the
    // returned error makes libcurl end the transfer.
    try {
        (self.*Receiver)({bytes, size * count});
        return size * count;
    } catch (const std::exception& error) {
        self.response.error = error.what();
        return CURL_WRITEFUNC_ERROR;
    }
}

void HttpTransfer::SetReceivers() {
    const Curl& library = LoadCurl();
    CURL* curl = handle.get();
    library.easy_setopt(curl, CURLOPT_PRIVATE, this);
    library.easy_setopt(curl, CURLOPT_HEADERDATA, this);
    library.easy_setopt(curl, CURLOPT_HEADERFUNCTION, &Receive<&HttpTransfer::ReceiveHeader>);
    library.easy_setopt(curl, CURLOPT_WRITEDATA, this);
    library.easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Receive<&HttpTransfer::ReceiveBody>);
}

void HttpTransfer::ReceiveHeader(std::string_view line) {
    headerBytes += line.size();
    if (headerBytes > MostHeaderBytes) throw IoError("The response's headers are too large");
    if (line.starts_with("HTTP/")) return response.headers.clear();  // Those were a redirection's.

    const std::size_t colon = line.find(':');
    if (colon == line.npos) return;
    std::string value(line.substr(colon + 1));
    // For a blank value find_last_not_of gives npos, and npos + 1 is 0, so all of it goes.
    // Otherwise " gzip\r\n" ends up as "gzip".
    value.erase(value.find_last_not_of(" \t\r\n") + 1);
    value.erase(0, value.find_first_not_of(" \t"));
    const auto earlier = std::ranges::find_if(response.headers, HeaderNamed(line.substr(0, colon)));
    if (earlier == response.headers.end()) {
        response.headers.emplace_back(line.substr(0, colon), std::move(value));
    } else {
        // A repeated header is joined: "a" and then "b" give "a, b".
        earlier->second += ", " + value;
    }
}

void HttpTransfer::ReceiveBody(std::string_view bytes) {
    bodyBytes += bytes.size();
    if (bodyBytes > request.mostResponseBytes) throw IoError("The response is too large");
    // Only a 2xx body goes to the file: 206 / 100 is 2, but 404 / 100 is 4, so an error page lands
    // in the response instead.
    if (request.downloadPath.empty() || StatusCode(handle.get()) / 100 != 2) {
        response.body += bytes;
    } else {
        Download(bytes);
    }
}

void HttpTransfer::Download(std::string_view bytes) {
    // Whoever aborts may start another download to the same file at once.
    const std::lock_guard lock(call->downloadMutex);
    if (call->abortWanted) return;
    // Opening empties an existing file, so it waits for the first successful body.
    if (!download.is_open()) {
        std::filesystem::create_directories(std::filesystem::absolute(request.downloadPath).parent_path());
        download.open(request.downloadPath, std::ios::binary);
    }
    // Flushing brings a full disk to light here, as the later close is not checked. A failed open
    // shows up here too.
    if (!(download << bytes << std::flush)) throw IoError("Cannot write " + request.downloadPath);
}

void HttpTransfer::End(CURLcode result) {
    // libcurl makes no write call for an empty body. One is made here with no bytes, so that an
    // empty download still creates its file.
    const bool nothingCame = result == CURLE_OK && bodyBytes == 0;
    if (nothingCame && Receive<&HttpTransfer::ReceiveBody>(nullptr, 0, 0, this) != 0)
        result = CURLE_WRITE_ERROR;
    verdict = result;
}

bool HttpTransfer::Stalled() {
    curl_off_t sent = 0;
    LoadCurl().easy_getinfo(handle.get(), CURLINFO_SIZE_UPLOAD_T, &sent);
    const std::size_t moved = static_cast<std::size_t>(sent) + headerBytes + bodyBytes;
    const auto now = std::chrono::steady_clock::now();
    // Any change in the bytes sent and received restarts the wait. With stallMilliseconds at 5000,
    // a transfer is stalled once more than 5 seconds pass without one; zero or less turns the
    // check off.
    if (std::exchange(bytesAtLastMovement, moved) != moved) lastMovement = now;
    return request.stallMilliseconds > 0 &&
           now - lastMovement > std::chrono::milliseconds(request.stallMilliseconds);
}

HttpOutcome HttpTransfer::Outcome() {
    // With neither an abort nor a verdict, only a stall can have led here.
    if (!verdict || verdict == CURLE_OPERATION_TIMEDOUT) return HttpOutcome::TimedOut;
    if (verdict == CURLE_OK) return HttpOutcome::Completed;
    if (response.error.empty()) response.error = LoadCurl().easy_strerror(*verdict);
    return HttpOutcome::Failed;
}

bool HttpTransfer::FinishIfOver(bool abort) {
    // An abort wins even over a transfer that has completed.
    abort = abort || call->abortWanted;
    if (!abort && !verdict && !Stalled()) return false;

    response.outcome = abort ? HttpOutcome::Aborted : Outcome();
    if (response.outcome == HttpOutcome::Completed) response.statusCode = StatusCode(handle.get());
    if (multi) LoadCurl().multi_remove_handle(multi, handle.get());
    // Order matters: the file is closed and the response in place before done is set, as other
    // threads may read both once they see it. The callback comes last, so it can already use
    // Response().
    download.close();
    call->response = std::move(response);
    call->done = true;
    CallBack();
    return true;
}

void HttpTransfer::CallBack() {
    try {
        if (callback) callback(call->response);
    } catch (...) {
        // An exception that left the thread would end the process.
        std::fprintf(stderr, "An HTTP callback failed: %s\n", MessageOf(std::current_exception()).c_str());
    }
}

}  // namespace Engine
