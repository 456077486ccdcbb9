/*
 * Describes the list of products on sale to the engine, loads it from its resource path, and
 * supplies the prefix from which full product identifiers are built.
 */
#include "template/configuration/RuntimeIapConfiguration.h"

#include "data/application/ApplicationHelper.h"
#include "engine/content/Resources.h"
#include "engine/object/Runtime.h"

namespace Halvix::Template {

void RuntimeIapConfiguration::Iap::Describe(Engine::Type<Iap>& type) {
    type.Field("suffix", &Iap::suffix).Field("type", &Iap::type);
}

void RuntimeIapConfiguration::Describe(Engine::Type<RuntimeIapConfiguration>& type) {
    type.Base<EngineAsset>()
        .Field("iapPrefix", &RuntimeIapConfiguration::iapPrefix)
        .Field("iapList", &RuntimeIapConfiguration::iapList)
        .Field("noAdsOnPurchase", &RuntimeIapConfiguration::noAdsOnPurchase)
        .Field("noInterstitialsOnPurchase", &RuntimeIapConfiguration::noInterstitialsOnPurchase)
        .Field("noBannersOnPurchase", &RuntimeIapConfiguration::noBannersOnPurchase);
}

Ref<RuntimeIapConfiguration> RuntimeIapConfiguration::GetInstance() {
    return Service<Engine::Resources>().Load<RuntimeIapConfiguration>(
        "configuration/runtimeiapconfiguration");
}

// GetIapIdentifier adds the dot itself, so the prefix is stored without one: "com.example" and the
// suffix "coins" give "com.example.coins". The fallback is worked out on each call and is not
// written back to iapPrefix.
std::string RuntimeIapConfiguration::IapIdentifier() const {
    return iapPrefix.empty() ? ApplicationHelper::BundleIdentifier() : iapPrefix;
}

}  // namespace Halvix::Template
