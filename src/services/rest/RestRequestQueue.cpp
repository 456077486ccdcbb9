/*
 * Sends queued requests one after another. The outcome of each, answered or cancelled, calls
 * Advance, which drops the head and sends the next entry. An entry gives up its sender when it
 * goes out, and this tells Cancel whether to withdraw a waiting entry or abort a call.
 */
#include "services/rest/RestRequestQueue.h"

namespace Halvix {

class RestRequestQueue::Entry : public Engine::Object, public IHandle {
public:
    Entry(Ref<RestRequestQueue> owner, Sender send, Action cancelAction)
        : owner(std::move(owner)), send(std::move(send)), cancelAction(std::move(cancelAction)) {}

    void Send() {
        const Action completed = Bind(owner, &RestRequestQueue::Advance);
        const Action cancelled = [cancel = std::exchange(cancelAction, nullptr), completed] {
            if (cancel) cancel();
            completed();
        };
        sendHandle = std::exchange(send, nullptr)(completed, cancelled);
    }

    bool Cancel() override {
        if (sendHandle) return sendHandle->Cancel();
        if (!std::exchange(send, nullptr)) return false;
        // Only a waiting entry gets here, so the head stays in place and Advance is not needed.
        std::erase(owner->queue, this);
        if (const Action cancel = std::exchange(cancelAction, nullptr)) cancel();
        return true;
    }

private:
    Ref<RestRequestQueue> owner;
    Sender send;  ///< Empty once the request has been sent or withdrawn.
    Action cancelAction;
    Ref<IHandle> sendHandle;
};

Ref<IHandle> RestRequestQueue::Add(Sender send, Action cancelAction) {
    const auto entry = New<Entry>(this, std::move(send), std::move(cancelAction));
    // Queued before it is sent, because an outcome that arrives during Send already pops the head.
    queue.push_back(entry);
    if (queue.size() == 1) entry->Send();
    return entry;
}

void RestRequestQueue::Advance() {
    queue.pop_front();
    if (!queue.empty()) queue.front()->Send();
}

}  // namespace Halvix
