#pragma once

#include "core/managers/ManagedObject.h"
#include "services/rest/RestManager.h"
#include "services/rest/RestRequest.h"

namespace Halvix {

/// Makes requests to one base address. Its end aborts those that are running, without waiting for them.
class RestClient : public ManagedObject<RestManager>, public RestTimeouts {
public:
    explicit RestClient(std::string baseUrl);

    const std::string& BaseUrl() const { return baseUrl; }
    bool Closed() const { return closed; }

    Ref<RestRequest> CreateRequest(RestRequestMethod method) { return CreateRequest({}, method); }
    /// A name in braces in the resource path, as in "videos/{id}", marks a segment parameter.
    Ref<RestRequest> CreateRequest(std::string resource, RestRequestMethod method);

    /// It takes over the content types that it lists.
    void AddResponseSerialiser(const std::shared_ptr<IRestSerialiser>& serialiser);
    const IRestSerialiser* FindSerialiser(std::string_view contentType) const;

    /// Hands the client back to its manager.
    void Release();

protected:
    void OnShutdown() override;

private:
    friend class RestRequest;

    std::string baseUrl;
    OrderedMap<std::string, std::shared_ptr<IRestSerialiser>> serialisers;
    OrderedSet<Ref<RestRequest>> requestList;  ///< Those whose outcome is still to come.
    bool closed = false;
};

}  // namespace Halvix
