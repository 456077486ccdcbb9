#pragma once

#include "core/objects/EngineAsset.h"

namespace Halvix::Template {

/// The products that the game sells.
class RuntimeIapConfiguration : public EngineAsset {
public:
    struct Iap {
        enum class IapType { Consumable, NonConsumable, NoAds, Skip, Manager, DoubleMoney };

        static void Describe(Engine::Type<Iap>& type);

        std::string suffix;  ///< Also the id of its price experiment, so at most 12 characters.
        IapType type = IapType::Consumable;
    };

    static void Describe(Engine::Type<RuntimeIapConfiguration>& type);
    static Ref<RuntimeIapConfiguration> GetInstance();

    /// The prefix, or without one the application's identifier.
    std::string IapIdentifier() const;
    std::string GetIapIdentifier(const Iap& iap) const { return IapIdentifier() + "." + iap.suffix; }

    std::string iapPrefix;
    std::vector<Iap> iapList;
    bool noAdsOnPurchase = false;
    bool noInterstitialsOnPurchase = false;
    bool noBannersOnPurchase = false;
};

}  // namespace Halvix::Template
