#pragma once

#include <exception>
#include <optional>
#include <string>

#include "core/execution/IError.h"
#include "data/json/JsonHelper.h"
#include "engine/net/Bytes.h"
#include "engine/net/Http.h"
#include "services/rest/ITransportResponse.h"

namespace Halvix {

class RestRequest;

enum class RestResponseStatus {
    Completed,  ///< The server answered, whatever its status code.
    Exception,  ///< The exchange failed, or reading a successful answer's data threw.
    Error,      ///< A successful answer's data is in a format that no serialiser reads.
    TimedOut,
};

class RestError : public IError {
public:
    explicit RestError(std::string errorMessage) : message(std::move(errorMessage)) {}

    const std::string& Message() const { return message; }
    void Log() const override {}

private:
    std::string message;
};

template <class T = void>
class RestResponse;

/// The answer to a request. Check Status first: a getter that does not fit it throws InvalidOperationError.
template <>
class RestResponse<void> : public ITransportResponse {
public:
    RestResponse(Engine::Ref<RestRequest> request, Engine::HttpResponse response);

    const Engine::Ref<RestRequest>& Request() const { return request; }
    RestResponseStatus Status() const;
    std::exception_ptr Exception() const;
    RestError Error() const;

    int StatusCode() const { return Completed().statusCode; }
    int StatusCodeValue() const final { return StatusCode(); }
    /// The header "EC".
    std::optional<std::string> ErrorCode() const final { return Engine::FindHeader(Headers(), "EC"); }
    const Engine::HttpHeaders& Headers() const { return Completed().headers; }

    Engine::ByteSpan RawBytes() const { return Engine::AsBytes(Completed().body); }
    std::string Content() const;
    std::string ContentType() const { return Engine::FindHeader(Headers(), "Content-Type").value_or(""); }
    std::string ContentEncoding() const {
        return Engine::FindHeader(Headers(), "Content-Encoding").value_or("");
    }
    /// As the server stated it, or -1.
    std::int64_t ContentLength() const;

protected:
    const Engine::HttpResponse& Completed() const;
    /// False when the target holds nothing of use.
    bool ReadData(ValueTarget target);

private:
    Engine::Ref<RestRequest> request;
    Engine::HttpResponse response;
    std::exception_ptr exception;
};

/// An answer whose body has been read as a T.
template <class T>
class RestResponse : public RestResponse<> {
public:
    explicit RestResponse(RestResponse<> untyped) : RestResponse<>(std::move(untyped)) {
        if (!ReadData(ValueTarget::Of(data))) data = T{};
    }

    /// Empty when there is no body, or when the body of an error status is not a T.
    const T& Data() const {
        Completed();
        return data;
    }

private:
    T data{};
};

}  // namespace Halvix
