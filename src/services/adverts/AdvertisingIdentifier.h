#pragma once

#include <functional>
#include <string>

#include "engine/object/Event.h"
#include "engine/scene/Component.h"

namespace Halvix {

/// One request for the device's advertising identifier. It lives on a scene object of its own, which it
/// destroys once it has answered; nothing times it out.
class AdvertisingIdentifier : public Engine::Component {
public:
    using Completion = std::function<void(const std::string& id, bool tracking, const std::string& error)>;

    static bool Request(Completion onComplete);

    Engine::Event<const std::string&, bool, const std::string&> HasCompleted;

    void HandleFirstFrame() override;

    void OnAvailable(const std::string& id) { Complete(id, true, ""); }
    void OnLimited(const std::string& id) { Complete(id, false, ""); }
    void OnUnavailable(const std::string& error) { Complete("", false, error); }

private:
    void Complete(const std::string& id, bool tracking, const std::string& error);
};

}  // namespace Halvix
