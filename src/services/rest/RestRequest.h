#pragma once

#include "core/Vocabulary.h"
#include "core/execution/IHandle.h"
#include "core/execution/MainThreadAction.h"
#include "services/rest/RestResponse.h"
#include "services/rest/RestSerialiser.h"

namespace Engine {
class HttpCall;
}

namespace Halvix {

class RestClient;

enum class RestRequestMethod { Get, Post, Put, Delete, Head, Options, Patch, Merge };
enum class RestRequestFormat { Json, XML };

/// The two time-outs, given in seconds and kept as whole milliseconds. At 0 a request has its client's, and a
/// client the default.
class RestTimeouts {
public:
    /// For the whole exchange.
    float Timeout() const { return timeout / 1000.f; }
    void SetTimeout(float seconds) { timeout = Maths::Saturate<int>(seconds * 1000); }
    /// For a stretch in which nothing moves.
    float ReadWriteTimeout() const { return readWriteTimeout / 1000.f; }
    void SetReadWriteTimeout(float seconds) { readWriteTimeout = Maths::Saturate<int>(seconds * 1000); }

    /// Overrides the request's with those that are set here.
    void ApplyTimeouts(Engine::HttpRequest& request) const;

private:
    int timeout = 0;
    int readWriteTimeout = 0;
};

/// One request of a RestClient. Sending it ends in either its response action or its cancel action, both on
/// the main thread.
class RestRequest : public Engine::Object, public IHandle, public RestTimeouts {
public:
    template <class T = void>
    using ResponseAction = std::function<void(const RestResponse<T>&)>;

    RestRequest(Ref<RestClient> client, std::string resource, RestRequestMethod method);

    const Ref<RestClient>& Client() const { return client; }

    void SetFormat(RestRequestFormat value) { format = value; }
    void SetJsonSerialiser(std::shared_ptr<IJsonSerialiser> value) { jsonSerialiser = std::move(value); }
    void SetXmlSerialiser(std::shared_ptr<IXmlSerialiser> value) { xmlSerialiser = std::move(value); }

    /// Keeps the value or Ref, and serialises it when the request is sent.
    template <class T>
    void AddBody(T body) {
        writeBody = [body = std::move(body)](const IRestSerialiser& serialiser) {
            return serialiser.Serialise(body);
        };
    }
    void AddJsonBody(std::string json);
    void AddHeader(std::string name, std::string value);
    void AddQueryParameter(std::string name, std::string value);
    /// Stands in for "{name}" in the resource path.
    void AddUrlSegmentParameter(std::string name, std::string value);

    std::string Uri() const;
    /// The parameters as name=value, for diagnostics.
    std::string Content() const;
    Engine::HttpHeaders Headers() const;

    /// After its client's shutdown, a request only runs its cancel action, at once.
    Ref<IHandle> Send(ResponseAction<> responseAction, std::function<void()> cancelAction = {});
    template <class T>
    Ref<IHandle> Send(std::type_identity_t<ResponseAction<T>> responseAction,
                      std::function<void()> cancelAction = {}) {
        const auto readData = [responseAction](const RestResponse<>& response) {
            if (responseAction) responseAction(RestResponse<T>(response));
        };
        return Start(readData, std::move(cancelAction), true);
    }

    /// Aborts the call. One whose answer has already come is not affected.
    bool Cancel() override;

private:
    enum class ParameterKind { Header, Query, UrlSegment, Body };

    struct Parameter {
        ParameterKind kind;
        std::string name, value;
    };

    Ref<IHandle> Start(ResponseAction<> responseAction, std::function<void()> cancelAction, bool typed);
    Engine::HttpRequest Build() const;
    void AttachBody(Engine::HttpRequest& request) const;
    void Finish(const ResponseAction<>& responseAction, const std::function<void()>& cancelAction,
                bool typed);

    Ref<RestClient> client;
    std::string resource;
    RestRequestMethod method;
    RestRequestFormat format = RestRequestFormat::Json;
    std::vector<Parameter> parameters;
    std::function<std::string(const IRestSerialiser&)> writeBody;
    std::shared_ptr<IRestSerialiser> jsonSerialiser = std::make_shared<JsonSerialiserCommon>();
    std::shared_ptr<IRestSerialiser> xmlSerialiser;

    std::shared_ptr<Engine::HttpCall> handle;
    MainThreadAction delivery;
};

}  // namespace Halvix
