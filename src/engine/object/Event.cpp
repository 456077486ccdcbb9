/*
 * Keeps an event's handlers in a shared vector that is replaced, never edited. Append and Keep
 * each build a new one, so a snapshot that a raise is walking stays whole while handlers subscribe
 * or unsubscribe. TakeSnapshot first drops handlers whose receiver has been destroyed, and an
 * event without handlers holds null.
 */
#include "engine/object/Event.h"

#include <algorithm>

namespace Engine {

std::size_t EventBase::HandlerCount() const {
    const Snapshot snapshot = TakeSnapshot();
    return snapshot ? snapshot->size() : 0;
}

void EventBase::Remove(const EventToken& token) {
    // An empty or expired token is ignored.
    if (const auto function = token.function.lock()) {
        Keep([&](const Handler& handler) { return handler.function != function; });
    }
}

void EventBase::RemoveAll(const Ref<Object>& receiver) {
    if (!receiver.Empty()) Keep([&](const Handler& handler) { return handler.receiver != receiver; });
}

void EventBase::RemoveMethod(const void* receiver, const MethodKey& method) {
    if (!handlers) return;
    // Searched from the back, since the same method may be subscribed more than once.
    const auto latest = std::find_if(handlers->rbegin(), handlers->rend(), [&](const Handler& handler) {
        return handler.receiver.Identity() == receiver && handler.method == method;
    });
    // Compared by address, so that an equal earlier subscription stays.
    if (latest != handlers->rend()) Keep([&](const Handler& handler) { return &handler != &*latest; });
}

EventToken EventBase::Append(Handler handler) {
    EventToken token;
    // An empty function is not subscribed, and its token stays empty.
    if (!handler.function) return token;
    token.function = handler.function;

    const Snapshot before = TakeSnapshot();
    auto after = before ? *before : std::vector<Handler>();
    after.push_back(std::move(handler));
    handlers = std::make_shared<const std::vector<Handler>>(std::move(after));
    return token;
}

EventBase::Snapshot EventBase::TakeSnapshot() const {
    if (handlers && !std::ranges::all_of(*handlers, &Handler::Live)) {
        Keep([](const Handler& handler) { return handler.Live(); });
    }
    return handlers;
}

void EventBase::Keep(FunctionRef<bool(const Handler&)> wanted) const {
    if (!handlers) return;
    std::vector<Handler> kept;
    for (const Handler& handler : *handlers) {
        if (wanted(handler)) kept.push_back(handler);
    }
    handlers = kept.empty() ? nullptr : std::make_shared<const std::vector<Handler>>(std::move(kept));
}

}  // namespace Engine
