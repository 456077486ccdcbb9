/*
 * Plays the part of an advert service with cards on the screen. Loading and showing are answered
 * through the replies queue, so the game hears of success or failure in a later frame, as events.
 * An interstitial or video must be loaded before it is shown, and each load serves one attempt.
 * Both share the one full-screen card, while the banner has its own. A showing is reported as an
 * impression, which also starts the placement's cap if it has one.
 */
#include "platform/desktop/adverts/DesktopAdverts.h"

#include <array>

#include "engine/object/Errors.h"
#include "engine/object/Time.h"
#include "platform/desktop/cards/Card.h"

namespace Platform {

void DesktopAdverts::Initialise(const std::string& applicationKey) {
    settings.applicationKey = applicationKey;
    LoadVideo();
}

void DesktopAdverts::SetMetaData(const std::string& name, const std::string& value) {
    settings.metaData[name] = value;
}

// Coming back from a pause loads a video only when there is none and no card is open; a video card
// loads the next one itself when it closes.
void DesktopAdverts::SetApplicationPaused(bool paused) {
    settings.paused = paused;
    if (!paused && !videoLoaded && !card) LoadVideo();
}

void DesktopAdverts::LoadBanner(BannerEdge edge, const std::string& placement) {
    DestroyBanner();
    replies.Send([this, edge, placement, request = bannerRequest] {
        // A newer load or a destroy has changed the number since, so this answer is dropped
        // without any event. From 0, LoadBanner makes it 1 and captures 1; DestroyBanner then
        // makes it 2, and 1 no longer matches.
        if (request != bannerRequest) return;
        if (replies.failing || PlacementCapped(AdvertFormat::Banner, placement)) {
            BannerLoadFailed("No banner to show");
            return;
        }
        banner = Card::Open(edge == BannerEdge::Top ? "platform/banner_top" : "platform/banner",
                            [this](Card::Choice) { BannerClicked(); });
        BannerLoaded();
        RecordImpression(AdvertFormat::Banner, placement);
    });
}

void DesktopAdverts::DestroyBanner() {
    ++bannerRequest;
    if (banner) banner->Close();
    banner = {};
}

void DesktopAdverts::HideBanner() {
    if (banner) banner->SetVisible(false);
}

void DesktopAdverts::ShowBanner() {
    if (banner) banner->SetVisible(true);
}

void DesktopAdverts::LoadInterstitial() {
    replies.Send([this] {
        interstitialLoaded = !replies.failing;
        if (interstitialLoaded) {
            InterstitialReady();
        } else {
            InterstitialLoadFailed("No interstitial to show");
        }
    });
}

void DesktopAdverts::ShowInterstitial(const std::string& placement) {
    // The load is taken at the call, not at the reply. Of two calls made in one frame, the first
    // captures true and the second false, which is refused with "No advert has been loaded". A
    // refused showing uses up the load as well.
    replies.Send([this, placement, loaded = std::exchange(interstitialLoaded, false)] {
        if (const std::string refusal = Refusal(AdvertFormat::Interstitial, placement, loaded);
            !refusal.empty()) {
            InterstitialShowFailed(refusal);
        } else {
            OpenInterstitial(placement);
        }
    });
}

void DesktopAdverts::OpenInterstitial(const std::string& placement) {
    // Shared by the player's choice and the countdown. The card goes at once, but the event waits
    // for a reply.
    const auto close = [this] {
        CloseCard();
        replies.Send([this] { InterstitialClosed(); });
    };
    card = Card::Open("platform/advert_card", [this, close](Card::Choice choice) {
        // Other counts as a click on the advert and leaves the card open.
        if (choice == Card::Choice::Other) {
            InterstitialClicked();
        } else {
            close();
        }
    });
    card->CountDown(interstitialSeconds, close);
    InterstitialOpened();
    RecordImpression(AdvertFormat::Interstitial, placement);
}

void DesktopAdverts::ShowRewardedVideo(const std::string& placement) {
    replies.Send([this, placement, loaded = std::exchange(videoLoaded, false)] {
        // RewardedVideoAvailable has been false since the call; the game is told of it only here,
        // before it learns whether the video opens.
        if (loaded) RewardedVideoAvailabilityChanged(false);
        if (const std::string refusal = Refusal(AdvertFormat::RewardedVideo, placement, loaded);
            !refusal.empty()) {
            // The refused attempt used up the video, so another is loaded, or none would be
            // available for the next attempt.
            LoadVideo();
            RewardedVideoShowFailed(refusal);
        } else {
            OpenVideo(placement);
        }
    });
}

void DesktopAdverts::OpenVideo(const std::string& placement) {
    const RewardedPlacement reward{placement, "Reward", 1};
    card = Card::Open("platform/video_card", [this, reward](Card::Choice choice) {
        if (choice == Card::Choice::Other) {
            RewardedVideoClicked(reward);
            return;
        }
        CloseCard();
        replies.Send([this] {
            LoadVideo();
            RewardedVideoClosed();
        });
    });
    // The reward depends on the countdown, which leaves the card open for the player to close. If
    // it ends before the card is closed, its reply is queued first, so RewardedVideoRewarded comes
    // before RewardedVideoClosed.
    card->CountDown(videoSeconds,
                    [this, reward] { replies.Send([this, reward] { RewardedVideoRewarded(reward); }); });
    RewardedVideoOpened();
    RecordImpression(AdvertFormat::RewardedVideo, placement);
}

void DesktopAdverts::LoadVideo() {
    replies.Send([this] {
        const bool loaded = !replies.failing;
        // The event is raised only on a change: loading again while a video is held says nothing,
        // and a failing load that loses the held video announces false.
        if (std::exchange(videoLoaded, loaded) != loaded) RewardedVideoAvailabilityChanged(loaded);
    });
}

void DesktopAdverts::CloseCard() {
    card->Close();
    card = {};
}

// Gives the first reason that applies, or an empty string when the advert may be shown.
std::string DesktopAdverts::Refusal(AdvertFormat format, const std::string& placement, bool loaded) const {
    if (replies.failing) return "The advert could not be shown";
    if (!loaded) return "No advert has been loaded";
    if (card) return "Another advert is showing";
    if (PlacementCapped(format, placement)) return "The placement is capped";
    return {};
}

// Changes the length only. A cap already running keeps its end, and the new length counts from the
// next impression.
void DesktopAdverts::SetCap(AdvertFormat format, const std::string& placement, double seconds) {
    caps[{format, placement}].seconds = seconds;
}

bool DesktopAdverts::PlacementCapped(AdvertFormat format, const std::string& placement) const {
    for (const auto& [key, cap] : caps) {
        // A cap of 30 seconds after an impression at 100 holds until 130: capped at 129, free at
        // 130. Before the first impression the end is 0, so nothing is capped.
        if (key.first == format && key.second == placement)
            return Engine::Service<Engine::Time>().RealTimeSinceStart() < cap.until;
    }
    return false;
}

void DesktopAdverts::RecordImpression(AdvertFormat format, const std::string& placement) {
    // The cap is set before the event is raised, so a handler that asks PlacementCapped already
    // gets the new answer.
    if (const auto cap = caps.find({format, placement}); cap != caps.end()) {
        cap->second.until = Engine::Service<Engine::Time>().RealTimeSinceStart() + cap->second.seconds;
    }
    // Picked by the format's value, so the order must follow AdvertFormat.
    static constexpr std::array Units{"banner", "interstitial", "rewarded_video"};
    ImpressionSucceeded(AdvertImpression{.revenue = revenuePerImpression,
                                         .instanceId = "0",
                                         .instanceName = "Placeholder",
                                         .auctionId = std::to_string(++impressions),
                                         .network = "Desktop",
                                         .placement = placement,
                                         .adUnit = Engine::At(Units, format)});
}

}  // namespace Platform
