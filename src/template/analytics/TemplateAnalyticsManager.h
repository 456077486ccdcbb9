/*
 * Declares the one object through which the game reports what happens, with public Log methods for
 * callers and protected hooks for the analytics base class. Callers pass game values, and the
 * methods turn them into event keys and fields, using the save game for what must outlast a run.
 * The members below hold only what is needed while the game runs: adverts in progress, experiment
 * values and the time of the last pause. Advert methods are meant to be called in the order of an
 * advert's life, since each reads what earlier ones stored.
 */
#pragma once

#include <map>
#include <set>

#include "services/adverts/AdType.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/purchases/IapManager.h"
#include "template/analytics/AnalyticsVocabulary.h"

namespace Engine {
// Declared only, because this header just passes it by reference; a source file that uses its
// members includes the full header.
class Url;
}

namespace Halvix {
struct ReferrerResult;
}

namespace Halvix::Template {

class StoreProduct;

/// The vocabulary of analytics: one operation for each thing worth reporting. It also counts sessions, and
/// follows each advert from its request to its reward.
class TemplateAnalyticsManager : public AnalyticsManager {
public:
    using AdvertServedStatus = Template::AdvertServedStatus;
    using AdvertUnavailableReason = Template::AdvertUnavailableReason;
    using AdvertServedReason = Template::AdvertServedReason;
    using Flow = Template::Flow;
    using Parts = std::vector<std::string>;

    /// Coarse buckets, such as "2hours" and "25k".
    static std::string GetDurationId(double seconds);
    // A negative value keeps its sign in front of the bucket.
    static std::string GetNumericId(double value);

    // Raised by OnPause when the player returns after the timeout, not at the moment of leaving.
    Event<> sessionEndedEvent;

    /// The session count is 1. Unlike the initialiser's FirstSession, a long pause ends it.
    bool FirstSession() const { return SessionCount() == 1; }
    // 0 when no first launch has been stored.
    int SecondsSinceFirstLaunch() const;
    // Counts full periods of 24 hours since the first launch, not calendar days.
    int DaysSinceFirstLaunch() const;
    std::string CurrentChapter() const;
    // Kept in the save game, so it is still there in the next run.
    void SetCurrentChapter(const std::string& value);

    /// Hands a link to the initialiser.
    void OnDeepLink(const std::string& deepLink);

    /// Empty parts are left out.
    void LogDesignEvent(const Parts& parts);
    // The value goes in its own field beside the numbered parts, so it does not shift their
    // numbers.
    void LogDesignEvent(float value, const Parts& parts);
    void LogMonetisationEvent(const std::string& name);
    void LogMonetisationEvent(const std::string& name, const std::string& value);
    void LogMonetisationEvent(float value, const std::string& name, const std::string& currency);
    void LogMonetisationEvent(float value, const std::string& name, const std::string& eventValue,
                              const std::string& currency);
    void LogResourceEvent(Flow flow, const std::string& itemType, const std::string& itemId, float amount,
                          const std::string& currency);
    void LogDebugEvent(const std::string& message);
    // The data is taken by value, so callers can move a finished set of fields into it.
    void LogGameEvent(const std::string& eventKey, EventData data = {});
    void LogTransaction(const IapManager::Receipt& receipt);

    void LogProgressionStartGame(int level);
    void LogProgressionStopGame(bool completed, int level, int score, const std::string& levelName);
    // A short plain value is also attached to later Start_MiniGame events.
    void LogExperiment(const std::string& name, const std::string& value);
    void LogExperimentLegacy(const std::string& name, const std::string& value);
    void LogStartMinigame(float timeInMenu, const std::string& environment);
    void LogAchievementClaimed();
    void LogInstallReferrer(const ReferrerResult& result);
    void LogDeepLink(const Engine::Url& uri, bool first);
    void LogBonusOffered(const std::string& description);
    void LogBonusAccepted(const std::string& description);
    void LogContinue(ContinueState state, ContinueReason reason);
    void LogPromotion(PromotionState state, const std::string& name, const std::string& assetId);
    // Pass no value when the time is not known; the field is then left out.
    void LogPaused(std::optional<float> timeInMenu);
    void LogStreaksPage(int promotionCount, int gameCount, int streakDays);
    void LogPurchase(const StoreProduct& product, int currencyRemaining,
                     const OrderedMap<ProductClass, int>& remaining);
    void LogStoreOpened(ProductClass productClass);

    // Levels and worlds are given from 0, and reported from 1.
    void LogOpportunityOffer(const std::string& placement);
    void LogOpportunityAccepted(const std::string& placement, int time);
    void LogIdleUpgrade(const std::string& type, const std::string& upgradeName, int level, double cost);
    void LogIdleLevelUp(int level, double reward, double softCurrency, double hardCurrency);
    void LogIdleWorldAvailable(int world);
    void LogIdleSelectWorld(int world);

    // What became of asking the player for something, named by any enumeration.
    void LogRequest(auto type) { LogDesignEvent({"Request", EnumName(type)}); }
    void LogRequestIgnored(auto type) { LogDesignEvent({"RequestIgnored", EnumName(type)}); }
    void LogRequestDenied(auto type) { LogDesignEvent({"RequestDenied", EnumName(type)}); }
    void LogRequestDisabled(auto type) { LogDesignEvent({"RequestDisabled", EnumName(type)}); }
    // An empty optional is reported as "unknown", which keeps it apart from a definite false.
    void LogRequestAccepted(auto type, std::optional<bool> enabled) {
        LogDesignEvent({"RequestAccepted", EnumName(type), enabled ? TextOf(*enabled) : "unknown"});
    }

    void LogRewardedAdvertButtonDelay(const std::string& placement, float delay);
    void LogInterstitialBlocker(bool shown);
    // Call this before the other advert methods, as it starts the timing they report. After a
    // failure, calling it again keeps the first start time.
    void LogAdvertRequested(AdType type);
    void LogAdvertLoaded(AdType type);
    void LogAdvertRequestFailed(AdType type, const std::string& message);
    void LogAdvertStarted(AdType type, AdvertServedReason reason, const std::string& placement);
    // Throws for a status or type it has no name for, before logging anything.
    void LogAdvertServed(AdType type, AdvertServedReason reason, AdvertServedStatus status,
                         AdvertUnavailableReason unavailableReason, const std::string& message,
                         const std::string& placement);
    void LogAdvertClicked(AdType type, const std::string& placement);
    void LogAdvertRewardGiven(AdType type, const std::string& reward, double amount,
                              const std::string& placement);

protected:
    void OnInitialise() override;
    void OnActivate(bool firstActivation) override;
    void OnDeactivate() override;
    void OnPause(bool paused) override;

    // In seconds, compared with the time away in OnPause.
    int SessionTimeout() const override { return 60; }
    std::string GetPlayerId() override;
    void AddCommonParameters(EventData& eventData) override;
    void AccumulateAdvertRevenue(AdvertType advertType, const std::string& currency, double amount) override;

private:
    // Fetched from the initialiser on each call, so no reference is held here.
    Ref<SaveGameManager> SaveGame() const;
    /// Adds 1 to a stored counter, and gives the new count.
    int Count(std::string_view key);
    // Only reads the count; StartSession is what raises it.
    int SessionCount() const;
    // Decides whether adverts add their "_24" events. A clock set back by less than a day still
    // counts as the first day, as the division rounds towards zero.
    bool WithinFirstDay() const;
    void StartSession(double timeAway);
    void LogMonetisationSession(double previousLength);
    void LogDesignParts(EventData data, const Parts& parts);

    /// How long the request has taken, and what is odd about it.
    EventData RequestDuration(AdType type, bool remove);
    // Raises a stored count on each call, so it must run once for each advert shown.
    void LogAdvertMonetisation(AdType type);

    // Seconds since the start of the game, so the times mean nothing in another run. An entry
    // outlives a failed request on purpose.
    std::map<AdType, double> advertRequestTime;
    // Types with a request that has not yet been served.
    std::set<AdType> advertRequestedSet;
    // Filled by a failed request and emptied only by a load. While a type is here, its start time
    // is neither reset nor removed.
    std::set<AdType> advertFailedSet;
    OrderedMap<std::string, std::string> safeExperimentMap;
    // Taken from the time since start, unlike the stored session times, which are epoch seconds.
    double applicationPauseTime = 0;
    // Not stored, so "ads_enabled" can go out again in the next run.
    bool loggedAdvertsEnabledVerbose = false;
};

}  // namespace Halvix::Template
