#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/managers/Manager.h"
#include "services/analytics/IAnalyticsController.h"

namespace Halvix {

class ExecutionManager;
class FirebaseManager;

/// The one way in for analytics. It hands each record to every back end in turn, catching nothing, and holds
/// records back for as long as it is not activated.
class AnalyticsManager : public Manager {
public:
    using AdvertType = Halvix::AdvertType;
    using AdvertMode = Halvix::AdvertMode;
    using RevenueData = Halvix::RevenueData;

    static constexpr const char* MonetisationEventName = "Monetisation";
    static constexpr const char* ProgressionEventName = "Progression";
    static constexpr const char* ResourceEventName = "Resource";
    static constexpr const char* DesignEventName = "Design";
    static constexpr const char* DebugEventName = "Debug";

    static constexpr const char* FirstParameterKey = "First";
    static constexpr const char* SecondParameterKey = "Second";
    static constexpr const char* ThirdParameterKey = "Third";
    static constexpr const char* ScoreParameterKey = "Score";
    static constexpr const char* LevelParameterKey = "Level";
    static constexpr const char* StatusParameterKey = "Status";
    static constexpr const char* ValueParameterKey = "Value";
    static constexpr const char* FlowTypeParameterKey = "FlowType";
    static constexpr const char* ItemTypeParameterKey = "ItemType";
    static constexpr const char* ItemIdParameterKey = "ItemID";
    static constexpr const char* AmountParameterKey = "Amount";
    static constexpr const char* CurrencyParameterKey = "Currency";

    const Ref<ExecutionManager>& GetExecutionManager() const { return executionManager; }
    const Ref<FirebaseManager>& GetFirebaseManager() const { return firebaseManager; }

    /// Starts delivery, beginning with what was held back. The first call makes the controllers.
    void Activate();
    void Deactivate();

    /// Runs the action once: now, or else at the next activation. The token withdraws it.
    EventToken RegisterActivatedAction(std::function<void()> activatedAction);
    void UnegisterActivatedAction(const EventToken& token) { hasActivated.Remove(token); }

    void SetExperiment(const std::string& value);
    void SetSegment(const std::string& value);

    void LogAdvert(AdvertType type, const std::string& placement);
    void LogAdvertFailed(AdvertType type, const std::string& placement);
    void LogAdvertClicked(AdvertType type, const std::string& placement);
    void LogAdvertReward(const std::string& placement);
    /// Accumulates the revenue at once, even while the record is held back.
    void LogAdvertRevenue(const RevenueData& revenueData);

protected:
    void OnInitialise() override;
    void OnRegister() override;

    /// In seconds.
    virtual int SessionTimeout() const = 0;
    virtual std::string GetPlayerId() = 0;
    virtual void AddCommonParameters(EventData& eventData) = 0;
    virtual void AccumulateAdvertRevenue(AdvertType advertType, const std::string& currency,
                                         double amount) = 0;

    void LogCustomEvent(const std::string& eventName, EventData eventData, bool addCommonParameters);
    void LogTransaction(const Platform::Product& product, const std::string& payload, bool restoring);
    void UpdatePlayerId(const std::string& id);

private:
    /// A record, as the call that hands it to one controller.
    using Record = std::function<void(IAnalyticsController&)>;

    void SetupControllers();
    void LogAdvert(AdvertType type, AdvertMode mode, const std::string& placement);
    void Log(std::vector<Record>& cache, Record record);
    void FanOut(const Record& record);

    Ref<ExecutionManager> executionManager;
    Ref<FirebaseManager> firebaseManager;
    std::vector<Ref<IAnalyticsController>> analyticsControllers;
    bool initialised = false;
    bool activated = false;
    std::string playerId;
    std::string experiment;
    std::string segment;
    std::vector<Record> cachedEvents;
    std::vector<Record> cachedTransactions;
    std::vector<Record> cachedAdverts;
    std::vector<Record> cachedAdvertRevenue;
    Event<> hasActivated;
};

}  // namespace Halvix
