#pragma once

#include "engine/object/Event.h"

namespace Engine {

/// Work that ends on a later frame. A routine can `co_await` a Ref to one.
class AsyncOperation : public Object {
public:
    Event<> Completed;

    bool IsDone() const { return done; }

    void Complete() {
        if (!std::exchange(done, true)) std::exchange(Completed, {})();
    }

private:
    bool done = false;
};

}  // namespace Engine
