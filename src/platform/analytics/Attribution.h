#pragma once

#include <string>
#include <vector>

#include "engine/object/Event.h"
#include "platform/analytics/MobileBackEnd.h"
#include "platform/purchasing/Product.h"

namespace Platform {

struct AttributionSettings {
    std::string apiKey;
    std::string apiSecret;
    int sessionTimeoutSeconds = 0;
};

struct AttributedAdvertRevenue {
    std::string advertPlatform;
    std::string currency;
    double revenue = 0;
    std::string adGroupId;
    std::string adGroupName;
    std::string adGroupType;
    std::string placementName;
    std::string adType;
    std::string adUnitId;
    std::string adUnitName;
    std::string impressionId;
    std::string networkName;
    std::string placementId;
    std::string precision;
};

struct ResolvedLink {
    std::string deepLink;
    std::string passthrough;
};

/// The SDK that works out which campaign brought a player and what they earned it. Reporting never throws.
class Attribution {
public:
    virtual ~Attribution() = default;

    // Both are raised on the main thread, on a frame after the initialisation.
    Engine::Event<const std::string&> DeferredDeepLinkReceived;
    Engine::Event<const ResolvedLink&> LinkResolved;

    /// Starts nothing.
    virtual void Configure(const AttributionSettings& settings) = 0;
    virtual void Initialise() = 0;
    virtual void SetCustomUserId(const std::string& id) = 0;

    virtual void OptInToTracking() = 0;
    virtual void ResumeTracking() = 0;
    virtual void StopTracking() = 0;

    virtual void LogEvent(const std::string& name, const std::vector<EventParameter>& attributes) = 0;
    virtual void LogAdvertRevenue(const AttributedAdvertRevenue& revenue) = 0;
    virtual void LogPurchase(const Product& product, bool restored) = 0;
};

}  // namespace Platform
