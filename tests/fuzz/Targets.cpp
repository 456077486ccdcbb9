/*
 * Pushes one text at a time through the game's readers of outside data and throws when the game
 * mishandles it. A refusal of the reader's own kind, JsonError or ContentError, is caught and
 * counts as correct, while a claim broken in Require or another exception goes to the caller. Most
 * of the readers work on the running game, which they reach through Service, so a booted Host has
 * to exist first. The table at the end gives each reader the name by which the fuzzer and the case
 * tests choose it.
 */
#include "fuzz/Targets.h"

#include <fstream>

#include "data/json/JsonHelper.h"
#include "data/save/SaveGameManager.h"
#include "data/sheets/Sheet.h"
#include "engine/content/Resources.h"
#include "engine/format/CurrentCulture.h"
#include "engine/format/NumberParse.h"
#include "engine/object/Runtime.h"
#include "engine/scene/Scenes.h"
#include "engine/text/TextGenerator.h"
#include "platform/desktop/Desktop.h"
#include "services/adverts/VideoRewardHistory.h"
#include "services/referrer/ReferrerResult.h"
#include "services/rest/RestClient.h"
#include "template/analytics/TemplateAnalyticsManager.h"
#include "template/save/SavedGame.h"
#include "template/server/HalvixIoManager.h"
#include "template/startup/BaseTemplateInitialiser.h"

namespace Fuzz {
namespace {

using namespace Halvix;
using namespace Halvix::Template;
using Engine::Service;

// Its callers stand outside the try blocks here, so a broken claim is not mistaken for a refusal.
void Require(bool holds, const char* claim) {
    if (!holds) throw std::logic_error(std::string("It is not true that ") + claim);
}

// The result is dereferenced at once, so the scene that holds the component has to be loaded.
BaseTemplateInitialiser& Initialiser() {
    return *Service<Engine::Scenes>().FindComponent<BaseTemplateInitialiser>();
}

// Gives nullopt for a JsonError only; another exception passes through and counts as a fault.
template <class T>
std::optional<T> TryJson(const std::string& text) {
    try {
        return JsonHelper::DeserialiseObject<T>(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

void ReadStoredValue(const std::string& text) {
    constexpr const char* key = VideoRewardHistory::TrackingWindowListKey;
    SaveGameManager& save = *Initialiser().GetSaveGameManager();
    // Stored under the video history's own key, so that the history built below meets the same
    // text as its saved list.
    save.SetString(key, text);
    save.GetLong(key);
    save.GetVersionNumber(key).ToString();
    Engine::ParseDouble(text, Engine::CurrentCulture());
    New<SavedGame>(text, std::string("name"))->Contents();

    constexpr int hour = 486'111;
    // Read before the history is given the save, since both use this key and the number has to
    // come from the text.
    const double amount = save.GetDouble(key);
    VideoRewardHistory history(save);
    history.CountByDay(hour);
    history.Add(hour, save);
    Require(history.CountBetween(0, hour) > 0, "a video that was just watched counts");

    // Checked before the round trip, because a NaN is unequal even to itself and would break the
    // next claim instead.
    Require(std::isfinite(amount), "a stored amount is finite");
    save.SetDouble(key, amount);
    Require(save.GetDouble(key) == amount, "an amount is read as it was stored");
}

// The typed reads only have to end in a value or a JsonError. A text that parses as a JsonValue
// must also parse again after being written out, though the two values are not compared.
void ReadJson(const std::string& text) {
    TryJson<CrossPromotionMetrics>(text);
    TryJson<Engine::OrderedMap<int, std::vector<float>>>(text);
    TryJson<Ref<Engine::Object>>(text);
    if (const auto value = TryJson<JsonValue>(text)) {
        Require(TryJson<JsonValue>(JsonHelper::SerialiseObject(*value)).has_value(),
                "what is written is JSON");
    }
}

// Makes no claim of its own: a fault shows as an exception here or in the frame that Host::Feed
// runs next.
void ReadDeepLink(const std::string& text) {
    Service<Platform::Desktop>().launchLinks.Follow(text);
}

/// The game swallows a referrer's errors, so this takes the same steps where they can be seen.
void ReadReferrer(const std::string& text) {
    // A text that is not JSON still goes on, as the raw URL of an empty result, so plain referrer
    // strings reach Decode too.
    ReferrerResult result = TryJson<ReferrerResult>(text).value_or(ReferrerResult());
    if (!result.referrerUrl) result.referrerUrl = text;
    result.Decode();
    if (result.facebook) result.facebook->Decode(std::string(64, 'a'));
    result.ToString();
    Initialiser().GetAnalyticsManager()->LogInstallReferrer(result);
}

void ReadRemoteConfiguration(const std::string& text) {
    auto& configuration = Service<Platform::Desktop>().remoteConfiguration;
    // The temporary stream closes at the end of this statement, so the whole text is in the file
    // before Fetch runs.
    std::ofstream(configuration.Path(), std::ios::binary) << text;
    configuration.Fetch();
}

/// The first line is the content type.
void ReadServerAnswer(const std::string& text) {
    // "text/plain\n[]" gives the type "text/plain" and the body "[]". Without a line break lineEnd
    // is npos, and npos + 1 wraps to 0, so the whole text serves as both type and body.
    const std::size_t lineEnd = text.find('\n');
    const auto client = Initialiser().GetManager<RestManager>()->CreateClient("http://localhost");
    const RestResponse<std::vector<Ref<CrossPromotionVideo>>> answer(
        RestResponse<>(client->CreateRequest(RestRequestMethod::Get),
                       {.outcome = Engine::HttpOutcome::Completed,
                        .statusCode = 200,
                        .headers = {{"Content-Type", text.substr(0, lineEnd)}},
                        .body = text.substr(lineEnd + 1)}));
    client->Release();
    if (answer.Status() != RestResponseStatus::Completed) return;
    // Writes the parsed list out and reads it again; only the number of videos is compared.
    const auto stored =
        TryJson<std::vector<Ref<CrossPromotionVideo>>>(JsonHelper::SerialiseObject(answer.Data()));
    Require(stored && stored->size() == answer.Data().size(), "a list of videos survives being stored");
}

void ReadRichText(const std::string& text) {
    Engine::TextGenerator generator;
    // The second pass switches on upper case, truncation and best fit together, so both ways
    // through the layout see the same text.
    for (const bool bestFit : {false, true}) {
        generator.Generate(
            text, {.style = bestFit ? Engine::RichTextStyle::UpperCase : Engine::RichTextStyle::Normal,
                   .tags = true,
                   .extents = {120, 60},
                   .truncate = bestFit,
                   .bestFit = bestFit,
                   .minimumSize = 10,
                   .maximumSize = 14});
        generator.VisibleCharacterCount();
        for (const auto& place : generator.Places()) {
            Require(std::isfinite(place.pen.x) && std::isfinite(place.pen.y), "every character has a place");
        }
    }
}

void ReadContentFile(const std::string& text) {
    try {
        // Built only for what its constructor may throw.
        Sheet("fuzzed.csv", text);
    } catch (const Engine::ContentError&) {
    }
    const std::string path = text.starts_with("objects:") ? "scenes/fuzzed.yaml" : "fuzzed.yaml";
    // The file goes into a bundle made for this call, not into the game's own resources, so the
    // next text does not find it there.
    Engine::Resources bundle(&Service<Engine::Resources>());
    bundle.AddFile(path, text);
    try {
        bundle.Check(path);
    } catch (const Engine::ContentError&) {
    }
    bundle.UnloadAll();
}

constexpr Target targets[] = {
    {"stored_value", ReadStoredValue},
    {"json", ReadJson},
    {"deep_link", ReadDeepLink},
    {"referrer", ReadReferrer},
    {"remote_configuration", ReadRemoteConfiguration},
    {"server_answer", ReadServerAnswer},
    {"rich_text", ReadRichText},
    {"content_file", ReadContentFile},
};

}  // namespace

// The array has static storage, so a caller may keep a pointer to an element, as the fuzzer's main
// does.
std::span<const Target> Targets() {
    return targets;
}

}  // namespace Fuzz
