#pragma once

#include <string>
#include <utility>

namespace Halvix {

enum class AdvertType { Banner, Interstitial, VideoReward, OfferWall };
enum class AdvertMode { Shown, Failure, Clicked, Reward };

/// One paid advert impression. The texts after `revenue` are empty unless the producer knows them.
struct RevenueData {
    RevenueData(AdvertType advertType, std::string advertPlatform, std::string currency, double revenue)
        : advertType(advertType),
          advertPlatform(std::move(advertPlatform)),
          currency(std::move(currency)),
          revenue(revenue) {}

    AdvertType advertType;
    std::string advertPlatform;
    std::string currency;
    double revenue;

    std::string networkName;
    std::string type;  ///< The mediation SDK's advert unit.
    std::string impressionId;
    std::string placementId;
    std::string placementName;
    std::string adUnitId;
    std::string adUnitName;
    std::string adGroupType;
    std::string adGroupId;
    std::string adGroupName;
    std::string adGroupPriority;
    std::string precision;
};

}  // namespace Halvix
