/*
 * Sets up the advert platform from the game's configuration and the player's data, and passes its
 * click and revenue events to analytics. OnInitialise has to run before the tracking version can
 * be read. Activate prepares the platform, initialises it and only then subscribes to its events;
 * Deactivate takes the subscriptions back. Both handlers go through Report, which looks up the
 * analytics manager when the queued call runs.
 */
#include "template/adverts/TemplateAdvertManager.h"

#include "services/adverts/IronSourceAdvertPlatform.h"
#include "template/analytics/TemplateAnalyticsManager.h"
#include "template/configuration/RuntimeConfiguration.h"
#include "template/configuration/TemplateConfiguration.h"
#include "template/experiments/BaseTemplateExperimentManager.h"
#include "template/purchases/TemplateIapManager.h"
#include "template/startup/BaseTemplateInitialiser.h"

namespace Halvix::Template {

void TemplateAdvertManager::OnInitialise() {
    const auto experiments = GetInitialiser().Cast<BaseTemplateInitialiser>()->BaseExperimentManager();
    // Created before the base class runs, since TransparencyTrackingVersion dereferences this
    // variable and needs it to exist by the time it is asked.
    trackingVersion = experiments->CreateVersionNumberVariable("att_ver", VersionNumber("14.5"), true);
    AdvertManager::OnInitialise();
}

bool TemplateAdvertManager::Activate(std::function<void(bool)> onActivated,
                                     Ref<IAdvertPlatform>& advertPlatform) {
    const auto owner = GetInitialiser().Cast<BaseTemplateInitialiser>();
    advertPlatform = New<IronSourceAdvertPlatform>();
    // Optional: without a template configuration the platform gets no test devices and the setup
    // goes on.
    if (const auto settings = TemplateConfiguration::GetInstance()) {
        for (const std::string& device : settings->adMobTestDevices)
            advertPlatform->AddTestDevice(AdTestDeviceType::AdMob, device);
    }
    advertPlatform->SetSegment(owner->GetIapManager()->HasPurchases(),
                               owner->GetIapManager()->TotalPurchases(), owner->Segment());
    advertPlatform->SetUserId(owner->DeviceId());

    const AdvertConfiguration& keys = owner->GetRuntimeConfiguration()->GetAdvertConfiguration();
    // On failure no handler has been attached, so there is nothing to unsubscribe, though
    // advertPlatform already holds the new platform.
    if (!advertPlatform->Initialise(this, keys.advertisingIdAndroid, keys.advertisingSecretAndroid,
                                    keys.bannerIdAndroid, keys.interstitialIdAndroid, keys.rewardedIdAndroid,
                                    std::move(onActivated)))
        return false;

    advertPlatform->ClickedEvent.Add(this, &TemplateAdvertManager::OnClicked);
    advertPlatform->RevenueEvent.Add(this, &TemplateAdvertManager::OnRevenue);
    return true;
}

void TemplateAdvertManager::Deactivate(const Ref<IAdvertPlatform>& advertPlatform) {
    // Names the same object and methods as Activate did, so that exactly those two subscriptions
    // go.
    advertPlatform->ClickedEvent.Remove(this, &TemplateAdvertManager::OnClicked);
    advertPlatform->RevenueEvent.Remove(this, &TemplateAdvertManager::OnRevenue);
}

void TemplateAdvertManager::OnClicked(AdType type, const std::string& placement) {
    // Captures by value, as the placement string belongs to the caller and may be gone when the
    // queued report runs.
    Report([=](TemplateAnalyticsManager& analytics) { analytics.LogAdvertClicked(type, placement); });
}

void TemplateAdvertManager::OnRevenue(const RevenueData& revenueData) {
    Report([=](TemplateAnalyticsManager& analytics) { analytics.LogAdvertRevenue(revenueData); });
}

void TemplateAdvertManager::Report(std::function<void(TemplateAnalyticsManager&)> report) {
    SafeInvoke(Bind(this, [this, report] {
        const auto owner = GetInitialiser().As<BaseTemplateInitialiser>();
        if (owner && owner->GetAnalyticsManager()) report(*owner->GetAnalyticsManager());
    }));
}

}  // namespace Halvix::Template
