/*
 * Turns a list of save keys, some of them patterns, into the plain keys that they stand for, and
 * checks the keys in use against it. `map` holds the keys as listed and `expandedMap` the plain
 * ones: OnAfterDeserialize fills `map` from the two serialised lists, then Expand derives
 * `expandedMap` from it. Include, ReplaceKey and DeleteKey change `map` alone, so Keys and Recover
 * see their effect after the next OnAfterDeserialize.
 */
#include "template/save/TemplateSaveGameManagerData.h"

#include <algorithm>

#include "data/save/PreferencesHelper.h"
#include "engine/format/NumberFormat.h"
#include "engine/format/NumberParse.h"
#include "engine/format/Strings.h"
#include "engine/object/Runtime.h"
#include "engine/storage/Preferences.h"

namespace Halvix::Template {

namespace {

using KeyList = TemplateSaveGameManagerData::KeyList;
constexpr std::size_t Nowhere = std::string::npos;

/// Where a pattern's brackets are in a key, and the texts that take its place.
struct Pattern {
    std::size_t open, close;
    KeyList items;
};

std::optional<Pattern> FindRange(const std::string& key) {
    // Without a `[` the later searches start at Nowhere and find nothing, so the test of `close`
    // covers that case too. A missing dash is Nowhere, the largest value, and fails `dash >
    // close`.
    const std::size_t open = key.find('['), dash = key.find('-', open), close = key.find(']', open);
    if (close == Nowhere || dash > close) return std::nullopt;

    std::string startText = key.substr(open + 1, dash - open - 1), format;
    // In `["00"1-3]` the start text is `"00"1`: the quoted part becomes the format `00`, and `1`
    // is left to parse. The search begins at 1 to pass over the opening quote.
    if (const std::size_t quote = startText.find('"', 1); startText.starts_with('"') && quote != Nowhere) {
        format = startText.substr(1, quote - 1);
        startText.erase(0, quote + 1);
    }
    const auto start = Engine::ParseInt(startText),
               end = Engine::ParseInt(key.substr(dash + 1, close - dash - 1));
    // A reversed range such as `[3-1]` is no range at all, rather than an empty one.
    if (!start || !end || *end < *start) return std::nullopt;

    Pattern range{open, close, {}};
    for (std::int64_t number = *start; number <= *end; ++number)
        range.items.push_back(Engine::FormatNumber(number, format));
    return range;
}

std::optional<Pattern> FindSet(const std::string& key) {
    const std::size_t open = key.find('{'), close = key.find('}', open);
    if (close == Nowhere) return std::nullopt;
    // An item may itself hold a range, as in `{[1-2],b}`. It stays as text here, and ExpandKey
    // expands it later to 1, 2 and b.
    return Pattern{open, close, Engine::Strings::Split(key.substr(open + 1, close - open - 1), ',')};
}

// Puts each item of the leftmost pattern in its place and expands the results again until no
// pattern is left. `a[1-2]{x,y}` first gives `a1{x,y}` and `a2{x,y}`, then a1x, a1y, a2x and a2y.
KeyList ExpandKey(const std::string& key) {
    const auto range = FindRange(key), set = FindSet(key);
    // A `[` that opens no readable range makes the key stand for nothing, even if it holds a set.
    if (!range && key.find('[') != Nowhere) return {};
    if (!range && !set) return {key};

    const Pattern& first = range && (!set || range->open < set->open) ? *range : *set;
    KeyList keys;
    for (const std::string& item : first.items) {
        std::ranges::move(ExpandKey(key.substr(0, first.open) + item + key.substr(first.close + 1)),
                          std::back_inserter(keys));
    }
    return keys;
}

// A key with an unreadable range and no set is not a pattern, so it is listed with the numeric or
// the other keys.
bool IsPattern(const std::string& key) {
    return FindRange(key) || FindSet(key);
}

bool HasDigit(const std::string& key) {
    return key.find_first_of("0123456789") != Nowhere;
}

}  // namespace

// `map` is not a field here, so `keyList` and `valueList` carry it, paired by position.
void TemplateSaveGameManagerData::Describe(Engine::Type<TemplateSaveGameManagerData>& type) {
    type.Base<EngineAsset>()
        .Field("ignore", &TemplateSaveGameManagerData::ignore)
        .Field("complete", &TemplateSaveGameManagerData::complete)
        .Field("releasedComplete", &TemplateSaveGameManagerData::releasedComplete)
        .Field("keyList", &TemplateSaveGameManagerData::keyList)
        .Field("valueList", &TemplateSaveGameManagerData::valueList);
}

bool TemplateSaveGameManagerData::IsRangeKey(const std::string& key) {
    return FindRange(key).has_value();
}

bool TemplateSaveGameManagerData::IsSetKey(const std::string& key) {
    return FindSet(key).has_value();
}

// Whole keys are compared, so a pattern without brackets matches just itself.
bool TemplateSaveGameManagerData::MatchKey(const std::string& pattern, const std::string& key) {
    return std::ranges::count(ExpandKey(pattern), key) > 0;
}

KeyList TemplateSaveGameManagerData::Keys() const {
    KeyList keys;
    for (const auto& [key, type] : expandedMap) keys.push_back(key);
    return keys;
}

KeyList TemplateSaveGameManagerData::ListedKeys(bool (*wanted)(const std::string&)) const {
    KeyList keys;
    for (const auto& [key, type] : map) {
        if (wanted(key)) keys.push_back(key);
    }
    return keys;
}

KeyList TemplateSaveGameManagerData::ExpandableKeys() const {
    return ListedKeys(IsPattern);
}

KeyList TemplateSaveGameManagerData::NumericKeys() const {
    return ListedKeys([](const std::string& key) { return !IsPattern(key) && HasDigit(key); });
}

KeyList TemplateSaveGameManagerData::OtherKeys() const {
    return ListedKeys([](const std::string& key) { return !IsPattern(key) && !HasDigit(key); });
}

void TemplateSaveGameManagerData::Include(const std::string& key, const Value& value) {
    // `ignore` starts as true, so nothing is recorded or refused until it is turned off.
    if (ignore) return;
    if (key.find_first_of("[]") != Nowhere)
        throw ArgumentError("The key: " + key + ": contains invalid characters ([, ])");

    const auto type = static_cast<ValueType>(value.index());
    // On a conflict the type that was listed first stays.
    if (const auto listed = map.find(key); listed != map.end()) {
        if (listed->second == type) return;
        Error("The key: " + key + ": has been used to store two different data types. First: " +
              EnumName(listed->second) + ": Second: " + EnumName(type));
    } else if (!expandedMap.contains(key)) {
        // Error clears `complete`, so further new keys are no longer reported. The key is recorded
        // all the same.
        if (complete && !releasedComplete)
            Error("The data is marked as complete, but a new key has been found: " + key);
        map.Add(key, type);
    }
}

std::optional<TemplateSaveGameManagerData::Value> TemplateSaveGameManagerData::Recover(
    const std::string& key) const {
    auto& preferences = Service<Engine::Preferences>();
    if (!expandedMap.contains(key) || !preferences.HasKey(key)) return std::nullopt;
    switch (expandedMap.at(key)) {
        case ValueType::Int: return std::int64_t{preferences.GetInt(key)};
        case ValueType::Bool: return PreferencesHelper::GetBoolean(key);
        case ValueType::String: return PreferencesHelper::GetString(key);
        case ValueType::Float: return preferences.GetFloat(key);
        case ValueType::Double: return PreferencesHelper::GetDouble(key);
        case ValueType::Dictionary: return PreferencesHelper::GetDictionary<std::string, JsonValue>(key);
    }
    // Reached when a loaded type is none of the enumerators.
    return std::nullopt;
}

// `key` must be listed, as its type passes to `replaceKey`. If `replaceKey` is listed already
// nothing changes, which also covers replacing a key by itself.
void TemplateSaveGameManagerData::ReplaceKey(const std::string& key, const std::string& replaceKey) {
    if (map.contains(replaceKey)) return;
    map.Add(replaceKey, map.at(key));
    map.erase(key);
    // A plain key expands to itself, so without this return the loop below would erase the entry
    // just added. A pattern is never among its own expansions and stays.
    if (!IsPattern(replaceKey)) return;
    for (const std::string& covered : ExpandKey(replaceKey)) map.erase(covered);
}

void TemplateSaveGameManagerData::OnBeforeSerialize() {
    keyList.clear();
    valueList.clear();
    for (const auto& [key, type] : map) {
        keyList.push_back(key);
        valueList.push_back(type);
    }
}

void TemplateSaveGameManagerData::OnAfterDeserialize() {
    map.clear();
    // Lists of unequal length cannot be paired, and leave the map empty.
    if (keyList.size() == valueList.size()) {
        for (std::size_t index = 0; index < keyList.size(); ++index)
            map.Add(keyList[index], valueList[index]);
    }
    Expand();
}

void TemplateSaveGameManagerData::Expand() {
    expandedMap.clear();
    for (const auto& [listed, type] : map) {
        for (const std::string& key : ExpandKey(listed)) expandedMap.Add(key, type);
    }
}

// Valid returns `complete`, so this ends it. A later message replaces an earlier one.
void TemplateSaveGameManagerData::Error(const std::string& message) {
    complete = false;
    lastError = message;
}

}  // namespace Halvix::Template
