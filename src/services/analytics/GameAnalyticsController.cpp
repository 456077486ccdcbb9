/*
 * Maps the manager's records onto the gameplay analytics SDK's typed calls. LogCustomEvent picks a
 * helper by event name, and the helper reads the values it needs by key. The Read functions treat
 * a value of the wrong kind as absent, and each helper decides whether that shortens the report or
 * cancels it. Activation just switches the SDK's event submission; the log methods here do not
 * check it.
 */
#include "services/analytics/GameAnalyticsController.h"

#include <optional>

#include "data/json/JsonHelper.h"
#include "engine/format/Strings.h"
#include "engine/object/Runtime.h"
#include "platform/analytics/GameplayAnalytics.h"
#include "services/analytics/AnalyticsManager.h"

namespace Halvix {
namespace {

using Platform::GameplayAnalytics;
using Keys = AnalyticsManager;

GameplayAnalytics& Sdk() {
    return Engine::Service<GameplayAnalytics>();
}

/// Only a value of exactly this kind.
template <class T>
std::optional<T> Read(const EventData& data, const std::string& key) {
    // No conversion takes place: an int32 of 10 read as a float gives nothing, exactly as if the
    // key were absent. Producers must therefore store the kind that the reader asks for.
    const T* value = data.contains(key) ? std::get_if<T>(&data.at(key)) : nullptr;
    return value ? std::optional(*value) : std::nullopt;
}

/// A number is not a text, and neither is a flag.
std::optional<std::string> ReadText(const EventData& data, const std::string& key) {
    return Read<std::string>(data, key);
}

/// A part of an identifier: a number is skipped, and any other value that is not a text joins as an empty
/// part.
std::optional<std::string> ReadPart(const EventData& data, const std::string& key) {
    if (Read<bool>(data, key).has_value()) return "";
    return ReadText(data, key);
}

// Finds the enumeration member whose name equals the text exactly. An absent text equals no name,
// so it falls through to the same empty result as an unknown one.
template <class Enumeration>
std::optional<Enumeration> ReadMember(const EventData& data, const std::string& key) {
    const std::optional<std::string> text = ReadText(data, key);
    for (const Enumeration member : Engine::EnumValues<Enumeration>()) {
        if (text == Engine::EnumName(member)) return member;
    }
    return std::nullopt;
}

// The parts form a hierarchy, so reading stops at the first gap: with a first and a third part but
// no second, just the first is sent. No first part means no report. An absent or unknown status is
// sent as Undefined, and a score that is not an int32 is left out.
void LogProgression(const EventData& data) {
    std::vector<std::string> parts;
    for (const char* key : {Keys::FirstParameterKey, Keys::SecondParameterKey, Keys::ThirdParameterKey}) {
        const std::optional<std::string> part = ReadText(data, key);
        if (!part) break;
        parts.push_back(*part);
    }
    if (parts.empty()) return;
    using Status = GameplayAnalytics::ProgressionStatus;
    Sdk().LogProgression(ReadMember<Status>(data, Keys::StatusParameterKey).value_or(Status::Undefined),
                         parts, Read<std::int32_t>(data, Keys::ScoreParameterKey));
}

void LogResource(const EventData& data) {
    const auto flow = ReadMember<GameplayAnalytics::ResourceFlow>(data, Keys::FlowTypeParameterKey);
    const auto currency = ReadText(data, Keys::CurrencyParameterKey);
    const auto amount = Read<float>(data, Keys::AmountParameterKey);
    const auto itemType = ReadText(data, Keys::ItemTypeParameterKey);
    const auto itemId = ReadText(data, Keys::ItemIdParameterKey);
    // All five values are needed, each of its exact kind. An amount stored as an integer instead
    // of a float drops the whole record.
    if (flow && currency && amount && itemType && itemId) {
        Sdk().LogResource(*flow, *currency, *amount, *itemType, *itemId);
    }
}

// Joins the parts into one identifier. A missing value, or one that is not a float, does not stop
// the event, which then goes out without a value.
void LogParts(const std::vector<std::string>& parts, const EventData& data) {
    if (parts.empty()) return;
    Sdk().LogDesign(Engine::Strings::Join(":", parts), Read<float>(data, Keys::ValueParameterKey));
}

void LogDesign(const EventData& data) {
    std::vector<std::string> parts;
    // The keys are "0", "1" and so on, and the first missing number ends the loop: with 0, 1 and 3
    // present, 3 is not read. A value that gives no part is passed over without ending it, so
    // "Shop", 7, "Open" joins as "Shop:Open", while "Shop", true, "Open" joins as "Shop::Open".
    for (int index = 0; data.contains(std::to_string(index)); ++index) {
        if (const auto part = ReadPart(data, std::to_string(index))) parts.push_back(*part);
    }
    LogParts(parts, data);
}

// The list begins with the event's own name, so LogParts has something to send even when the data
// is empty. A missing key is skipped, unlike in LogProgression: "Pack" and "EUR" without a second
// part give "Monetisation:Pack:EUR".
void LogMonetisation(const EventData& data) {
    std::vector<std::string> parts{Keys::MonetisationEventName};
    for (const char* key : {Keys::FirstParameterKey, Keys::SecondParameterKey, Keys::CurrencyParameterKey}) {
        if (const auto part = ReadPart(data, key)) parts.push_back(*part);
    }
    LogParts(parts, data);
}

void LogDebug(const EventData& data) {
    if (!data.contains(Keys::ValueParameterKey)) return;
    Sdk().LogError(GameplayAnalytics::Severity::Debug, TextOf(data.at(Keys::ValueParameterKey)));
}

GameplayAnalytics::AdvertAction ActionOf(AdvertMode mode) {
    using enum GameplayAnalytics::AdvertAction;
    switch (mode) {
        case AdvertMode::Shown: return Show;
        case AdvertMode::Failure: return FailedShow;
        case AdvertMode::Clicked: return Clicked;
        case AdvertMode::Reward: return RewardReceived;
    }
    // Reached just for a value outside the enumeration, since each member returns above. KindOf
    // ends the same way.
    return Undefined;
}

GameplayAnalytics::AdvertKind KindOf(AdvertType type) {
    using enum GameplayAnalytics::AdvertKind;
    switch (type) {
        case AdvertType::Banner: return Banner;
        case AdvertType::Interstitial: return Interstitial;
        case AdvertType::VideoReward: return RewardedVideo;
        case AdvertType::OfferWall: return OfferWall;
    }
    return Undefined;
}

// Reads the receipt as a flat JSON object of texts and takes its "signature" entry. An empty
// receipt is answered before parsing, and with no signature the purchase is still reported.
std::optional<std::string> SignatureOf(const std::string& receipt) {
    if (receipt.empty()) return std::nullopt;
    try {
        using Texts = Engine::OrderedMap<std::string, std::string>;
        return JsonHelper::DeserialiseObject<Texts>(receipt).at("signature");
    } catch (const std::exception&) {
        // The goods are granted after this report, so a bad receipt must not end it.
        return std::nullopt;
    }
}

}  // namespace

void GameAnalyticsController::SetPlayerId(const std::string& id) {
    Sdk().SetCustomUserId(id);
}

void GameAnalyticsController::SetExperiment(const std::string& experiment) {
    // The experiment has slot 1 and the segment slot 2, so neither setter overwrites the other.
    Sdk().SetCustomDimension(1, experiment);
}

void GameAnalyticsController::SetSegment(const std::string& segment) {
    Sdk().SetCustomDimension(2, segment);
}

void GameAnalyticsController::Activate() {
    // The exchange reads the old flag and sets the new one in a single step, so repeated calls do
    // not reach the SDK again. For the same reason, a Deactivate before the first Activate sends
    // nothing.
    if (!std::exchange(activated, true)) Sdk().SetEventSubmissionEnabled(true);
}

void GameAnalyticsController::Deactivate() {
    if (std::exchange(activated, false)) Sdk().SetEventSubmissionEnabled(false);
}

void GameAnalyticsController::LogAdvert(AdvertType type, AdvertMode mode, const std::string& provider,
                                        const std::string& placement) {
    Sdk().LogAdvert(ActionOf(mode), KindOf(type), provider, placement);
}

void GameAnalyticsController::LogCustomEvent(const std::string& eventName, const EventData& eventData) {
    // The five names differ, so at most one of these helpers runs, and an event with another name
    // passes through without effect.
    if (eventName == Keys::ProgressionEventName) LogProgression(eventData);
    if (eventName == Keys::ResourceEventName) LogResource(eventData);
    if (eventName == Keys::DesignEventName) LogDesign(eventData);
    if (eventName == Keys::DebugEventName) LogDebug(eventData);
    if (eventName == Keys::MonetisationEventName) LogMonetisation(eventData);
}

// Each purchase gives two reports: a business event with price and receipt, then a design event
// named by the product id alone, without a value.
void GameAnalyticsController::LogTransaction(const Platform::Product& product, const std::string&, bool) {
    Sdk().LogBusiness({.currency = product.metadata.currencyCode,
                       .amount = product.metadata.price.MinorUnits(),
                       .itemType = "default",
                       .itemId = product.definition.id,
                       .cartType = "default",
                       .receipt = product.receipt,
                       .signature = SignatureOf(product.receipt)});
    Sdk().LogDesign(product.definition.id, std::nullopt);
}

}  // namespace Halvix
