#pragma once

#include "core/managers/Manager.h"
#include "services/rest/RestRequest.h"

namespace Halvix {

class RestRequestQueue;

/// The framework's HTTP layer. It hands out clients, one for each base address, and request queues, and owns
/// both.
class RestManager : public Manager {
public:
    enum class SubSystem { Http };

    using IClient = RestClient;
    using IRequest = RestRequest;
    template <class T = void>
    using IResponse = RestResponse<T>;
    using RequestQueue = RestRequestQueue;
    using RequestMethod = RestRequestMethod;
    using RequestFormat = RestRequestFormat;
    using ResponseStatus = RestResponseStatus;
    using Error = RestError;
    using ISerialiser = IRestSerialiser;
    using JsonSerialiserCommon = Halvix::JsonSerialiserCommon;

    /// With `persistDeactivate` the client survives a change of scene.
    Ref<RestClient> CreateClient(std::string url, SubSystem subSystem = SubSystem::Http,
                                 bool persistDeactivate = false);
    Ref<RestRequestQueue> CreateQueue();

    /// The way from the HTTP client's thread back to the main one.
    const std::shared_ptr<ExecutionQueue>& Queue() const;

protected:
    void OnRegister() override;

private:
    Ref<ExecutionManager> executionManager;
};

}  // namespace Halvix
