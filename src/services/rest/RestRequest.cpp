/*
 * Collects the parts of an HTTP request, sends it and brings its outcome back to the main thread.
 * Parameters of all kinds wait in one list, which Build sorts into address, headers and body only
 * when the request is started. Start enters the request in its client's list, and Finish takes it
 * out and calls one of the two actions at most. Cancel only aborts the call; the outcome still
 * arrives through Finish.
 */
#include "services/rest/RestRequest.h"

#include "engine/format/Strings.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Url.h"
#include "services/rest/RestClient.h"

namespace Halvix {
namespace {

namespace Strings = Engine::Strings;
using Engine::EscapeUrl;

constexpr int DefaultTimeoutMilliseconds = 100'000;

}  // namespace

void RestTimeouts::ApplyTimeouts(Engine::HttpRequest& request) const {
    // Zero means not set, and leaves the value that is already there.
    if (timeout != 0) request.timeoutMilliseconds = timeout;
    if (readWriteTimeout != 0) request.stallMilliseconds = readWriteTimeout;
}

RestRequest::RestRequest(Ref<RestClient> client, std::string resource, RestRequestMethod method)
    : client(std::move(client)), resource(std::move(resource)), method(method) {}

void RestRequest::AddJsonBody(std::string json) {
    // AttachBody would let a body writer win over this text, so the writer is dropped.
    writeBody = nullptr;
    parameters.push_back({ParameterKind::Body, "application/json", std::move(json)});
}

void RestRequest::AddHeader(std::string name, std::string value) {
    parameters.push_back({ParameterKind::Header, std::move(name), std::move(value)});
}

void RestRequest::AddQueryParameter(std::string name, std::string value) {
    parameters.push_back({ParameterKind::Query, std::move(name), std::move(value)});
}

void RestRequest::AddUrlSegmentParameter(std::string name, std::string value) {
    parameters.push_back({ParameterKind::UrlSegment, std::move(name), std::move(value)});
}

std::string RestRequest::Uri() const {
    // Base "host/v1" and resource "/videos/{id}", with segment id = 7 and query q = 1, give
    // "host/v1/videos/7?q=1". Exactly one slash is put at the join unless the base already ends in
    // one, and a base that holds a '?' gets '&' instead.
    std::string uri = client->BaseUrl();
    if (!resource.empty() && !uri.ends_with('/')) uri += '/';
    uri += resource.substr(resource.starts_with('/') ? 1 : 0);
    for (const auto& [kind, name, value] : parameters) {
        if (kind == ParameterKind::UrlSegment)
            uri = Strings::Replace(uri, "{" + name + "}", EscapeUrl(value));
        if (kind == ParameterKind::Query) {
            uri += (Strings::Contains(uri, "?") ? "&" : "?") + EscapeUrl(name) + "=" + EscapeUrl(value);
        }
    }
    return uri;
}

std::string RestRequest::Content() const {
    return Strings::Join(" ", parameters, [](const Parameter& each) { return each.name + "=" + each.value; });
}

Engine::HttpHeaders RestRequest::Headers() const {
    Engine::HttpHeaders headers;
    for (const auto& [kind, name, value] : parameters) {
        if (kind == ParameterKind::Header) headers.emplace_back(name, value);
    }
    return headers;
}

Engine::HttpRequest RestRequest::Build() const {
    Engine::HttpRequest request{.url = Uri(),
                                .method = Strings::ToUpper(EnumName(method)),
                                .headers = Headers(),
                                .timeoutMilliseconds = DefaultTimeoutMilliseconds};
    // The request's own timeouts come last and win. With 5000 on the client and 2000 on the
    // request the limit is 2000; with neither it stays at 100000.
    client->ApplyTimeouts(request);
    ApplyTimeouts(request);
    AttachBody(request);
    return request;
}

void RestRequest::AttachBody(Engine::HttpRequest& request) const {
    std::string contentType;
    for (const auto& [kind, name, value] : parameters) {
        // Each body parameter overwrites the one before, so the last one added is sent.
        if (kind == ParameterKind::Body) std::tie(contentType, request.body) = std::tie(name, value);
    }
    if (writeBody) {
        // The serialiser is chosen at sending time, so the format may still be changed after the
        // body was given.
        const auto& serialiser = format == RestRequestFormat::Json ? jsonSerialiser : xmlSerialiser;
        if (!serialiser) throw InvalidOperationError("The request has no serialiser for " + EnumName(format));
        contentType = serialiser->RequestContentType();
        request.body = writeBody(*serialiser);
    }
    // A Content-Type header that the caller added takes precedence over the derived one.
    if (!contentType.empty() && !Engine::FindHeader(request.headers, "Content-Type")) {
        request.headers.emplace_back("Content-Type", contentType);
    }
}

Ref<IHandle> RestRequest::Send(ResponseAction<> responseAction, std::function<void()> cancelAction) {
    return Start(std::move(responseAction), std::move(cancelAction), false);
}

Ref<IHandle> RestRequest::Start(ResponseAction<> responseAction, std::function<void()> cancelAction,
                                bool typed) {
    if (delivery.Armed()) throw InvalidOperationError("The request is already being sent");
    // Nothing is sent for a closed client, and the cancel action runs before this call returns.
    if (client->Closed()) {
        if (cancelAction) cancelAction();
        return this;
    }

    // Build can throw, so it comes before the request is listed as running.
    Engine::HttpRequest request = Build();
    client->requestList.insert(this);
    const auto deliver = delivery.Arm(client->GetManager()->Queue(),
                                      Bind(this, [=, this] { Finish(responseAction, cancelAction, typed); }));
    // The HTTP client's thread calls only `deliver`, which passes Finish to the main thread
    // through the queue. Finish reads `handle`, so it must run after this assignment.
    handle = Service<Engine::HttpClient>().Send(std::move(request), [deliver](const auto&) { deliver(); });
    return this;
}

void RestRequest::Finish(const ResponseAction<>& responseAction, const std::function<void()>& cancelAction,
                         bool typed) {
    // This copy keeps the call and its response alive when a typed send lets go of `handle` on the
    // next line.
    const std::shared_ptr<Engine::HttpCall> call = handle;
    if (typed) handle.reset();
    // Taken off the list before the actions run, so an action that shuts the client down does not
    // cancel a finished request.
    client->requestList.erase(this);

    // Only an abort goes to the cancel action. Any other outcome, a failed one included, reaches
    // the response action.
    if (call->Response().outcome == Engine::HttpOutcome::Aborted) {
        if (cancelAction) cancelAction();
    } else if (responseAction) {
        responseAction(RestResponse<>(this, call->Response()));
    }
}

bool RestRequest::Cancel() {
    if (handle) handle->Abort();
    // False only when there is no call to abort and the client is still open, as before the first
    // send.
    return handle || client->Closed();
}

}  // namespace Halvix
