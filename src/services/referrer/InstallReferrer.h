#pragma once

#include <functional>
#include <string>

#include "engine/object/Event.h"
#include "engine/scene/Component.h"
#include "services/referrer/ReferrerResult.h"

namespace Halvix {

/// Asks the application store, once for each installation, where it came from, and reports the answer at
/// every launch. Only the launch that asked reports it decoded. A failed query reports nothing, and the next
/// launch asks again.
class InstallReferrer : public Engine::Component {
public:
    using Result = ReferrerResult;

    enum class Response { Ok, Unavailable, NotSupported };

    static constexpr const char* ResultKey = "InstallReferrer_Result";

    static void Activate(std::function<void(const Result&)> onComplete);

    Engine::Event<const Result&> HasCompleted;

    void HandleFirstFrame() override;

private:
    bool ReportStoredResult();

    void OnSetup(const std::string& message);
    void OnGet(const std::string& message);
    void OnDisconnect(const std::string&) { HasCompleted.Clear(); }
    void OnError(const std::string&) { HasCompleted.Clear(); }
};

}  // namespace Halvix
