/*
 * Moves each opportunity through its life on every Check: offered, then either withdrawn or run to
 * its end, then locked out for a while. CanOffer decides when a row may appear, and CheckComplete,
 * shared by the three kinds, reports when its offer or run is over so that the caller can drop it.
 * The three kinds affect each other through the times of the last completion and the last
 * withdrawal, which hold back new offers of every kind for minimumLockout seconds.
 */
#include <algorithm>
#include "idle/IdleTemplateGameManager.h"
#include "idle/RandomRows.h"
#include "idle/opportunities/IdleTemplateOpportunityManager.h"
#include "idle/startup/IdleTemplateInitialiser.h"
#include "template/analytics/TemplateAnalyticsManager.h"

namespace Halvix::Template {

namespace {

template <class List, class Row>
bool Contains(const List& list, const Row& row) {
    return std::ranges::find(list, row) != list.end();
}

}  // namespace

void IdleTemplateOpportunityManager::Check() {
    CheckMultiplier();
    CheckBoost();
    CheckReward();
}

// Steps the chain: no current row offers the first one, a finished or expired row resets to none,
// and a running row brings up its successor. An offer left from before a restart goes through
// InvokeOffer and not Offer, so its saved time stands and its countdown goes on.
void IdleTemplateOpportunityManager::CheckMultiplier() {
    if (multiplierList.empty()) return;

    const MultiplierRow current = Multiplier();
    if (!current) {
        if (!CanOffer(multiplierList.front())) return;
        // Set before Offer, so that OnOffer listeners who ask for the multiplier find this row.
        SetMultiplier(multiplierList.front());
        Offer(multiplierList.front());
    } else if (CheckComplete(current)) {
        SetMultiplier(nullptr);
        // The field is emptied before OnOfferRevoked fires. A successor is on offer only while its
        // predecessor runs.
        if (nextMultiplier) RevokeOffer(std::exchange(nextMultiplier, nullptr));
    } else if (!records.GetAccepted(*current)) {
        // After a restart the offer is still open, but nobody has been told of it.
        if (CanOffer(current)) InvokeOffer(current);
    } else {
        if (!nextMultiplier) {
            // The chain follows ids that rise by one, so a gap ends it. The sum is taken in 64
            // bits, so the largest int id does not overflow.
            const MultiplierRow successor = FindMultiplier(std::int64_t{current->id} + 1);
            if (!successor || !CanOffer(successor)) return;
            nextMultiplier = successor;
            Offer(successor);
        }
        if (CheckComplete(nextMultiplier)) nextMultiplier = nullptr;
    }
}

void IdleTemplateOpportunityManager::CheckBoost() {
    if (boost) {
        if (CheckComplete(boost)) boost = nullptr;
        return;
    }
    boost = FindFromRandomStart(boostList, [this](const BoostRow& row) { return CanOffer(row); });
    if (!boost) return;
    // An acceptance saved in an earlier session would make this boost count as running at once. It
    // is cleared only after CanOffer has used its time for the lockout.
    records.ClearAccepted(*boost);
    Offer(boost);
}

void IdleTemplateOpportunityManager::CheckReward() {
    // The order matters: CanOffer can save a first offered time for a reward, so its lockout
    // starts counting only once the game allows that reward.
    const RewardRow offered = FindFromRandomStart(rewardList, [this](const RewardRow& row) {
        return !Contains(rewardSet, row) &&
               IdleInitialiser()->GameManager()->CanShowRewardOpportunity(row->type) && CanOffer(row);
    });
    if (offered) {
        rewardSet.push_back(offered);
        Offer(offered);
    }

    // Listeners see the whole set until every reward has been checked.
    for (const RewardRow& row : rewardSet) {
        if (CheckComplete(row)) completedRewardSet.push_back(row);
    }
    // Erased after the loop above, as erasing inside it would invalidate its iterators.
    for (const RewardRow& row : completedRewardSet) std::erase(rewardSet, row);
    completedRewardSet.clear();
}

bool IdleTemplateOpportunityManager::CheckComplete(const Opportunity& row) {
    if (records.GetAccepted(*row)) {
        if (EpochSeconds() < records.GetEndTime(*row)) {
            // Subtracted before narrowing, because a float holds present epoch seconds only in
            // steps of 128.
            const auto elapsed = static_cast<float>(RealEpochSeconds() - records.GetAcceptedTime(*row));
            OnProgress(row, elapsed / static_cast<float>(row->duration));
            return false;
        }
        // Cleared before OnComplete fires, so listeners already find the run over.
        records.ClearAccepted(*row);
        CompleteReward(row);
        return true;
    }
    // While a video is being attempted no offer expires, whichever row it is for. Runs above still
    // end.
    if (attemptingAccept) return false;

    bool expired = false;
    // An offer with a duration below 1 has no time limit and ends only when its video cannot be
    // shown.
    if (row->offerDuration >= 1) {
        const std::int64_t offeredTime = GetOfferedTime(row);
        const auto elapsed = static_cast<float>(RealEpochSeconds() - static_cast<double>(offeredTime));
        const auto offerDuration = static_cast<float>(row->offerDuration);
        OnOfferProgress(row, elapsed / offerDuration, offerDuration - elapsed);
        // The last second still counts: offered at 100 for 30 seconds, it is open at 130 and
        // expired at 131.
        expired = offeredTime + row->offerDuration < EpochSeconds();
    }
    if (!expired && CanShowVideo(row)) return false;
    RevokeOffer(row);
    return true;
}

bool IdleTemplateOpportunityManager::CanShowVideo(const Opportunity& row) const {
    return IdleInitialiser()->GameManager()->CanShowVideoReward(records.Placement(*row));
}

// The row's own lockout counts from its later time: offered at 1000 and accepted at 1050 with a
// lockout of 600, it can return at 1650.
bool IdleTemplateOpportunityManager::CanOffer(const Opportunity& row) {
    const int offeredTime = row->offerDuration >= 1 ? GetOfferedTime(row) : 0;
    const std::int64_t last = std::max(offeredTime, records.GetAcceptedTime(*row));
    const std::int64_t previous = std::max(previousCompleteTime, previousRevokeTime);
    const int now = EpochSeconds();
    return now >= last + row->lockout && now >= previous + minimumLockout && CanShowVideo(row);
}

int IdleTemplateOpportunityManager::GetOfferedTime(const Opportunity& row) {
    // So that a new player waits out a reward's lockout before its first offer.
    if (!records.GetOfferedTime(*row) && row.Is<MetaDataStorageIdleRewardOpportunity>()) {
        records.SetOfferedTime(*row, EpochSeconds());
    }
    return records.GetOfferedTime(*row).value_or(0);
}

// offeredSet is not saved, so each session announces a row afresh. False means it was already
// announced, and Offer then leaves the saved time alone.
bool IdleTemplateOpportunityManager::InvokeOffer(const Opportunity& row) {
    if (Contains(offeredSet, row)) return false;
    offeredSet.push_back(row);
    IdleInitialiser()->GetAnalyticsManager()->LogOpportunityOffer(records.Placement(*row));
    OnOffer(row);
    return true;
}

void IdleTemplateOpportunityManager::Offer(const Opportunity& row) {
    if (InvokeOffer(row)) records.SetOfferedTime(*row, EpochSeconds());
}

void IdleTemplateOpportunityManager::RevokeOffer(const Opportunity& row) {
    // A row that was not announced goes quietly, without an event and without starting the shared
    // lockout.
    if (std::erase(offeredSet, row) == 0) return;
    previousRevokeTime = EpochSeconds();
    OnOfferRevoked(row);
}

// Serves boosts and multipliers as well as rewards. Leaving offeredSet is what lets the row be
// announced again.
void IdleTemplateOpportunityManager::CompleteReward(const Opportunity& row) {
    std::erase(offeredSet, row);
    previousCompleteTime = EpochSeconds();
    OnComplete(row);
}

}  // namespace Halvix::Template
