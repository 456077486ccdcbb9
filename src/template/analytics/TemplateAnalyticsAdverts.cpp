/*
 * Turns each step of an advert's life, from request through load, start and serving to click and
 * reward, into analytics events. NamesOf picks the names for an advert type and StatusKey the
 * ending for a serving result, and together they form the game event's key. Two sets and a map of
 * request times carry state between the calls, so a request has to be logged before its load or
 * failure, or the later event carries a warning. Serving counts and revenue totals live in the
 * save game and feed the milestone events.
 */
#include <algorithm>

#include "data/save/SaveGameManager.h"
#include "engine/format/Strings.h"
#include "engine/object/Runtime.h"
#include "engine/object/Time.h"
#include "template/analytics/TemplateAnalyticsManager.h"

namespace Halvix::Template {

namespace {

// The comparison is strict, so a delay of exactly 3 is not reported.
constexpr float ButtonDelayThreshold = 3;
constexpr int InterstitialMilestone = 20;
// Must stay in ascending order, because LogAdvertMonetisation looks counts up with a binary
// search.
constexpr int VideoMilestones[] = {1, 5, 10, 20, 25, 50, 100};

/// What analytics calls one type of advert. Only those with a short name have design and monetisation events.
struct AdvertNames {
    AdvertType advertType;
    std::string key;
    std::string shortName;

    // For a rewarded video, the step "loaded" gives "hx_ad_rewarded_loaded".
    std::string Event(const std::string& step) const { return "hx_ad_" + key + "_" + step; }
};

// An empty short name makes callers skip the design, monetisation and debug events. A type without
// a case throws, so a new advert type needs its names here first.
AdvertNames NamesOf(AdType type) {
    switch (type) {
        case AdType::Interstitial: return {AdvertType::Interstitial, "interstitial", "FS"};
        case AdType::OfferWall: return {AdvertType::OfferWall, "offerwall", ""};
        case AdType::VideoReward: return {AdvertType::VideoReward, "rewarded", "RV"};
        case AdType::Banner: return {AdvertType::Banner, "banner", ""};
    }
    throw NotImplementedError(EnumName(type));
}

// The status is tested before the reason, so a cancelled or failed advert keeps that outcome
// whatever reason comes with it. Only the Default status looks at the reason: None means the
// advert was shown.
std::string StatusKey(AdvertServedStatus status, AdvertUnavailableReason reason) {
    if (status == AdvertServedStatus::Cancelled) return "closed";
    if (status == AdvertServedStatus::Error) return "failed";
    if (status != AdvertServedStatus::Default) throw NotImplementedError(EnumName(status));
    if (reason == AdvertUnavailableReason::None) return "shown";
    if (reason == AdvertUnavailableReason::Unavailable) return "not_loaded";
    return Engine::Strings::ToLower(EnumName(reason));
}

// AccumulateAdvertRevenue writes under this key and LogAdvertMonetisation reads it back, so
// changing the text cuts players off from totals already in their save.
std::string RevenueKey(AdvertType type) {
    return "Analytics_AdvertRevenue_" + EnumName(type);
}

void AddText(EventData& data, const char* key, const std::string& text) {
    if (!text.empty()) data[key] = text;
}

double Now() {
    return Service<Engine::Time>().RealTimeSinceStart();
}

}  // namespace

void TemplateAnalyticsManager::LogRewardedAdvertButtonDelay(const std::string& placement, float delay) {
    if (delay > ButtonDelayThreshold) LogDesignEvent(delay, {"RV_Delayed", placement});
}

void TemplateAnalyticsManager::LogInterstitialBlocker(bool shown) {
    LogGameEvent(std::string("hx_ad_interstitial_blocker_") + (shown ? "shown" : "closed"));
}

void TemplateAnalyticsManager::LogAdvertRequested(AdType type) {
    LogGameEvent(NamesOf(type).Event("requested"));
    // Stays in the set until RequestDuration is called with remove set, which LogAdvertServed
    // does.
    advertRequestedSet.insert(type);
    // A retry is timed from the first request.
    if (!advertFailedSet.contains(type)) advertRequestTime[type] = Now();
}

EventData TemplateAnalyticsManager::RequestDuration(AdType type, bool remove) {
    EventData data;
    // Milliseconds, held within the range of int. A request at 10 s that fails, is retried at 40 s
    // and loads at 41.5 s gives 31500. The contains test keeps the lookup from inserting a start
    // time of 0.
    if (advertRequestTime.contains(type))
        data["time_taken"] = Maths::Saturate<int>((Now() - advertRequestTime[type]) * 1000);

    const bool failed = advertFailedSet.contains(type);
    // Leaves early with the state untouched. The duration may still be present beside the warning,
    // since the start time is stored separately from the set.
    if (!advertRequestedSet.contains(type)) {
        data["warning"] = failed ? "Advert was not requested after failure" : "Advert was not requested";
        return data;
    }
    if (failed) data["warning"] = "Advert request failed";
    if (remove) advertRequestedSet.erase(type);
    // After a failure the start time is kept, so that the next request continues the same
    // measurement.
    if (remove && !failed) advertRequestTime.erase(type);
    return data;
}

void TemplateAnalyticsManager::LogAdvertLoaded(AdType type) {
    const AdvertNames names = NamesOf(type);
    // Has to come before RequestDuration, or a load that follows a failed attempt would carry the
    // failure warning.
    advertFailedSet.erase(type);
    const EventData data = RequestDuration(type, false);
    LogGameEvent(names.Event("loaded"), data);
    if (data.contains("time_taken") && !names.shortName.empty())
        LogDesignEvent({names.shortName + "_Loaded", TextOf(data.at("time_taken"))});
}

void TemplateAnalyticsManager::LogAdvertRequestFailed(AdType type, const std::string& message) {
    const AdvertNames names = NamesOf(type);
    // Marked before RequestDuration so that this event carries the warning, and so that
    // LogAdvertRequested leaves the start time alone on a retry.
    advertFailedSet.insert(type);
    EventData data = RequestDuration(type, false);
    AddText(data, "message", message);
    LogGameEvent(names.Event("request_failed"), std::move(data));
    if (!names.shortName.empty()) LogDebugEvent(names.shortName + " request error: " + message);
}

void TemplateAnalyticsManager::LogAdvertStarted(AdType type, AdvertServedReason,
                                                const std::string& placement) {
    EventData data = RequestDuration(type, false);
    AddText(data, "placement", placement);
    LogGameEvent(NamesOf(type).Event("started"), std::move(data));
}

void TemplateAnalyticsManager::LogAdvertServed(AdType type, AdvertServedReason reason,
                                               AdvertServedStatus status,
                                               AdvertUnavailableReason unavailableReason,
                                               const std::string& message, const std::string& placement) {
    // Both lookups can throw, and they run before anything is logged, so an unknown type or status
    // leaves no partial set of events.
    const AdvertNames names = NamesOf(type);
    const std::string outcome = StatusKey(status, unavailableReason);
    const bool failed = status == AdvertServedStatus::Error;
    const bool shown = outcome == "shown";

    failed ? LogAdvertFailed(names.advertType, placement) : LogAdvert(names.advertType, placement);
    // The outcome is tested first, so the flag flips only when a qualifying outcome arrives. The
    // exchange then lets the event out once for this manager.
    if ((shown || outcome == "not_loaded") && !std::exchange(loggedAdvertsEnabledVerbose, true))
        LogGameEvent("ads_enabled", {{"parameter", "1"}});

    // The request is closed only when no unavailability reason is given. An advert that was not
    // ready stays requested, and a later serving can still be timed from it.
    EventData data = RequestDuration(type, unavailableReason == AdvertUnavailableReason::None);
    AddText(data, "message", message);
    AddText(data, "placement", placement);
    LogGameEvent(names.Event(outcome), std::move(data));
    if (type != AdType::Banner) LogGameEvent("hx_full_screen_ad_served");

    if (names.shortName.empty()) return;
    if (shown) {
        LogDesignEvent({names.shortName, EnumName(reason), placement});
        LogAdvertMonetisation(type);
    }
    if (failed) LogDebugEvent(names.shortName + " display error: " + message);
}

// LogAdvertServed calls this only for types with a short name, so anything that is not a rewarded
// video is an interstitial here.
void TemplateAnalyticsManager::LogAdvertMonetisation(AdType type) {
    const AdvertNames names = NamesOf(type);
    LogMonetisationEvent(names.shortName);

    const bool video = type == AdType::VideoReward;
    const int count = Count(video ? "Analytics_VideoReward_Count" : "Analytics_Interstitial_Count");
    // Rewarded videos match any listed milestone, interstitials only the 20th. The fifth video
    // gives "RV_x5".
    if (video ? std::ranges::binary_search(VideoMilestones, count) : count == InterstitialMilestone) {
        const std::string milestone = names.shortName + "_x" + std::to_string(count);
        const auto revenue = SaveGame()->GetDictionary<std::string, double>(RevenueKey(names.advertType));
        const auto primary =
            std::ranges::max_element(revenue, {}, [](const auto& entry) { return entry.second; });
        // The end test must come first, because a player with no recorded revenue has an empty
        // dictionary. Without a positive amount the milestone is still logged, but with no value
        // or currency.
        if (primary != revenue.end() && primary->second > 0) {
            LogMonetisationEvent(static_cast<float>(primary->second), milestone, primary->first);
        } else {
            LogMonetisationEvent(milestone);
        }
    }
    if (WithinFirstDay()) LogMonetisationEvent(names.shortName + "_24");
}

void TemplateAnalyticsManager::LogAdvertClicked(AdType type, const std::string& placement) {
    const AdvertNames names = NamesOf(type);
    // The qualifier is needed because this class's own LogAdvertClicked hides the inherited one.
    AnalyticsManager::LogAdvertClicked(names.advertType, placement);
    LogGameEvent(names.Event("clicked"));
    if (names.shortName.empty()) return;

    LogDesignEvent({names.shortName + "_Clicked"});
    LogMonetisationEvent(names.shortName + "_Clicked");
    if (WithinFirstDay()) LogMonetisationEvent(names.shortName + "_24_Clicked");
}

void TemplateAnalyticsManager::LogAdvertRewardGiven(AdType type, const std::string& reward, double amount,
                                                    const std::string& placement) {
    // Only rewarded videos reach LogAdvertReward; the game event below goes out for each supported
    // type.
    if (type == AdType::VideoReward) LogAdvertReward(placement);
    EventData data;
    AddText(data, "reward", reward);
    data["amount"] = amount;
    LogGameEvent(NamesOf(type).Event("reward"), std::move(data));
}

void TemplateAnalyticsManager::AccumulateAdvertRevenue(AdvertType advertType, const std::string& currency,
                                                       double amount) {
    auto revenue = SaveGame()->GetDictionary<std::string, double>(RevenueKey(advertType));
    // A currency seen for the first time starts from 0. The whole dictionary is read, changed and
    // written back, so other currencies keep their totals.
    revenue[currency] += amount;
    SaveGame()->SetDictionary(RevenueKey(advertType), revenue);
}

}  // namespace Halvix::Template
