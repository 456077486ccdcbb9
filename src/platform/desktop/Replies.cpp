/*
 * Queues replies and delivers them from the runtime's deferred calls, taking one frame off each
 * waiting reply per delivery; a reply that is due still waits behind an earlier one that is not,
 * which keeps the order.
 */
#include "platform/desktop/Replies.h"

#include <utility>

#include "engine/object/Runtime.h"

namespace Platform {

void Replies::Send(std::function<void()> reply) {
    waiting.push_back({std::move(reply), delayFrames});
    Arm();
}

void Replies::Resume() {
    stalled = false;
    Arm();
}

void Replies::Arm() {
    if (armed || stalled || waiting.empty()) return;
    armed = true;
    Engine::Runtime::Current().Defer([this] { Deliver(); });
}

void Replies::Deliver() {
    armed = false;
    std::size_t due = 0;
    for (Waiting& entry : waiting) --entry.frames;
    while (due < waiting.size() && waiting[due].frames <= 0) ++due;
    // The count is fixed beforehand, so a reply sent by a reply waits for a later delivery, and
    // one that calls Stall leaves the rest queued.
    for (; due > 0 && !stalled; --due) {
        const std::function<void()> reply = std::move(waiting.front().reply);
        waiting.erase(waiting.begin());
        Engine::Runtime::Current().Guard(reply);
    }
    Arm();
}

}  // namespace Platform
