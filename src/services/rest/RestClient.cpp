/*
 * Makes requests for one base address, picks the serialiser for an answer's content type, and
 * aborts what is still running at shutdown. RestRequest itself enters and leaves requestList as it
 * starts and finishes.
 */
#include "services/rest/RestClient.h"

#include "engine/format/Strings.h"

namespace Halvix {

namespace Strings = Engine::Strings;

RestClient::RestClient(std::string baseUrl) : baseUrl(std::move(baseUrl)) {
    AddResponseSerialiser(std::make_shared<JsonSerialiserCommon>());
}

Ref<RestRequest> RestClient::CreateRequest(std::string resource, RestRequestMethod method) {
    return New<RestRequest>(this, std::move(resource), method);
}

void RestClient::AddResponseSerialiser(const std::shared_ptr<IRestSerialiser>& serialiser) {
    // Keys are in lower case because FindSerialiser lowers the type it looks up.
    for (const std::string& type : serialiser->ReponseContentTypeList())
        serialisers[Strings::ToLower(type)] = serialiser;
}

const IRestSerialiser* RestClient::FindSerialiser(std::string_view contentType) const {
    // "Application/JSON; charset=utf-8" becomes "application/json".
    const std::string type = Strings::ToLower(Strings::Trim(contentType.substr(0, contentType.find(';'))));
    if (serialisers.contains(type)) return serialisers.at(type).get();
    // An exact match goes first. After that a pattern such as "*+json" takes any type that ends in
    // "+json".
    for (const auto& [pattern, serialiser] : serialisers) {
        if (pattern.starts_with('*') && type.ends_with(pattern.substr(1))) return serialiser.get();
    }
    return nullptr;
}

void RestClient::Release() {
    if (!closed) GetManager()->ReleaseManagedObject(this);
}

void RestClient::OnShutdown() {
    // Set before the loop, so that a request started from now on is cancelled at once and does not
    // join the list being walked.
    closed = true;
    for (const Ref<RestRequest>& request : requestList) request->Cancel();
    ManagedObject::OnShutdown();
}

}  // namespace Halvix
