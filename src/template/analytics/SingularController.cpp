/*
 * Forwards player ids, purchases, advert revenue and selected events to the attribution SDK, and
 * passes deep links from it to the analytics manager. SetupController stores the manager and the
 * keys, and has to come before Activate, which initialises the SDK once and subscribes to its
 * links. Later calls to Deactivate and Activate only stop and resume tracking.
 */
#include "template/analytics/SingularController.h"

#include "core/utilities/UriExtensions.h"
#include "engine/format/Strings.h"
#include "engine/net/Url.h"
#include "engine/object/Runtime.h"
#include "platform/analytics/Attribution.h"
#include "template/analytics/TemplateAnalyticsManager.h"
#include "template/configuration/RuntimeConfiguration.h"

namespace Halvix::Template {

namespace {

Platform::Attribution& Sdk() {
    return Service<Platform::Attribution>();
}

std::string WithPassthrough(const Platform::ResolvedLink& link) {
    std::optional<Engine::Url> uri = Engine::Url::TryParse(link.deepLink);
    // An unreadable link becomes an empty string, which OnDeepLink then ignores.
    if (!uri) return {};
    if (!link.passthrough.empty()) {
        // It may be escaped already, so only what would end the parameter is.
        using Engine::Strings::Replace;
        // A passthrough of "x&y#z" goes in as "x%26y%23z", while an existing "%20" is left as it
        // is and not escaped twice.
        UriBuilderExtensions::AppendQuery(*uri, "_p",
                                          Replace(Replace(link.passthrough, "&", "%26"), "#", "%23"));
    }
    return uri->Text();
}

}  // namespace

void SingularController::SetupController(Ref<AnalyticsManager> ownerManager, int sessionTimeout) {
    // Becomes null if the owner is of another type, and links are then dropped.
    manager = ownerManager.As<TemplateAnalyticsManager>();
    const auto configuration = RuntimeConfiguration::GetInstance();
    Sdk().Configure({configuration->singular.apiKey, configuration->singular.apiSecret, sessionTimeout});
}

void SingularController::SetPlayerId(const std::string& id) {
    if (activated) {
        Sdk().SetCustomUserId(id);
    } else {
        // Kept for Activate, as the SDK is not initialised yet. If several ids come in before
        // that, the last one wins.
        pendingPlayerId = id;
    }
}

void SingularController::Activate() {
    Platform::Attribution& sdk = Sdk();
    // The first call finds false and goes on to the full setup. Deactivate does not reset the
    // flag, so later calls only resume, with the link handlers still in place.
    if (std::exchange(activated, true)) return sdk.ResumeTracking();

    sdk.Initialise();
    if (pendingPlayerId) sdk.SetCustomUserId(*pendingPlayerId);
    sdk.OptInToTracking();
    sdk.ResumeTracking();

    // This takes over from the controller of before a restart.
    sdk.DeferredDeepLinkReceived.Clear();
    sdk.LinkResolved.Clear();
    sdk.DeferredDeepLinkReceived.Add(this, &SingularController::OnDeepLink);
    sdk.LinkResolved.Add(this,
                         [this](const Platform::ResolvedLink& link) { OnDeepLink(WithPassthrough(link)); });
}

void SingularController::Deactivate() {
    Sdk().StopTracking();
}

void SingularController::OnDeepLink(const std::string& link) const {
    // The manager is held weakly, so a link that arrives after it has gone is ignored.
    if (const auto owner = manager.Lock(); owner && !link.empty()) owner->OnDeepLink(link);
}

void SingularController::LogAdvertRevenue(const RevenueData& revenueData) {
    Sdk().LogAdvertRevenue({
        .advertPlatform = revenueData.advertPlatform,
        .currency = revenueData.currency,
        .revenue = revenueData.revenue,
        .adGroupId = revenueData.adGroupId,
        .adGroupName = revenueData.adGroupName,
        .adGroupType = revenueData.adGroupType,
        .placementName = revenueData.placementName,
        .adType = revenueData.type,
        .adUnitId = revenueData.adUnitId,
        .adUnitName = revenueData.adUnitName,
        .impressionId = revenueData.impressionId,
        .networkName = revenueData.networkName,
        .placementId = revenueData.placementId,
        .precision = revenueData.precision,
    });
}

void SingularController::LogCustomEvent(const std::string& eventName, const EventData& eventData) {
    const auto first = eventData.find(AnalyticsManager::FirstParameterKey);
    // Only monetisation events with a first parameter get through. The value of that parameter
    // becomes the name of the SDK's event, and the second, if there is one, its "Data" attribute.
    if (eventName != AnalyticsManager::MonetisationEventName || first == eventData.end()) return;

    std::vector<Platform::EventParameter> attributes;
    if (const auto second = eventData.find(AnalyticsManager::SecondParameterKey); second != eventData.end())
        attributes.push_back({"Data", TextOf(second->second)});
    Sdk().LogEvent(TextOf(first->second), attributes);
}

void SingularController::LogTransaction(const Platform::Product& product, const std::string&, bool restored) {
    Sdk().LogPurchase(product, restored);
    // The purchase itself is logged in any currency, but the price band only for dollars, because
    // its limit is not converted. A price of 4.99 gives LT_5_USD and 5.00 gives GTE_5_USD.
    if (Engine::Strings::ToUpper(product.metadata.currencyCode) != "USD") return;
    const char* band = product.metadata.price.ToDouble() < 5 ? "LT_5_USD" : "GTE_5_USD";
    LogCustomEvent(AnalyticsManager::MonetisationEventName, {{AnalyticsManager::FirstParameterKey, band}});
}

}  // namespace Halvix::Template
