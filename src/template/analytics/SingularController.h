/*
 * Adapts the common analytics interface to an attribution SDK, for which experiments, segments and
 * the showing of adverts are accepted and ignored.
 */
#pragma once

#include "services/analytics/IAnalyticsController.h"

namespace Halvix::Template {

class TemplateAnalyticsManager;

/// Tells the attribution SDK what a player is worth, and hands the links that it resolves to the game.
class SingularController : public IAnalyticsController {
public:
    void SetupController(Engine::Ref<AnalyticsManager> ownerManager, int sessionTimeout) override;
    void SetPlayerId(const std::string& id) override;
    void SetExperiment(const std::string&) override {}
    void SetSegment(const std::string&) override {}
    void Activate() override;
    void Deactivate() override;
    void LogAdvertRevenue(const RevenueData& revenueData) override;
    void LogAdvert(AdvertType, AdvertMode, const std::string&, const std::string&) override {}
    void LogCustomEvent(const std::string& eventName, const EventData& eventData) override;
    void LogTransaction(const Platform::Product& product, const std::string& payload, bool restored) override;

private:
    void OnDeepLink(const std::string& link) const;

    // Weak, so this controller does not keep the manager alive; it is locked for each link.
    Engine::WeakRef<TemplateAnalyticsManager> manager;
    // Empty until an id is given before activation, which tells "no id yet" from an id that is an
    // empty string.
    std::optional<std::string> pendingPlayerId;
    bool activated = false;
};

}  // namespace Halvix::Template
