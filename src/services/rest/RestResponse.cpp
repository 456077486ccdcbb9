/*
 * Turns the raw outcome of an HTTP exchange into a status and guarded getters. The constructor
 * wraps a transport failure in an exception, so such an answer has the status Exception. ReadData
 * may later turn a completed answer into a failed one, after which Completed and the getters built
 * on it throw.
 */
#include "services/rest/RestResponse.h"

#include "engine/format/ByteOrderMark.h"
#include "engine/format/NumberParse.h"
#include "services/rest/RestClient.h"

namespace Halvix {

using Engine::HttpOutcome;

RestResponse<>::RestResponse(Ref<RestRequest> request, Engine::HttpResponse answer)
    : request(std::move(request)), response(std::move(answer)) {
    if (response.outcome == HttpOutcome::Failed)
        exception = std::make_exception_ptr(Engine::IoError(response.error));
}

RestResponseStatus RestResponse<>::Status() const {
    // Tested first, since a failed exchange has both an exception and the outcome Failed. Error
    // remains for an answer that no serialiser reads, where exception is null.
    if (exception) return RestResponseStatus::Exception;
    switch (response.outcome) {
        case HttpOutcome::Completed: return RestResponseStatus::Completed;
        case HttpOutcome::Failed: return RestResponseStatus::Error;
        case HttpOutcome::TimedOut: return RestResponseStatus::TimedOut;
        default: throw InvalidOperationError("Unexpected response status: " + EnumName(response.outcome));
    }
}

std::exception_ptr RestResponse<>::Exception() const {
    if (exception) return exception;
    throw InvalidOperationError("Execption has not been set. Check Status for 'Exception' before calling");
}

RestError RestResponse<>::Error() const {
    if (response.outcome == HttpOutcome::Failed) return RestError(response.error);
    throw InvalidOperationError("Error has not been set. Check Status for 'Error' before calling");
}

const Engine::HttpResponse& RestResponse<>::Completed() const {
    if (response.outcome == HttpOutcome::Completed) return response;
    throw InvalidOperationError("The request did not complete. Check Status for 'Completed' before calling");
}

std::string RestResponse<>::Content() const {
    return Engine::DecodeByByteOrderMark(Completed().body);
}

std::int64_t RestResponse<>::ContentLength() const {
    // A missing header is read as empty text, which like other text that is no number gives -1.
    return Engine::ParseLong(Engine::FindHeader(Headers(), "Content-Length").value_or("")).value_or(-1);
}

bool RestResponse<>::ReadData(ValueTarget target) {
    if (response.outcome != HttpOutcome::Completed || response.body.empty()) return false;

    std::exception_ptr failure;
    try {
        if (const IRestSerialiser* serialiser = request->Client()->FindSerialiser(ContentType())) {
            serialiser->DeserialiseInto(target, Content());
            return true;
        }
    } catch (...) {
        failure = std::current_exception();
    }
    // An error page is not expected to hold the data, and must not hide its status code.
    if (response.Succeeded()) {
        // The message comes first, because ContentType goes through Completed and would throw once
        // the outcome is Failed.
        response.error = failure ? Engine::MessageOf(failure) : "No serialiser reads " + ContentType();
        response.outcome = HttpOutcome::Failed;
        // Null when no serialiser was found, so that Status gives Error; a caught exception makes
        // it give Exception.
        exception = failure;
    }
    return false;
}

}  // namespace Halvix
