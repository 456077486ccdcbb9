/*
 * Translates the manager's records into parameter lists for the mobile back end's SDK, with one
 * state deciding whether a call is sent, kept or ignored. SetupController has to run first,
 * because it moves the state to Buffering and asks the FirebaseManager for its answer.
 * OnAvailabilityKnown then settles the state, and Enable replays what was kept through the same
 * public methods that first received it. Events and revenues are kept as lists, whereas the player
 * id, experiment and segment keep just their latest value.
 */
#include "services/analytics/FirebaseAnalyticsController.h"

#include "engine/format/Utf8.h"
#include "engine/object/Runtime.h"
#include "platform/analytics/MobileBackEnd.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/FirebaseManager.h"

namespace Halvix {
namespace {

using Platform::EventParameter;

Platform::MobileBackEnd& Sdk() {
    return Engine::Service<Platform::MobileBackEnd>();
}

// Widens the numbers so that the SDK gets two numeric kinds: an int32 of 5 goes out as an int64,
// and a float as a double. A price becomes a plain double without its currency, and whatever is
// left, such as a flag, goes out as text.
EventParameter ToParameter(const std::string& name, const EventValue& value) {
    if (const auto* number = std::get_if<std::int32_t>(&value)) return {name, std::int64_t{*number}};
    if (const auto* number = std::get_if<std::int64_t>(&value)) return {name, *number};
    if (const auto* number = std::get_if<float>(&value)) return {name, double{*number}};
    if (const auto* number = std::get_if<double>(&value)) return {name, *number};
    if (const auto* price = std::get_if<Platform::Price>(&value)) return {name, price->ToDouble()};
    return {name, TextOf(value)};
}

/// A monetisation event is also reported under the name of its first part.
void LogMonetisationDetail(const EventData& data) {
    // Without a first part there is no event name to report under, and the at() call below relies
    // on the key being there.
    if (!data.contains(AnalyticsManager::FirstParameterKey)) return;
    std::vector<EventParameter> parameters;
    const auto add = [&](const char* name, const char* key) {
        if (data.contains(key)) parameters.push_back({name, TextOf(data.at(key))});
    };
    add("Data", AnalyticsManager::SecondParameterKey);
    add("Currency", AnalyticsManager::CurrencyParameterKey);
    add("Value", AnalyticsManager::ValueParameterKey);
    Sdk().LogEvent(
        FirebaseAnalyticsController::ConvertName(TextOf(data.at(AnalyticsManager::FirstParameterKey))),
        parameters);
}

}  // namespace

// Works on decoded characters, so that a letter of several bytes is judged as one. "Level 1"
// becomes "Level_1", "3stars" becomes "x_3stars" and an empty name becomes "x". Different names
// can end up the same: "a b" and "a-b" both give "a_b".
std::string FirebaseAnalyticsController::ConvertName(const std::string& name) {
    namespace Utf8 = Engine::Utf8;
    std::u32string characters = Utf8::Decode(name);
    for (char32_t& character : characters) {
        if (!Utf8::IsLetter(character) && !Utf8::IsDigit(character)) character = '_';
    }
    // An empty name is treated like one that begins with an underscore, which also keeps front()
    // from being called on an empty string. A leading underscore needs just "x", since "_a" then
    // reads "x_a".
    const char32_t first = characters.empty() ? U'_' : characters.front();
    const char* prefix = Utf8::IsLetter(first) ? "" : first == '_' ? "x" : "x_";
    return prefix + Utf8::Encode(characters);
}

void FirebaseAnalyticsController::SetupController(Engine::Ref<AnalyticsManager> ownerManager, int) {
    // This must come before the registration, which may call back at once. Set afterwards, it
    // would overwrite the final state and leave the controller buffering for good.
    state = State::Buffering;
    ownerManager->GetFirebaseManager()->RegisterActivation(
        Engine::Bind(this, &FirebaseAnalyticsController::OnAvailabilityKnown));
}

void FirebaseAnalyticsController::OnAvailabilityKnown(bool available) {
    // The state is set before Enable runs because the replay goes through methods that check it.
    // Still Buffering, LogCustomEvent would append to the very list that Enable is walking.
    state = available && Sdk().HasDefaultApplication() ? State::Ready : State::Dropping;
    if (state == State::Ready) Enable();
    activateEventList = {};
    activateRevenueList = {};
}

// Collection and user properties are restored before the events, so the replayed events follow
// them. Events go before revenues, so the order between those two kinds is not kept. An empty text
// counts as never set.
void FirebaseAnalyticsController::Enable() {
    if (activated) Activate();
    if (!activateExperiment.empty()) SetExperiment(activateExperiment);
    if (!activatePlayerId.empty()) SetPlayerId(activatePlayerId);
    if (!activateSegment.empty()) SetSegment(activateSegment);
    for (const Event& event : activateEventList) LogCustomEvent(event.name, event.data);
    for (const RevenueData& revenue : activateRevenueList) LogAdvertRevenue(revenue);
}

void FirebaseAnalyticsController::SetPlayerId(const std::string& id) {
    if (state == State::Ready) {
        Sdk().SetUserId(id);
    } else {
        activatePlayerId = id;
    }
}

void FirebaseAnalyticsController::SetExperiment(const std::string& experiment) {
    if (state == State::Ready) {
        Sdk().SetUserProperty("experiment", experiment);
    } else {
        activateExperiment = experiment;
    }
}

void FirebaseAnalyticsController::SetSegment(const std::string& segment) {
    if (state == State::Ready) {
        Sdk().SetUserProperty("segment", segment);
    } else {
        activateSegment = segment;
    }
}

void FirebaseAnalyticsController::Activate() {
    // Remembered in every state, so that an activation that arrives before the SDK's answer is
    // carried out later by Enable.
    activated = true;
    if (state == State::Ready) Sdk().SetCollectionEnabled(true);
}

void FirebaseAnalyticsController::Deactivate() {
    activated = false;
    if (state == State::Ready) Sdk().SetCollectionEnabled(false);
}

void FirebaseAnalyticsController::LogAdvertRevenue(const RevenueData& revenueData) {
    // While buffering, the record is copied and the next line returns; while dropping, that line
    // returns with nothing kept.
    if (state == State::Buffering) activateRevenueList.push_back(revenueData);
    if (state != State::Ready) return;
    // The unit's name and the format look crossed, but this is how the reports expect them.
    const std::vector<EventParameter> parameters{
        {"ad_platform", revenueData.advertPlatform}, {"ad_source", revenueData.networkName},
        {"ad_unit_name", revenueData.type},          {"ad_format", revenueData.adUnitName},
        {"currency", revenueData.currency},          {"value", revenueData.revenue},
    };
    Sdk().LogEvent("ad_impression", parameters);
    Sdk().LogEvent("hx_ad_impression", parameters);
}

void FirebaseAnalyticsController::LogCustomEvent(const std::string& eventName, const EventData& eventData) {
    if (state == State::Buffering) activateEventList.push_back({eventName, eventData});
    if (state != State::Ready) return;
    // A monetisation event is sent twice: with a first part of "Gold Pack" it goes out as
    // "Gold_Pack" with the renamed details, then as "Monetisation" with all its parameters.
    if (eventName == AnalyticsManager::MonetisationEventName) LogMonetisationDetail(eventData);

    std::vector<EventParameter> parameters;
    for (const auto& [key, value] : eventData) parameters.push_back(ToParameter(ConvertName(key), value));
    Sdk().LogEvent(ConvertName(eventName), parameters);
}

}  // namespace Halvix
