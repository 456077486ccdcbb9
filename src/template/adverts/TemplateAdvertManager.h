#pragma once

#include "services/adverts/AdvertManager.h"
#include "template/experiments/Variable.h"

namespace Halvix::Template {

class TemplateAnalyticsManager;

/// For a game to say on the bus that an advert has loaded.
struct NotificationAdvertLoaded : BaseNotification {
    explicit NotificationAdvertLoaded(AdType advertType) : advertType(advertType) {}

    AdType advertType;
};

/// Starts advert mediation with the game's keys, and reports its clicks and revenue. It outlives a restart,
/// so it keeps none of the other managers.
class TemplateAdvertManager : public AdvertManager {
public:
    using AdvertManager::Activate;

    const Ref<IVariable<VersionNumber>>& AppTransparencyTrackingVersion() const { return trackingVersion; }
    void DebugShowDebugger() { ShowDebugger(); }

protected:
    void OnInitialise() override;
    VersionNumber TransparencyTrackingVersion() const override { return trackingVersion->Value(); }
    bool Activate(std::function<void(bool)> onActivated, Ref<IAdvertPlatform>& advertPlatform) override;
    void Deactivate(const Ref<IAdvertPlatform>& advertPlatform) override;

private:
    void OnClicked(AdType type, const std::string& placement);
    void OnRevenue(const RevenueData& revenueData);
    /// Queues a report, which is dropped if a restart has taken the analytics manager away by then.
    void Report(std::function<void(TemplateAnalyticsManager&)> report);

    Ref<IVariable<VersionNumber>> trackingVersion;
};

}  // namespace Halvix::Template
