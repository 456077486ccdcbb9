#pragma once

#include <deque>

#include "core/managers/ManagedObject.h"
#include "services/rest/RestManager.h"
#include "services/rest/RestRequest.h"

namespace Halvix {

/// Sends requests one at a time, in order: each goes when the one before has had its outcome. An action that
/// throws leaves its request at the head.
class RestRequestQueue : public ManagedObject<RestManager> {
public:
    /// Cancelling a request that still waits runs its cancel action at once.
    template <class T = void>
    Ref<IHandle> QueueRequest(const Ref<RestRequest>& request,
                              std::type_identity_t<RestRequest::ResponseAction<T>> responseAction,
                              std::function<void()> cancelAction = {}) {
        const auto send = [request, responseAction](const Action& completed, const Action& cancelled) {
            const auto respond = [responseAction, completed](const RestResponse<T>& response) {
                if (responseAction) responseAction(response);
                completed();
            };
            if constexpr (std::is_void_v<T>) {
                return request->Send(respond, cancelled);
            } else {
                return request->Send<T>(respond, cancelled);
            }
        };
        return Add(send, std::move(cancelAction));
    }

private:
    class Entry;
    using Action = std::function<void()>;
    using Sender = std::function<Ref<IHandle>(const Action& completed, const Action& cancelled)>;

    Ref<IHandle> Add(Sender send, Action cancelAction);
    void Advance();

    std::deque<Ref<Entry>> queue;  ///< The head is in flight.
};

}  // namespace Halvix
