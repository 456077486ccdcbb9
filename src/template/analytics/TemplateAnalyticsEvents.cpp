/*
 * Builds the named events for progress, purchases, experiments, links and idle games, and hands
 * them on as key and value data. The calls funnel into a few writers: LogDesignParts numbers the
 * parts of design events, while LogGameEvent carries monetisation, resource and debug events as
 * well as those with their own key. Most methods keep no state, but LogExperiment remembers short
 * plain values that LogStartMinigame later attaches, so experiments must be logged before a
 * minigame starts to appear in its event. Achievement counts go through the save game.
 */
#include <algorithm>

#include "engine/format/NumberFormat.h"
#include "engine/format/Utf8.h"
#include "engine/net/Url.h"
#include "services/referrer/ReferrerResult.h"
#include "template/analytics/TemplateAnalyticsManager.h"
#include "template/store/StoreProduct.h"

namespace Halvix::Template {

namespace {

// Counted in decoded characters, not bytes, so accented letters count once.
constexpr std::size_t LongestSafeExperimentValue = 10;
// Must stay in ascending order for the binary search in LogAchievementClaimed.
constexpr int AchievementMilestones[] = {1, 2, 5, 10, 15, 20, 50, 100, 200};

/// Amounts up to `limit` are counted in units of `size`.
struct Unit {
    std::int64_t limit, size;
    const char* name;
};

// Takes the first unit whose limit is not exceeded, so units must be listed with rising limits and
// end with INT64_MAX; otherwise the search could run off the end and the dereference would be
// invalid. The sign is set aside for the search and put back in front.
std::string BucketOf(double value, std::initializer_list<Unit> units) {
    const auto amount = Maths::Saturate<std::int64_t>(std::abs(value));
    const Unit& unit = *std::ranges::find_if(units, [=](const Unit& each) { return amount <= each.limit; });
    return (value < 0 ? "-" : "") + std::to_string(amount / unit.size) + unit.name;
}

std::string LimitValueLength(const std::string& value) {
    return std::string(Engine::Utf8::Substring(value, 0, 100));
}

// Level 0 is reported as "1".
std::string FromOne(int index) {
    return std::to_string(index + 1);
}

template <class State>
std::string StateName(State state) {
    if (!Engine::EnumerationOf<State>().Defines(static_cast<int>(state)))
        throw NotImplementedError(EnumName(state));
    return EnumName(state);
}

}  // namespace

// Limits are inclusive: 60 gives "60seconds", and 7200 passes the first two limits and becomes
// "2hours". Division drops the remainder, so 5400 seconds is "1hours" rather than one and a half.
std::string TemplateAnalyticsManager::GetDurationId(double seconds) {
    return BucketOf(seconds, {{60, 1, "seconds"},
                              {3600, 60, "minutes"},
                              {86400, 3600, "hours"},
                              {604800, 86400, "days"},
                              {INT64_MAX, 604800, "weeks"}});
}

// Bands follow the number of digits: 250 becomes "2h", 25000 becomes "25k" and -25000 becomes
// "-25k".
std::string TemplateAnalyticsManager::GetNumericId(double value) {
    return BucketOf(
        value,
        {{9, 1, ""}, {99, 10, "da"}, {999, 100, "h"}, {999'999, 1000, "k"}, {INT64_MAX, 1'000'000, "M"}});
}

void TemplateAnalyticsManager::LogDesignEvent(const Parts& parts) {
    LogDesignParts({}, parts);
}

void TemplateAnalyticsManager::LogDesignEvent(float value, const Parts& parts) {
    LogDesignParts({{ValueParameterKey, value}}, parts);
}

// Shared by both forms of LogDesignEvent; data arrives either empty or already holding the value.
void TemplateAnalyticsManager::LogDesignParts(EventData data, const Parts& parts) {
    for (int index = 0; const std::string& part : parts) {
        // The index moves on only for a part that is kept, so the keys have no gaps: "FS", "" and
        // "menu" become "0" = "FS" and "1" = "menu".
        if (!part.empty()) data[std::to_string(index++)] = part;
    }
    // Design and progression events pass false here, where LogGameEvent passes true.
    LogCustomEvent(DesignEventName, std::move(data), false);
}

void TemplateAnalyticsManager::LogGameEvent(const std::string& eventKey, EventData data) {
    LogCustomEvent(eventKey, std::move(data), true);
}

void TemplateAnalyticsManager::LogMonetisationEvent(const std::string& name) {
    LogGameEvent(MonetisationEventName, {{FirstParameterKey, name}});
}

void TemplateAnalyticsManager::LogMonetisationEvent(const std::string& name, const std::string& value) {
    LogGameEvent(MonetisationEventName, {{FirstParameterKey, name}, {SecondParameterKey, value}});
}

// With three arguments the last one is the currency. The form below has four, and there the third
// is a second name part.
void TemplateAnalyticsManager::LogMonetisationEvent(float value, const std::string& name,
                                                    const std::string& currency) {
    LogGameEvent(MonetisationEventName,
                 {{ValueParameterKey, value}, {FirstParameterKey, name}, {CurrencyParameterKey, currency}});
}

void TemplateAnalyticsManager::LogMonetisationEvent(float value, const std::string& name,
                                                    const std::string& eventValue,
                                                    const std::string& currency) {
    LogGameEvent(MonetisationEventName, {{ValueParameterKey, value},
                                         {FirstParameterKey, name},
                                         {SecondParameterKey, eventValue},
                                         {CurrencyParameterKey, currency}});
}

void TemplateAnalyticsManager::LogResourceEvent(Flow flow, const std::string& itemType,
                                                const std::string& itemId, float amount,
                                                const std::string& currency) {
    LogGameEvent(ResourceEventName, {{FlowTypeParameterKey, EnumName(flow)},
                                     {ItemTypeParameterKey, itemType},
                                     {ItemIdParameterKey, itemId},
                                     {AmountParameterKey, amount},
                                     {CurrencyParameterKey, currency}});
}

void TemplateAnalyticsManager::LogDebugEvent(const std::string& message) {
    LogGameEvent(DebugEventName, {{ValueParameterKey, message}});
}

void TemplateAnalyticsManager::LogTransaction(const IapManager::Receipt& receipt) {
    // Named in full because the overload in this class hides the inherited method. It unpacks the
    // receipt into the arguments that one takes.
    AnalyticsManager::LogTransaction(receipt.product, receipt.payload, receipt.restoring);
}

void TemplateAnalyticsManager::LogProgressionStartGame(int level) {
    LogCustomEvent(ProgressionEventName,
                   {{StatusParameterKey, "Start"},
                    {FirstParameterKey, "game"},
                    {LevelParameterKey, Engine::FormatNumber(level, "D4")}},
                   false);
}

void TemplateAnalyticsManager::LogProgressionStopGame(bool completed, int level, int score,
                                                      const std::string& levelName) {
    EventData data{{StatusParameterKey, completed ? "Complete" : "Fail"},
                   {FirstParameterKey, "game"},
                   {LevelParameterKey, Engine::FormatNumber(level, "D4")}};
    // Left out when empty, so that the event has no blank second part.
    if (!levelName.empty()) data[SecondParameterKey] = levelName;
    data[ScoreParameterKey] = score;
    LogCustomEvent(ProgressionEventName, std::move(data), false);
}

// Each value is logged, but only one of at most 10 letters and digits is also kept for later
// events. "variantB" is kept, while "group_b" is only logged because of the underscore. An empty
// value passes both tests and is kept.
void TemplateAnalyticsManager::LogExperiment(const std::string& name, const std::string& value) {
    const std::u32string characters = Engine::Utf8::Decode(value);
    const auto plain = [](char32_t character) {
        return Engine::Utf8::IsLetter(character) || Engine::Utf8::IsDigit(character);
    };
    // A later plain value for the same experiment replaces the earlier one.
    if (characters.size() <= LongestSafeExperimentValue && std::ranges::all_of(characters, plain))
        safeExperimentMap[name] = value;
    LogGameEvent(name + "_" + value);
}

// Unlike LogExperiment, this remembers nothing, so the value does not show up in Start_MiniGame.
void TemplateAnalyticsManager::LogExperimentLegacy(const std::string& name, const std::string& value) {
    LogGameEvent(name + "_Experiment_" + value);
}

void TemplateAnalyticsManager::LogStartMinigame(float timeInMenu, const std::string& environment) {
    EventData data{{"Time_In_Menu", timeInMenu}};
    if (!environment.empty()) data["Env_Level"] = environment;
    // Written last, so an experiment that shares a name with one of the fields above replaces that
    // field.
    for (const auto& [name, value] : safeExperimentMap) data[name] = value;
    LogGameEvent("Start_MiniGame", std::move(data));
}

void TemplateAnalyticsManager::LogAchievementClaimed() {
    // The stored count goes up on each claim, whether or not it lands on a milestone. The fifth
    // claim logs "achievement_x5".
    const int count = Count("Analytics_Achievement_Count");
    if (std::ranges::binary_search(AchievementMilestones, count))
        LogMonetisationEvent("achievement_x" + std::to_string(count));
}

void TemplateAnalyticsManager::LogInstallReferrer(const ReferrerResult& result) {
    // A missing referrer address is sent as empty text, so the field is present either way. Free
    // text is shortened to 100 here and below, whereas the decoded fields go in whole.
    EventData data{{"URL", LimitValueLength(result.referrerUrl.value_or(""))},
                   {"ClickTime", result.referrerClickTime},
                   {"InstallTime", result.appInstallTime},
                   {"InstantExperienceLaunched", result.instantExperienceLaunched}};
    if (result.parameterMap) {
        for (const auto& [name, value] : *result.parameterMap)
            data.try_emplace(name, LimitValueLength(value));
    }
    if (result.facebook && result.facebook->source) {
        data["FB_data"] = LimitValueLength(result.facebook->source->data);
        data["FB_nonce"] = LimitValueLength(result.facebook->source->nonce);
    }
    // Tested apart from the source above, because either can be present without the other.
    if (result.facebook && result.facebook->decoded) {
        const FacebookData::DecodedData& decoded = *result.facebook->decoded;
        data["FB_AdId"] = decoded.adId;
        data["FB_AdObjectiveName"] = decoded.adObjectiveName;
        data["FB_AdGroupId"] = decoded.adGroupId;
        data["FB_AdGroupName"] = decoded.adGroupName;
        data["FB_CampaignId"] = decoded.campaignId;
        data["FB_CampaignName"] = decoded.campaignName;
        data["FB_CampaignGroupId"] = decoded.campaignGroupId;
        data["FB_CampaignGroupName"] = decoded.campaignGroupName;
        data["FB_AccountId"] = decoded.accountId;
    }
    LogGameEvent("InstallReferrer", std::move(data));
}

// Reports the link twice, as a game event with named fields and as a design event with numbered
// parts. OnActivate binds this method as the initialiser's deep link action.
void TemplateAnalyticsManager::LogDeepLink(const Engine::Url& uri, bool first) {
    LogGameEvent("Deep_Link", {{"URL", uri.Text()}, {"First", first}});
    LogDesignEvent({"DeepLink", uri.Text(), TextOf(first)});
}

void TemplateAnalyticsManager::LogBonusOffered(const std::string& description) {
    LogGameEvent("Bonus_Offered", {{"Bonus_Description", description}});
}

void TemplateAnalyticsManager::LogBonusAccepted(const std::string& description) {
    LogGameEvent("Bonus_Accepted", {{"Bonus_Description", description}});
}

// The state becomes part of the key and is checked by StateName; the reason is only a field and is
// not checked.
void TemplateAnalyticsManager::LogContinue(ContinueState state, ContinueReason reason) {
    LogGameEvent("Continue_" + StateName(state), {{"Continue_Reason", EnumName(reason)}});
}

void TemplateAnalyticsManager::LogPromotion(PromotionState state, const std::string& name,
                                            const std::string& assetId) {
    LogGameEvent("Promotion_" + StateName(state), {{"Promotion_Game", name}, {"Asset_Id", assetId}});
}

void TemplateAnalyticsManager::LogPaused(std::optional<float> timeInMenu) {
    EventData data;
    // An unknown time is left out rather than sent as 0, which would look like a real measurement.
    if (timeInMenu) data["Time_In_Menu"] = *timeInMenu;
    LogGameEvent("Game_Background", std::move(data));
}

void TemplateAnalyticsManager::LogStreaksPage(int promotionCount, int gameCount, int streakDays) {
    LogGameEvent("Streaks_Page",
                 {{"Promo_Games", promotionCount}, {"Played_Games", gameCount}, {"Streak_Days", streakDays}});
}

void TemplateAnalyticsManager::LogPurchase(const StoreProduct& product, int currencyRemaining,
                                           const OrderedMap<ProductClass, int>& remaining) {
    EventData data{{"Product", product.Id()},
                   {"Product_Class", EnumName(product.Class())},
                   {"Coins", currencyRemaining}};
    // Adds one field for each class in the map, so a class missing from it has no field rather
    // than a zero.
    for (const auto& [productClass, count] : remaining)
        data[EnumName(productClass) + "_Products_Left"] = count;
    LogGameEvent("Purchase", std::move(data));
}

void TemplateAnalyticsManager::LogStoreOpened(ProductClass productClass) {
    LogGameEvent("Store_Opened", {{"Product_Class", EnumName(productClass)}});
}

void TemplateAnalyticsManager::LogOpportunityOffer(const std::string& placement) {
    LogGameEvent("OpportunityOffered", {{"Placement", placement}});
}

// Uses the same Placement field as the offer, so offers and acceptances can be compared by
// placement.
void TemplateAnalyticsManager::LogOpportunityAccepted(const std::string& placement, int time) {
    LogGameEvent("OpportunityAccepted", {{"Placement", placement}, {"TimeTaken", time}});
}

void TemplateAnalyticsManager::LogIdleUpgrade(const std::string& type, const std::string& upgradeName,
                                              int level, double cost) {
    // The cost travels as the event's value and is narrowed to float, so very large costs lose
    // their exact digits.
    LogDesignEvent(static_cast<float>(cost), {type, upgradeName, FromOne(level)});
}

// One level up makes three design events, told apart by their first part, because each event has
// room for a single value.
void TemplateAnalyticsManager::LogIdleLevelUp(int level, double reward, double softCurrency,
                                              double hardCurrency) {
    LogDesignEvent(static_cast<float>(reward), {"LevelUp", FromOne(level)});
    LogDesignEvent(static_cast<float>(softCurrency), {"LevelUpSoft", FromOne(level)});
    LogDesignEvent(static_cast<float>(hardCurrency), {"LevelUpHard", FromOne(level)});
}

void TemplateAnalyticsManager::LogIdleWorldAvailable(int world) {
    LogDesignEvent({"World", FromOne(world)});
}

void TemplateAnalyticsManager::LogIdleSelectWorld(int world) {
    LogDesignEvent({"SelectWorld", FromOne(world)});
}

}  // namespace Halvix::Template
