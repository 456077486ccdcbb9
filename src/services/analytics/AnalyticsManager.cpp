/*
 * Passes analytics records on to a set of controllers, and holds them back until it is activated.
 * The public logging methods wrap a record as a function over one controller; Log either fans it
 * out at once or puts it in a cache that Activate replays. The first Activate also builds the
 * controllers, while later ones only wake them. After Deactivate, records are cached again.
 */
#include "services/analytics/AnalyticsManager.h"

#include "core/execution/ExecutionManager.h"
#include "core/managers/Initialiser.h"
#include "services/analytics/FirebaseAnalyticsController.h"
#include "services/analytics/FirebaseManager.h"
#include "services/analytics/GameAnalyticsController.h"

namespace Halvix {
namespace {

// Sent as the provider with every advert record that LogAdvert makes.
constexpr const char* AdvertProvider = "ironsource";

}  // namespace

AnalyticsControllerRegistry::AnalyticsControllerRegistry() {
    Add<FirebaseAnalyticsController>();
    Add<GameAnalyticsController>();
}

void AnalyticsManager::OnInitialise() {
    Manager::OnInitialise();
    playerId = GetPlayerId();
}

void AnalyticsManager::OnRegister() {
    Manager::OnRegister();
    executionManager = GetInitialiser()->AcquireManager<ExecutionManager>();
    firebaseManager = GetInitialiser()->AcquireManager<FirebaseManager>();
}

void AnalyticsManager::Activate() {
    if (activated) return;
    if (initialised) {
        FanOut(&IAnalyticsController::Activate);
    } else {
        SetupControllers();
    }
    // The replay goes by kind, not by time: a transaction logged before a custom event is
    // delivered after it.
    for (auto* cache : {&cachedEvents, &cachedTransactions, &cachedAdverts, &cachedAdvertRevenue}) {
        // By index and by copy, since a controller may log something in its turn.
        for (std::size_t i = 0; i < cache->size(); ++i) FanOut(Record((*cache)[i]));
        cache->clear();
    }
    activated = true;
    // Comes after `activated` is set, so an action that logs something reaches the controllers
    // directly. The exchange empties the event first, so an action runs for one activation only.
    std::exchange(hasActivated, {})();
}

void AnalyticsManager::SetupControllers() {
    analyticsControllers.clear();
    for (const auto& create : Engine::Service<AnalyticsControllerRegistry>().factories) {
        analyticsControllers.push_back(create());
    }
    FanOut([this](IAnalyticsController& controller) { controller.SetupController(this, SessionTimeout()); });
    // Controllers get the player id after their setup and before they are activated.
    UpdatePlayerId(playerId);
    FanOut(&IAnalyticsController::Activate);
    // Set before the next two lines, or SetExperiment and SetSegment would store the values again
    // instead of sending them.
    initialised = true;
    if (!experiment.empty()) SetExperiment(std::exchange(experiment, {}));
    if (!segment.empty()) SetSegment(std::exchange(segment, {}));
}

void AnalyticsManager::Deactivate() {
    if (!activated) return;
    FanOut(&IAnalyticsController::Deactivate);
    activated = false;
}

// Runs the action now if already active, and then returns an empty token, as there is nothing to
// unregister. An empty action is ignored.
Engine::EventToken AnalyticsManager::RegisterActivatedAction(std::function<void()> activatedAction) {
    if (!activatedAction) return {};
    if (!activated) return hasActivated.Add(std::move(activatedAction));
    activatedAction();
    return {};
}

void AnalyticsManager::SetExperiment(const std::string& value) {
    if (initialised) {
        FanOut([&](IAnalyticsController& controller) { controller.SetExperiment(value); });
    } else {
        // Only the last value given before setup is kept, and SetupControllers sends it.
        experiment = value;
    }
}

void AnalyticsManager::SetSegment(const std::string& value) {
    if (initialised) {
        FanOut([&](IAnalyticsController& controller) { controller.SetSegment(value); });
    } else {
        segment = value;
    }
}

void AnalyticsManager::UpdatePlayerId(const std::string& id) {
    FanOut([&](IAnalyticsController& controller) { controller.SetPlayerId(id); });
}

void AnalyticsManager::LogAdvert(AdvertType type, const std::string& placement) {
    LogAdvert(type, AdvertMode::Shown, placement);
}

void AnalyticsManager::LogAdvertFailed(AdvertType type, const std::string& placement) {
    LogAdvert(type, AdvertMode::Failure, placement);
}

void AnalyticsManager::LogAdvertClicked(AdvertType type, const std::string& placement) {
    LogAdvert(type, AdvertMode::Clicked, placement);
}

void AnalyticsManager::LogAdvertReward(const std::string& placement) {
    LogAdvert(AdvertType::VideoReward, AdvertMode::Reward, placement);
}

void AnalyticsManager::LogAdvert(AdvertType type, AdvertMode mode, const std::string& placement) {
    // Captures by copy, since the record may wait in the cache long after the arguments are gone.
    Log(cachedAdverts, [=](IAnalyticsController& controller) {
        controller.LogAdvert(type, mode, AdvertProvider, placement);
    });
}

void AnalyticsManager::LogAdvertRevenue(const RevenueData& revenueData) {
    Log(cachedAdvertRevenue,
        [=](IAnalyticsController& controller) { controller.LogAdvertRevenue(revenueData); });
    // Added up at once, even while the record itself waits in the cache.
    AccumulateAdvertRevenue(revenueData.advertType, revenueData.currency, revenueData.revenue);
}

void AnalyticsManager::LogCustomEvent(const std::string& eventName, EventData eventData,
                                      bool addCommonParameters) {
    // Added now rather than at replay, so a cached event carries the parameters of the moment it
    // was logged.
    if (addCommonParameters) AddCommonParameters(eventData);
    Log(cachedEvents, [eventName, eventData = std::move(eventData)](IAnalyticsController& controller) {
        controller.LogCustomEvent(eventName, eventData);
    });
}

void AnalyticsManager::LogTransaction(const Platform::Product& product, const std::string& payload,
                                      bool restoring) {
    Log(cachedTransactions,
        [=](IAnalyticsController& controller) { controller.LogTransaction(product, payload, restoring); });
}

void AnalyticsManager::Log(std::vector<Record>& cache, Record record) {
    if (activated) {
        FanOut(record);
    } else {
        cache.push_back(std::move(record));
    }
}

// Also takes a member function pointer, such as that of Activate. The controller list must not
// change while this runs.
void AnalyticsManager::FanOut(const Record& record) {
    for (const auto& controller : analyticsControllers) record(*controller);
}

}  // namespace Halvix
