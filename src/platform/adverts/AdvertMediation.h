#pragma once

#include <string>

#include "engine/object/Event.h"

namespace Platform {

enum class AdvertFormat { Banner, Interstitial, RewardedVideo };
enum class BannerEdge { Top, Bottom };

struct AdvertSegment {
    std::string name;
    double purchaseTotal = 0;
    bool paying = false;
};

struct RewardedPlacement {
    std::string name;
    std::string rewardName;
    int rewardAmount = 0;
};

/// One paid showing of an advert.
struct AdvertImpression {
    double revenue = 0;  ///< In US dollars.
    std::string instanceId;
    std::string instanceName;
    std::string auctionId;
    std::string network;
    std::string placement;
    std::string adUnit;
};

/// The advert mediation SDK. Its events are raised on the main thread and never from inside one of its
/// calls. Every show ends in closed or show-failed; the failures carry a description.
class AdvertMediation {
public:
    virtual ~AdvertMediation() = default;

    Engine::Event<> BannerLoaded;
    Engine::Event<const std::string&> BannerLoadFailed;
    Engine::Event<> BannerClicked;

    Engine::Event<> InterstitialReady;
    Engine::Event<const std::string&> InterstitialLoadFailed;
    Engine::Event<const std::string&> InterstitialShowFailed;
    Engine::Event<> InterstitialOpened;
    Engine::Event<> InterstitialClicked;
    Engine::Event<> InterstitialClosed;

    Engine::Event<bool> RewardedVideoAvailabilityChanged;
    Engine::Event<const std::string&> RewardedVideoShowFailed;
    Engine::Event<> RewardedVideoOpened;
    Engine::Event<const RewardedPlacement&> RewardedVideoClicked;
    Engine::Event<const RewardedPlacement&> RewardedVideoRewarded;
    Engine::Event<> RewardedVideoClosed;

    Engine::Event<const AdvertImpression&> ImpressionSucceeded;

    virtual void Initialise(const std::string& applicationKey) = 0;
    virtual void TrackNetworkState(bool track) = 0;
    virtual void SetConsent(bool consent) = 0;
    virtual void SetMetaData(const std::string& name, const std::string& value) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void SetSegment(const AdvertSegment& segment) = 0;
    virtual void SetApplicationPaused(bool paused) = 0;

    /// Loads a banner of the standard size, which shows as soon as it has loaded.
    virtual void LoadBanner(BannerEdge edge, const std::string& placement) = 0;
    virtual void DestroyBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void ShowBanner() = 0;

    virtual void LoadInterstitial() = 0;
    virtual void ShowInterstitial(const std::string& placement) = 0;

    /// Videos load by themselves.
    virtual bool RewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo(const std::string& placement) = 0;

    virtual bool PlacementCapped(AdvertFormat format, const std::string& placement) const = 0;
};

}  // namespace Platform
