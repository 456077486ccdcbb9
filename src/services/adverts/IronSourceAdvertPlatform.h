/*
 * Holds the state behind the adapter: what is requested, loaded, displayed or waiting for a cap to
 * lift. A type moves from requestMap to loadedSet and, unless it is a banner, on to displayMap, so
 * questions about an advert's progress are answered from these containers, while capping is asked
 * of the SDK. The SDK's events drive the moves and come in through the private methods.
 */
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "platform/adverts/AdvertMediation.h"
#include "services/adverts/IAdvertPlatform.h"
#include "services/adverts/PlatformAction.h"

namespace Halvix {

/// Adapts the advert mediation SDK. It keeps one outstanding request and one running display for each type,
/// and turns the SDK's events into their callbacks.
class IronSourceAdvertPlatform : public IAdvertPlatform {
public:
    // Uses only the owner, the key and the callback; the token and the three advert ids are
    // ignored. Throws once initialised.
    bool Initialise(Engine::Ref<AdvertManager> owner, const std::string& appKey,
                    const std::string& securityToken, const std::string& bannerId,
                    const std::string& interstitialId, const std::string& rewardedId,
                    std::function<void(bool)> onInitialised) override;
    bool Initialised() const override { return initialised; }

    // Empty, as this adapter has no view of its own on whether GDPR applies.
    std::optional<bool> GdprApplicable() const override { return std::nullopt; }
    bool GdprAgeConfirmed() const override { return gdprAgeConfirmed; }
    // Kept here only; unlike the consent flag it is not passed to the SDK.
    void SetGdprAgeConfirmed(bool confirmed) override { gdprAgeConfirmed = confirmed; }
    bool GdprConsentGiven() const override { return gdprConsentGiven; }
    void SetGdprConsentGiven(bool given) override;
    bool CcpaDoNotSell() const override { return ccpaDoNotSell; }
    void SetCcpaDoNotSell(bool doNotSell) override;
    void RequestGdprConsent(std::function<void()> onComplete) override;

    void HandleFrame() override;
    void HandleApplicationPause(bool paused) override;
    // Does nothing in this adapter, nor does AddTestDevice.
    void ShowDebugger() override {}
    void SetUserId(const std::string& id) override;
    void SetSegment(bool paying, double value, const std::string& customSegment) override;
    void AddTestDevice(AdTestDeviceType, const std::string&) override {}

    bool IsAdOfTypeSupported(AdType type) const override;
    bool IsAdOfTypeRequested(AdType type) const override { return requestMap.contains(type); }
    bool HasAdOfType(AdType type) const override;
    bool IsAdOfTypeCapped(AdType type, const std::string& placement,
                          std::function<void()> uncappedAction) override;
    bool DisplayingAdOfType(AdType type) const override;
    bool HidingAdOfType(AdType type) const override { return type == AdType::Banner && bannerHidden; }

    void RequestAd(AdType type, std::function<void()> complete,
                   std::function<void(const std::string&)> failed) override;
    void DisplayAd(AdType type, AdvertDisplayActions actions, const std::string& placement) override;
    void HideAd(AdType type, bool hidden) override;
    void CloseAd(AdType type) override;

    BannerPosition GetBannerPosition() const override;
    void SetBannerPosition(BannerPosition position) override;
    void SetBannerPlacement(const std::string& placement) override;
    // A constant, whether or not a banner is loaded or hidden.
    float BannerHeight() const override { return 50; }

private:
    /// Waits for a capped placement to open again.
    struct UncappedAction : PlatformAction {
        Platform::AdvertFormat format;
        std::string placement;
        // Called once, by the Check that finds the placement open.
        std::function<void()> complete;

        // True once `complete` has been dealt with, which tells HandleFrame to drop the entry.
        bool Check() const;
    };

    void Subscribe(Platform::AdvertMediation& sdk);
    void OnBannerLoaded();
    void OnRewardedVideoAvailabilityChanged(bool available);
    void OnImpression(const Platform::AdvertImpression& impression);

    void RequestComplete(AdType type);
    void RequestFailed(AdType type, const std::string& message);
    void DisplayVisible(AdType type, bool visible);
    void DisplayComplete(AdType type);
    void DisplayError(AdType type, const std::string& message);
    void DisplayReward(const Platform::RewardedPlacement& placement);

    void LoadBanner();
    void ReloadBanner();
    Engine::RoutineHandle NextFrame(std::function<void()> action);
    Engine::Routine AfterFrame(std::function<void()> action);

    // Weak, so the adapter does not keep its owner alive; it has to be locked before each use.
    Engine::WeakRef<AdvertManager> manager;
    std::string bannerPlacement;
    Platform::BannerEdge bannerPosition = Platform::BannerEdge::Bottom;
    // Outlives any single banner: set before a load, it is applied when the banner arrives.
    bool bannerHidden = false;
    std::map<AdType, PlatformRequestAction> requestMap;
    std::set<AdType> loadedSet;
    std::set<AdType> unloadedSet;  ///< Loaded, but since reported unavailable.
    std::map<AdType, PlatformDisplayAction> displayMap;
    std::vector<UncappedAction> uncappedActionList;
    bool initialised = false;
    bool gdprAgeConfirmed = false;
    bool gdprConsentGiven = false;
    bool ccpaDoNotSell = false;
    // Set while a banner reload waits for its frame, so that a newer reload can stop it.
    Engine::RoutineHandle bannerReloadCoroutine;
};

}  // namespace Halvix
