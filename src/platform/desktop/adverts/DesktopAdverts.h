#pragma once

#include <map>
#include <string>
#include <utility>

#include "engine/object/Ref.h"
#include "platform/adverts/AdvertMediation.h"
#include "platform/desktop/Replies.h"

namespace Platform {

class Card;

/// Shows placeholder cards where adverts would be. Failing, nothing loads and nothing shows.
class DesktopAdverts : public AdvertMediation {
public:
    /// What the game has said about the player and itself.
    struct Settings {
        std::string applicationKey;
        bool trackingNetworkState = false;
        bool consent = false;
        std::map<std::string, std::string> metaData;
        std::string userId;
        AdvertSegment segment;
        bool paused = false;
    };

    Replies replies;
    float interstitialSeconds = 3;
    float videoSeconds = 5;
    double revenuePerImpression = 0;

    void Initialise(const std::string& applicationKey) override;
    void TrackNetworkState(bool track) override { settings.trackingNetworkState = track; }
    void SetConsent(bool consent) override { settings.consent = consent; }
    void SetMetaData(const std::string& name, const std::string& value) override;
    void SetUserId(const std::string& id) override { settings.userId = id; }
    void SetSegment(const AdvertSegment& segment) override { settings.segment = segment; }
    void SetApplicationPaused(bool paused) override;

    void LoadBanner(BannerEdge edge, const std::string& placement) override;
    void DestroyBanner() override;
    void HideBanner() override;
    void ShowBanner() override;

    void LoadInterstitial() override;
    void ShowInterstitial(const std::string& placement) override;
    bool RewardedVideoAvailable() const override { return videoLoaded; }
    void ShowRewardedVideo(const std::string& placement) override;
    bool PlacementCapped(AdvertFormat format, const std::string& placement) const override;

    /// After each showing the placement is capped for this long.
    void SetCap(AdvertFormat format, const std::string& placement, double seconds);
    /// Loads a video; failing, it loses the one it had.
    void LoadVideo();

    const Settings& Told() const { return settings; }
    /// The full-screen advert and the banner, if any.
    Engine::Ref<Card> OpenCard() const { return card; }
    Engine::Ref<Card> Banner() const { return banner; }

private:
    struct Cap {
        double seconds = 0;
        double until = 0;
    };

    std::string Refusal(AdvertFormat format, const std::string& placement, bool loaded) const;
    void OpenInterstitial(const std::string& placement);
    void OpenVideo(const std::string& placement);
    void CloseCard();
    void RecordImpression(AdvertFormat format, const std::string& placement);

    Settings settings;
    std::map<std::pair<AdvertFormat, std::string>, Cap> caps;
    Engine::Ref<Card> card;
    Engine::Ref<Card> banner;
    int bannerRequest = 0;  ///< Changes to abandon a load.
    bool interstitialLoaded = false;
    bool videoLoaded = false;
    int impressions = 0;
};

}  // namespace Platform
