#pragma once

#include "services/analytics/IAnalyticsController.h"

namespace Halvix {

/// Reports the structured events, adverts and purchases to the gameplay analytics SDK. Other events, and
/// advert revenue, are not sent to this back end.
class GameAnalyticsController : public IAnalyticsController {
public:
    void SetupController(Engine::Ref<AnalyticsManager>, int) override {}
    void SetPlayerId(const std::string& id) override;
    void SetExperiment(const std::string& experiment) override;
    void SetSegment(const std::string& segment) override;
    void Activate() override;
    void Deactivate() override;
    void LogAdvertRevenue(const RevenueData&) override {}
    void LogAdvert(AdvertType type, AdvertMode mode, const std::string& provider,
                   const std::string& placement) override;
    void LogCustomEvent(const std::string& eventName, const EventData& eventData) override;
    void LogTransaction(const Platform::Product& product, const std::string& payload, bool restored) override;

private:
    bool activated = false;
};

}  // namespace Halvix
