#pragma once

#include <string>
#include <vector>

#include "services/analytics/IAnalyticsController.h"

namespace Halvix {

/// Reports to the mobile back end's analytics service. It buffers until the SDK has said whether it is
/// available, and drops everything if it is not. Adverts and purchases are not sent to this back end.
class FirebaseAnalyticsController : public IAnalyticsController {
public:
    /// Makes a name one that the SDK accepts: letters, digits and underscores, beginning with a letter.
    static std::string ConvertName(const std::string& name);

    void SetupController(Engine::Ref<AnalyticsManager> ownerManager, int sessionTimeout) override;
    void SetPlayerId(const std::string& id) override;
    void SetExperiment(const std::string& experiment) override;
    void SetSegment(const std::string& segment) override;
    void Activate() override;
    void Deactivate() override;
    void LogAdvertRevenue(const RevenueData& revenueData) override;
    void LogAdvert(AdvertType, AdvertMode, const std::string&, const std::string&) override {}
    void LogCustomEvent(const std::string& eventName, const EventData& eventData) override;
    void LogTransaction(const Platform::Product&, const std::string&, bool) override {}

private:
    enum class State { Dropping, Buffering, Ready };

    struct Event {
        std::string name;
        EventData data;
    };

    void OnAvailabilityKnown(bool available);
    void Enable();

    State state = State::Dropping;
    bool activated = false;
    std::string activateExperiment;
    std::string activatePlayerId;
    std::string activateSegment;
    std::vector<Event> activateEventList;
    std::vector<RevenueData> activateRevenueList;
};

}  // namespace Halvix
