#pragma once

#include "core/Vocabulary.h"

namespace Halvix::Template {

/// Handlers of other objects' events that are removed together. It holds its owner until then, so that they
/// may capture the owner's `this`. None runs after Clear, not even in a raise that is under way.
class Subscriptions : public Engine::Object {
public:
    explicit Subscriptions(Ref<Engine::Object> owner) : owner(std::move(owner)) {}

    /// As with any event, the handler may leave out all of the arguments.
    template <class Source, class Base, class Handler, class... Args>
    void On(const Ref<Source>& source, Event<Args...> Base::*event, Handler handler) {
        if (!Active()) return;
        Event<Args...>& target = (*source).*event;
        std::erase_if(entries, [](const Entry& entry) { return !entry.source; });
        entries.push_back({source, &target});
        target.Add(this, [this, handler = std::move(handler)]([[maybe_unused]] Args... args) mutable {
            if (!Active()) return;
            if constexpr (std::is_invocable_v<Handler&, Args...>) {
                handler(args...);
            } else {
                handler();
            }
        });
    }

    /// For the next raise only.
    template <class Source, class Base, class Handler, class... Args>
    void Once(const Ref<Source>& source, Event<Args...> Base::*event, Handler handler) {
        On(source, event, [handler = std::move(handler), done = false](Args... args) mutable {
            if (!std::exchange(done, true)) handler(args...);
        });
    }

    template <class Button, class Handler>
    void OnPress(const Ref<Button>& button, Handler handler) {
        On(button, &Button::pressedAction, std::move(handler));
    }

    bool Active() const { return owner.Readable(); }
    /// Handlers that are added afterwards are ignored.
    void Clear() {
        owner = nullptr;
        for (const Entry& entry : std::exchange(entries, {})) {
            if (entry.source.Readable()) entry.event->RemoveAll(this);
        }
    }

private:
    struct Entry {
        Ref<Engine::Object> source;
        Engine::EventBase* event;
    };

    Ref<Engine::Object> owner;
    std::vector<Entry> entries;
};

}  // namespace Halvix::Template
