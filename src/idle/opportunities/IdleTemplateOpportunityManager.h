#pragma once

#include "core/managers/Manager.h"
#include "idle/opportunities/OpportunityRecords.h"

namespace Halvix::Template {

class IdleTemplateGameManager;
class IdleTemplateInitialiser;

/// Offers the player things for watching a video: a chain of timed income multipliers, one boost at a time,
/// and rewards. It withdraws offers that expire, and runs the accepted ones for their duration.
class IdleTemplateOpportunityManager : public Manager {
public:
    using Opportunity = Ref<MetaDataStorageIdleOpportunity>;
    using MultiplierRow = Ref<MetaDataStorageIdleMultiplierOpportunity>;
    using BoostRow = Ref<MetaDataStorageIdleBoostOpportunity>;
    using RewardRow = Ref<MetaDataStorageIdleRewardOpportunity>;
    using BoostType = MetaDataStorageIdleBoostOpportunity::Type;
    using RewardType = MetaDataStorageIdleRewardOpportunity::Type;

    Event<const Opportunity&> OnOffer;
    Event<const Opportunity&> OnOfferRevoked;
    Event<const Opportunity&> OnOfferActivated;
    Event<const Opportunity&> OnComplete;
    Event<const Opportunity&, float> OnProgress;  ///< With the share of the run that has passed.
    /// With the share of the offer's time that has passed, and the seconds left.
    Event<const Opportunity&, float, float> OnOfferProgress;

    /// Makes, withdraws and completes offers. The game manager calls it on every frame.
    void Check();

    /// Each is true when a video has started.
    bool AcceptMultiplier();
    bool AcceptBoost();
    bool AcceptReward(RewardType type);

    /// The running multiplier times a running income boost.
    double ProductMultiplier() const;
    int XpMultiplier() const;
    double SpeedBoostMultiplier() const { return GetActiveBoost(BoostType::Speed).value_or(1); }
    /// The multiplier of the running boost, when it is of that type.
    std::optional<double> GetActiveBoost(BoostType type) const;
    /// The average multiplier over an absence of `duration` seconds that began at `offlineTime`.
    double GetOfflineProductMultiplier(int offlineTime, int duration) const;

    /// The multiplier that is offered or running. It is the one opportunity that outlasts a restart.
    MultiplierRow Multiplier() const;
    bool HasMultiplier() const { return !Multiplier().Empty(); }
    bool HasActiveMultiplier() const { return MultiplierAccepted(); }
    bool MultiplierAccepted() const;
    /// In epoch seconds. Both are 0 with no multiplier.
    std::int64_t MultiplierEndTime() const;
    float MultiplierValue() const;

    const BoostRow& Boost() const { return boost; }
    bool HasBoost() const { return !boost.Empty(); }
    bool HasActiveBoost() const { return boost && records.GetAccepted(*boost); }

    /// The rewards that are offered or running.
    const std::vector<RewardRow>& RewardSet() const { return rewardSet; }
    bool HasReward() const { return !rewardSet.empty(); }
    bool HasActiveReward() const;

protected:
    void OnInitialise() override;

private:
    Ref<IdleTemplateInitialiser> IdleInitialiser() const;
    MultiplierRow FindMultiplier(std::int64_t id) const;
    void SetMultiplier(const MultiplierRow& row);

    void CheckMultiplier();
    void CheckBoost();
    void CheckReward();
    /// True when the row's offer or run is over.
    bool CheckComplete(const Opportunity& row);

    bool CanShowVideo(const Opportunity& row) const;
    bool CanOffer(const Opportunity& row);
    int GetOfferedTime(const Opportunity& row);
    bool InvokeOffer(const Opportunity& row);
    void Offer(const Opportunity& row);
    void RevokeOffer(const Opportunity& row);
    void CompleteReward(const Opportunity& row);

    /// `exchange` runs when the video completes, and gives the seconds by which the run starts later.
    bool Accept(const Opportunity& row, std::function<std::int64_t()> exchange = {});
    std::int64_t ReplaceMultiplier(const MultiplierRow& successor);

    OpportunityRecords records;
    std::vector<MultiplierRow> multiplierList;
    std::vector<BoostRow> boostList;
    std::vector<RewardRow> rewardList;
    int minimumLockout = 0;

    std::vector<Opportunity> offeredSet;
    MultiplierRow nextMultiplier;  ///< Offered while the current one runs.
    BoostRow boost;
    std::vector<RewardRow> rewardSet;
    std::vector<RewardRow> completedRewardSet;
    int previousCompleteTime = 0;
    int previousRevokeTime = 0;
    bool attemptingAccept = false;
};

}  // namespace Halvix::Template
