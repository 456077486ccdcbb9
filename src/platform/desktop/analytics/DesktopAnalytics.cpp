/*
 * Turns calls to the back end, the crash reporter, the gameplay analytics and the attribution into
 * journal entries. A logging method builds a JSON object and passes it to its class's writer,
 * which adds the user's properties and hands it to the journal under the service's name. The
 * properties stay in the writer, so they go with the events logged after they were set, not with
 * earlier ones. The dependency check is answered through the replies queue instead, and so in a
 * later frame.
 */
#include "platform/desktop/analytics/DesktopAnalytics.h"

#include <nlohmann/json.hpp>

#include "platform/desktop/analytics/DesktopRemoteConfiguration.h"

namespace Platform {
namespace {

using Json = nlohmann::ordered_json;

Json ToJson(const std::vector<EventParameter>& parameters) {
    // Starting from an object makes an empty list come out as {} and not as null.
    Json object = Json::object();
    for (const EventParameter& parameter : parameters) {
        // The visit stores the value that the variant holds, so a number stays a number in the
        // JSON. When two parameters share a name, the later value replaces the earlier one.
        std::visit([&](const auto& value) { object[parameter.name] = value; }, parameter.value);
    }
    return object;
}

// Uses the member's value as an index, so the names must be listed in the enumeration's order,
// from zero. With "Undefined", "Source", "Sink", 2 gives "Sink" and 3 gives "Undefined". A
// negative value becomes a huge index and also gives "Undefined".
template <class Enumeration>
const char* NameOf(Enumeration member, std::initializer_list<const char*> names) {
    const auto index = static_cast<std::size_t>(member);
    return index < names.size() ? names.begin()[index] : "Undefined";
}

}  // namespace

void JournalWriter::Write(const std::string& event, Json data) const {
    // An event that comes while collecting is off is dropped, not kept for later.
    if (!collecting) return;
    // The data is taken by value so that this can add to it. An entry that the event itself named
    // "user" is replaced, and without properties the key is left out.
    if (!user.empty()) data["user"] = user;
    journal.Write(service, event, data);
}

void DesktopBackEnd::CheckAndFixDependencies(std::function<void(DependencyStatus)> onChecked) {
    replies.Send([this, onChecked = std::move(onChecked)] {
        // Whether it fails is read when the reply is delivered, so a change to failing made after
        // the request still counts.
        onChecked(replies.failing ? DependencyStatus::Unavailable : DependencyStatus::Available);
    });
}

void DesktopBackEnd::SetUserProperty(const std::string& name, const std::string& value) {
    // Setting a name again replaces its value; lines already in the journal keep the old one.
    writer.user[name] = value;
}

void DesktopBackEnd::LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) {
    writer.Write(name, ToJson(parameters));
}

void DesktopCrashReporter::Log(const std::string& line) {
    writer.Write("log", {{"line", line}});
}

void DesktopGameplayAnalytics::Initialise() {
    // Nothing is written to the journal here; the game's start of its analytics is what sets off
    // the fetch.
    configuration.Fetch();
}

void DesktopGameplayAnalytics::SetCustomDimension(int dimension, const std::string& value) {
    // Dimension 1 set to "knight" puts "dimension1": "knight" under "user" in later events.
    writer.user["dimension" + std::to_string(dimension)] = value;
}

void DesktopGameplayAnalytics::LogProgression(ProgressionStatus status, const std::vector<std::string>& parts,
                                              std::optional<int> score) {
    Json data{{"status", NameOf(status, {"Undefined", "Start", "Complete", "Fail"})}, {"parts", parts}};
    // Without a score the key is left out, which keeps "no score" apart from a score of 0.
    if (score) data["score"] = *score;
    writer.Write("progression", std::move(data));
}

void DesktopGameplayAnalytics::LogResource(ResourceFlow flow, const std::string& currency, float amount,
                                           const std::string& itemType, const std::string& itemId) {
    // The flow's name tells a gain from a spending; the amount is written just as it was given.
    writer.Write("resource", {{"flow", NameOf(flow, {"Undefined", "Source", "Sink"})},
                              {"currency", currency},
                              {"amount", amount},
                              {"itemType", itemType},
                              {"itemId", itemId}});
}

void DesktopGameplayAnalytics::LogDesign(const std::string& id, std::optional<float> value) {
    Json data{{"id", id}};
    // As with the score, a missing value leaves no key, while 0 is written.
    if (value) data["value"] = *value;
    writer.Write("design", std::move(data));
}

void DesktopGameplayAnalytics::LogError(Severity severity, const std::string& message) {
    // This list has no "Undefined" of its own, but a severity past "Critical" is still written as
    // that.
    writer.Write("error", {{"severity", NameOf(severity, {"Debug", "Info", "Warning", "Error", "Critical"})},
                           {"message", message}});
}

void DesktopGameplayAnalytics::LogAdvert(AdvertAction action, AdvertKind kind, const std::string& sdkName,
                                         const std::string& placement) {
    writer.Write(
        "advert",
        {{"action", NameOf(action, {"Undefined", "Show", "FailedShow", "Clicked", "RewardReceived"})},
         {"kind", NameOf(kind, {"Undefined", "Banner", "Interstitial", "RewardedVideo", "OfferWall"})},
         {"sdk", sdkName},
         {"placement", placement}});
}

// Of the signature, only whether there is one is recorded, under "signed".
void DesktopGameplayAnalytics::LogBusiness(const BusinessEvent& event) {
    // The receipt is the player's proof of purchase, so it stays out of the journal.
    writer.Write("business", {{"currency", event.currency},
                              {"amount", event.amount},
                              {"itemType", event.itemType},
                              {"itemId", event.itemId},
                              {"cartType", event.cartType},
                              {"signed", event.signature.has_value()}});
}

void DesktopAttribution::LogEvent(const std::string& name, const std::vector<EventParameter>& attributes) {
    // The attributes become the event's data directly, with no level between, so their names stand
    // beside the "user" entry.
    writer.Write(name, ToJson(attributes));
}

void DesktopAttribution::LogAdvertRevenue(const AttributedAdvertRevenue& revenue) {
    writer.Write("advertRevenue", {{"advertPlatform", revenue.advertPlatform},
                                   {"currency", revenue.currency},
                                   {"revenue", revenue.revenue},
                                   {"adGroupId", revenue.adGroupId},
                                   {"adGroupName", revenue.adGroupName},
                                   {"adGroupType", revenue.adGroupType},
                                   {"placementName", revenue.placementName},
                                   {"adType", revenue.adType},
                                   {"adUnitId", revenue.adUnitId},
                                   {"adUnitName", revenue.adUnitName},
                                   {"impressionId", revenue.impressionId},
                                   {"networkName", revenue.networkName},
                                   {"placementId", revenue.placementId},
                                   {"precision", revenue.precision}});
}

void DesktopAttribution::LogPurchase(const Product& product, bool restored) {
    // The price is text from ToString, so a reader of the journal has to parse it, unlike the
    // amount in LogResource, which is a JSON number. "restored" tells a restored purchase from a
    // new one.
    writer.Write("purchase", {{"product", product.definition.id},
                              {"price", product.metadata.price.ToString()},
                              {"currency", product.metadata.currencyCode},
                              {"restored", restored}});
}

}  // namespace Platform
