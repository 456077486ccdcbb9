/*
 * Turns booleans, doubles, longs and JSON values into integers or text, writes them to the
 * Preferences service and reverses that on reading. Doubles and longs share one text buffer on
 * their way out, while the legacy getters chain two lookups.
 */
#include "data/save/PreferencesHelper.h"

#include <cmath>

#include "engine/format/NumberFormat.h"
#include "engine/format/NumberParse.h"
#include "engine/object/Runtime.h"
#include "engine/storage/Preferences.h"

namespace Halvix::PreferencesHelper {
namespace {

/// Balances are saved at every shot, so their text is built in one place that keeps its room.
struct NumberText {
    std::string text;
};

Engine::Preferences& Store() {
    return Engine::Service<Engine::Preferences>();
}

template <class Number>
void SetNumberText(std::string_view key, Number value, std::string_view pattern) {
    // The buffer still holds the last number, so without the clear a 12 written after a 5 would be
    // stored as "512".
    std::string& text = Engine::Service<NumberText>().text;
    text.clear();
    Engine::AppendNumber(text, value, pattern);
    Store().SetString(key, text);
}

}  // namespace

void SetBoolean(std::string_view key, bool value) {
    Store().SetInt(key, value ? 1 : 0);
}

bool GetBoolean(std::string_view key, bool defaultValue) {
    // Any integer other than 0 reads as true, not just the 1 that SetBoolean writes.
    return Store().GetInt(key, defaultValue ? 1 : 0) != 0;
}

void SetDouble(std::string_view key, double value) {
    // Seventeen digits are enough to bring back exactly the same double: 0.1 is written as
    // 0.10000000000000001 and parses to 0.1 again.
    SetNumberText(key, value, "G17");
}

double GetDouble(std::string_view key, double defaultValue) {
    const std::optional<double> value =
        Store().HasKey(key) ? Engine::ParseDouble(Store().ViewString(key), {}, Engine::NumberStyle::Any)
                            : defaultValue;
    if (!value) return defaultValue;
    return std::isfinite(*value) ? *value : 0;
}

void SetLong(std::string_view key, std::int64_t value) {
    SetNumberText(key, value, {});
}

std::int64_t GetLong(std::string_view key, std::int64_t defaultValue) {
    return Engine::ParseLong(Store().ViewString(key)).value_or(defaultValue);
}

int GetIntLegacy(std::string_view key, std::string_view legacyKey, int defaultValue) {
    // The legacy value serves as the default of the new key: with 7 under the old key and nothing
    // under the new one, the result is 7.
    return Store().GetInt(key, Store().GetInt(legacyKey, defaultValue));
}

std::string GetStringLegacy(std::string_view key, std::string_view legacyKey, std::string_view defaultValue) {
    return Store().GetString(key, Store().ViewString(legacyKey, defaultValue));
}

void SetString(std::string_view key, std::string_view value) {
    Store().SetString(key, value);
}

std::string GetString(std::string_view key, std::string_view defaultValue) {
    return Store().GetString(key, defaultValue);
}

void SetJson(std::string_view key, ValueSource value) {
    SetString(key, JsonHelper::SerialiseObject(value));
}

void ReadJson(std::string_view key, ValueTarget target) {
    // GetDictionary and GetHashSet pass their default as the target, so skipping the read is what
    // returns it.
    if (Store().HasKey(key)) JsonHelper::DeserialiseInto(target, Store().ViewString(key));
}

}  // namespace Halvix::PreferencesHelper
