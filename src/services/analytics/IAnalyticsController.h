#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/device/EventData.h"
#include "engine/object/Object.h"
#include "platform/purchasing/Product.h"
#include "services/analytics/AnalyticsRecords.h"

namespace Halvix {

class AnalyticsManager;

/// One analytics back end, which turns the manager's records into its SDK's calls.
class IAnalyticsController : public Engine::Object {
public:
    virtual void SetupController(Engine::Ref<AnalyticsManager> ownerManager, int sessionTimeout) = 0;
    virtual void SetPlayerId(const std::string& id) = 0;
    virtual void SetExperiment(const std::string& experiment) = 0;
    virtual void SetSegment(const std::string& segment) = 0;
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
    virtual void LogAdvertRevenue(const RevenueData& revenueData) = 0;
    virtual void LogAdvert(AdvertType type, AdvertMode mode, const std::string& provider,
                           const std::string& placement) = 0;
    virtual void LogCustomEvent(const std::string& eventName, const EventData& eventData) = 0;
    virtual void LogTransaction(const Platform::Product& product, const std::string& payload,
                                bool restored) = 0;
};

/// The kinds of controller that an AnalyticsManager makes, in order; a runtime service. It starts with the
/// framework's two, and a layer above adds its own, once, before analytics are activated.
struct AnalyticsControllerRegistry {
    AnalyticsControllerRegistry();

    template <class Controller>
    void Add() {
        factories.push_back([]() -> Engine::Ref<IAnalyticsController> { return Engine::New<Controller>(); });
    }

    std::vector<std::function<Engine::Ref<IAnalyticsController>()>> factories;
};

}  // namespace Halvix
