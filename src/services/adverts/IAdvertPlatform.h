/*
 * Sets out what an advert adapter must offer: one start-up call, then consent, capping, loading
 * and display for each kind of advert. Callers work in steps: Initialise, RequestAd, then
 * DisplayAd once the advert is loaded. Results come back through the callbacks given to each call,
 * while clicks, availability and revenue arrive through the shared events. Banners differ, since
 * an adapter may show them as soon as they load.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/object/Event.h"
#include "services/adverts/AdType.h"
#include "services/analytics/AnalyticsRecords.h"

namespace Halvix {

// A declaration is enough, since this header names the class only as the template argument of a
// reference.
class AdvertManager;

/// The callbacks of one display. It ends in exactly one of watched, cancelled and error. Any may be empty.
struct AdvertDisplayActions {
    // True when the advert opens and false when it closes; neither ends the display.
    std::function<void(bool)> visible;
    std::function<void()> watched;
    std::function<void()> cancelled;
    std::function<void(const std::string&)> error;
    // Comes before the end of the display, and makes a video that requires a reward end as watched
    // rather than cancelled.
    std::function<void(const std::string& name, double amount)> rewardGiven;
};

/// Adapts one advert SDK for the AdvertManager.
class IAdvertPlatform : public Engine::Object {
public:
    Engine::Event<AdType, const std::string&> ClickedEvent;  ///< With the placement.
    Engine::Event<AdType, bool> AvailabilityEvent;
    Engine::Event<const RevenueData&> RevenueEvent;
    Engine::Event<float> BannerHeightEvent;

    /// Starts the SDK, calls `onInitialised` exactly once, and returns `Initialised()`.
    virtual bool Initialise(Engine::Ref<AdvertManager> manager, const std::string& appId,
                            const std::string& securityToken, const std::string& bannerId,
                            const std::string& interstitialId, const std::string& rewardedId,
                            std::function<void(bool)> onInitialised) = 0;
    virtual bool Initialised() const = 0;

    /// The SDK's own view, if it has one.
    virtual std::optional<bool> GdprApplicable() const = 0;
    virtual bool GdprAgeConfirmed() const = 0;
    virtual void SetGdprAgeConfirmed(bool confirmed) = 0;
    virtual bool GdprConsentGiven() const = 0;
    virtual void SetGdprConsentGiven(bool given) = 0;
    virtual bool CcpaDoNotSell() const = 0;
    virtual void SetCcpaDoNotSell(bool doNotSell) = 0;
    virtual void RequestGdprConsent(std::function<void()> onComplete) = 0;

    virtual void HandleFrame() = 0;
    virtual void HandleApplicationPause(bool paused) = 0;
    virtual void ShowDebugger() = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void SetSegment(bool paying, double value, const std::string& customSegment) = 0;
    virtual void AddTestDevice(AdTestDeviceType type, const std::string& deviceId) = 0;

    virtual bool IsAdOfTypeSupported(AdType type) const = 0;
    virtual bool IsAdOfTypeRequested(AdType type) const = 0;
    virtual bool HasAdOfType(AdType type) const = 0;
    /// When it is capped, `uncappedAction` runs once it no longer is.
    virtual bool IsAdOfTypeCapped(AdType type, const std::string& placement,
                                  std::function<void()> uncappedAction) = 0;
    virtual bool DisplayingAdOfType(AdType type) const = 0;
    virtual bool HidingAdOfType(AdType type) const = 0;

    // `complete` reports that the advert has loaded, not that a display has ended.
    virtual void RequestAd(AdType type, std::function<void()> complete,
                           std::function<void(const std::string&)> failed) = 0;
    virtual void DisplayAd(AdType type, AdvertDisplayActions actions, const std::string& placement) = 0;
    // Takes the wanted state, so passing false shows the advert again.
    virtual void HideAd(AdType type, bool hidden) = 0;
    virtual void CloseAd(AdType type) = 0;

    virtual BannerPosition GetBannerPosition() const = 0;
    virtual void SetBannerPosition(BannerPosition position) = 0;
    virtual void SetBannerPlacement(const std::string& placement) = 0;
    virtual float BannerHeight() const = 0;
};

}  // namespace Halvix
