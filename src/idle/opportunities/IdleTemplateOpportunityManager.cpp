/*
 * Holds the state of the opportunities, answers what they currently multiply, and takes the
 * player's acceptance through a video to a running opportunity. The current multiplier is looked
 * up from its saved id at each question, while the boost, the rewards and the multiplier's
 * successor live in fields. An accept method leads to Accept, which starts the video; its
 * completion callback writes the start time to the records, and from then on the queries count the
 * row as running. OnInitialise has to come first, because it loads the rows and builds the records
 * that everything else reads.
 */
#include "idle/opportunities/IdleTemplateOpportunityManager.h"
#include <algorithm>
#include "data/save/SaveGameManager.h"
#include "idle/IdleTemplateGameManager.h"
#include "idle/startup/IdleTemplateInitialiser.h"
#include "template/analytics/TemplateAnalyticsManager.h"

namespace Halvix::Template {

void IdleTemplateOpportunityManager::OnInitialise() {
    Manager::OnInitialise();
    // Has to precede the SetStartLead calls below, as the leads are kept inside this object and a
    // new one has none.
    records =
        OpportunityRecords(IdleInitialiser()->GetSaveGameManager(), [this] { return RealEpochSeconds(); });
    const DataStorage& sheets = *IdleInitialiser()->GetMetaDataStorage();
    multiplierList = sheets.GetDataStorage<MetaDataStorageIdleMultiplierOpportunity>();
    // An accepted successor starts when the multiplier it replaces ends, and that one may have replaced
    // another.
    for (const MultiplierRow& row : multiplierList) {
        // The lead is the summed duration of the rows with a lower id. With ids 0, 1 and 2 lasting
        // 600, 600 and 1200 seconds, the leads are 0, 600 and 1200. A negative duration counts as
        // 0.
        std::int64_t lead = 0;
        for (const MultiplierRow& earlier : multiplierList) {
            if (earlier->id < row->id) lead += std::max(earlier->duration, 0);
        }
        records.SetStartLead(*row, Maths::Saturate<int>(static_cast<double>(lead)));
    }
    boostList = sheets.GetDataStorage<MetaDataStorageIdleBoostOpportunity>();
    rewardList = sheets.GetDataStorage<MetaDataStorageIdleRewardOpportunity>();
    minimumLockout = sheets.GetSingleDataStorage<MetaDataStorageIdleGlobals>()->minimumOpportunityLockout;
}

Ref<IdleTemplateInitialiser> IdleTemplateOpportunityManager::IdleInitialiser() const {
    return GetInitialiser().Cast<IdleTemplateInitialiser>();
}

IdleTemplateOpportunityManager::MultiplierRow IdleTemplateOpportunityManager::FindMultiplier(
    std::int64_t id) const {
    for (const MultiplierRow& row : multiplierList) {
        if (row->id == id) return row;
    }
    return nullptr;
}

// A saved id that matches no row gives null as well, so it is treated like having no multiplier.
IdleTemplateOpportunityManager::MultiplierRow IdleTemplateOpportunityManager::Multiplier() const {
    const int id = records.MultiplierId();
    return id < 0 ? nullptr : FindMultiplier(id);
}

void IdleTemplateOpportunityManager::SetMultiplier(const MultiplierRow& row) {
    records.SetMultiplierId(row ? row->id : -1);
}

bool IdleTemplateOpportunityManager::MultiplierAccepted() const {
    const MultiplierRow current = Multiplier();
    return current && records.GetAccepted(*current);
}

std::int64_t IdleTemplateOpportunityManager::MultiplierEndTime() const {
    const MultiplierRow current = Multiplier();
    return current ? records.GetEndTime(*current) : 0;
}

float IdleTemplateOpportunityManager::MultiplierValue() const {
    const MultiplierRow current = Multiplier();
    return current ? current->multiplier : 0;
}

bool IdleTemplateOpportunityManager::HasActiveReward() const {
    return std::ranges::any_of(rewardSet, [this](const RewardRow& row) { return records.GetAccepted(*row); });
}

std::optional<double> IdleTemplateOpportunityManager::GetActiveBoost(BoostType type) const {
    if (!HasActiveBoost() || boost->type != type) return std::nullopt;
    return boost->multiplier;
}

// Each factor falls back to 1 on its own: a multiplier of 2 with an income boost of 3 gives 6, and
// with a speed boost it stays 2. Acceptance alone decides, so a successor counts even while its
// saved start still lies ahead.
double IdleTemplateOpportunityManager::ProductMultiplier() const {
    return (MultiplierAccepted() ? MultiplierValue() : 1.0) * GetActiveBoost(BoostType::Income).value_or(1);
}

int IdleTemplateOpportunityManager::XpMultiplier() const {
    return Maths::Saturate<int>(GetActiveBoost(BoostType::XP).value_or(1));
}

// Weights the multiplier by the part of the absence it covered. For 1000 seconds away with a
// multiplier of 3 that ended after 250, it gives 1 + 0.25 * 2 = 1.5. Boosts play no part here.
double IdleTemplateOpportunityManager::GetOfflineProductMultiplier(int offlineTime, int duration) const {
    // A duration below 1 would divide by zero or give the clamp an upper bound below its lower
    // one.
    if (!MultiplierAccepted() || duration < 1) return 1;
    const auto covered = std::clamp<std::int64_t>(MultiplierEndTime() - offlineTime, 0, duration);
    return 1 + static_cast<double>(covered) / duration * (MultiplierValue() - 1.0);
}

bool IdleTemplateOpportunityManager::AcceptMultiplier() {
    if (!HasMultiplier()) return false;
    if (!MultiplierAccepted()) return Accept(Multiplier());
    if (!nextMultiplier) return false;
    // The successor is captured by value, since nextMultiplier can be cleared before the video
    // completes.
    return Accept(nextMultiplier,
                  [this, successor = nextMultiplier] { return ReplaceMultiplier(successor); });
}

bool IdleTemplateOpportunityManager::AcceptBoost() {
    return boost && Accept(boost);
}

bool IdleTemplateOpportunityManager::AcceptReward(RewardType type) {
    const auto found = std::ranges::find(rewardSet, type, [](const RewardRow& row) { return row->type; });
    return found != rewardSet.end() && Accept(*found);
}

// Returns whether a video started; the acceptance itself happens later, in `completed`. Until one
// of the callbacks runs, attemptingAccept keeps CheckComplete from withdrawing offers.
bool IdleTemplateOpportunityManager::Accept(const Opportunity& row, std::function<std::int64_t()> exchange) {
    const std::int64_t pressTime = EpochSeconds();
    const auto completed = Bind(this, [this, row, exchange, pressTime] {
        attemptingAccept = false;
        if (!GetInitialiser()) return;
        // The exchange runs before the records are written and listeners are told, so that they
        // find the successor already current.
        const std::int64_t start = EpochSeconds() + (exchange ? exchange() : 0);
        records.SetAcceptedTime(*row, Maths::Saturate<int>(static_cast<double>(start)));
        // Logs the seconds from the offer to the press, which leaves out the length of the video.
        IdleInitialiser()->GetAnalyticsManager()->LogOpportunityAccepted(
            records.Placement(*row),
            Maths::Saturate<int>(static_cast<double>(pressTime - GetOfferedTime(row))));
        OnOfferActivated(row);
    });
    const auto abandoned = Bind(this, [this](const auto&...) { attemptingAccept = false; });

    // A refusal can mean that an earlier acceptance's video is still showing.
    const bool wasAttempting = std::exchange(attemptingAccept, true);
    // The flag is raised before this call, so a callback that runs inside it has the last word.
    const bool shown = IdleInitialiser()->GameManager()->ShowOpportunityAdvert(
        completed, abandoned, abandoned, records.Placement(*row));
    if (!shown) attemptingAccept = wasAttempting;
    return shown;
}

// Makes the successor current and returns the seconds the old run had left. With 300 left and a
// successor of 600, the new run starts 300 seconds ahead and ends 900 from now.
std::int64_t IdleTemplateOpportunityManager::ReplaceMultiplier(const MultiplierRow& successor) {
    // The running multiplier may have ended during the video, and the chain may even have begun again.
    std::int64_t remaining = 0;
    if (MultiplierAccepted()) {
        remaining = std::max<std::int64_t>(MultiplierEndTime() - EpochSeconds(), 0);
    } else if (HasMultiplier()) {
        // The chain has started again with an offer that nobody accepted, and the successor takes
        // its place.
        RevokeOffer(Multiplier());
    }
    SetMultiplier(successor);
    // Left set, it would name the row that is now current, and CheckMultiplier would not look for
    // the one after it.
    nextMultiplier = nullptr;
    return remaining;
}

}  // namespace Halvix::Template
