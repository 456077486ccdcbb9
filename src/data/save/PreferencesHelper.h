#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "data/json/JsonHelper.h"
#include "engine/object/OrderedMap.h"
#include "engine/object/OrderedSet.h"

/// How the kinds of value that the preferences lack are written into the three that they have. No stored form
/// depends on the culture. Text that does not parse gives the default, except that bad JSON is a JsonError.
namespace Halvix::PreferencesHelper {

/// The integer 1 or 0.
void SetBoolean(std::string_view key, bool value);
bool GetBoolean(std::string_view key, bool defaultValue = false);

/// Text with 17 significant digits. NaN and the infinities read as 0.
void SetDouble(std::string_view key, double value);
double GetDouble(std::string_view key, double defaultValue = 0);

/// Decimal text.
void SetLong(std::string_view key, std::int64_t value);
std::int64_t GetLong(std::string_view key, std::int64_t defaultValue = 0);

/// The new key wins whenever it exists. Nothing is copied or deleted.
int GetIntLegacy(std::string_view key, std::string_view legacyKey, int defaultValue);
std::string GetStringLegacy(std::string_view key, std::string_view legacyKey, std::string_view defaultValue);

void SetString(std::string_view key, std::string_view value);
std::string GetString(std::string_view key, std::string_view defaultValue = {});

void SetJson(std::string_view key, ValueSource value);
/// Leaves the target as it is when there is no such key.
void ReadJson(std::string_view key, ValueTarget target);

/// The member's name.
template <class T>
void SetEnumeration(std::string_view key, T value) {
    SetString(key, Engine::EnumName(value));
}

template <class T>
T GetEnumeration(std::string_view key, T defaultValue) {
    return Engine::ParseEnum<T>(GetString(key)).value_or(defaultValue);
}

/// A JSON object.
template <class K, class V>
void SetDictionary(std::string_view key, const Engine::OrderedMap<K, V>& value) {
    SetJson(key, value);
}

template <class K, class V>
Engine::OrderedMap<K, V> GetDictionary(std::string_view key, Engine::OrderedMap<K, V> defaultValue = {}) {
    ReadJson(key, ValueTarget::Of(defaultValue));
    return defaultValue;
}

/// A JSON array.
template <class T>
void SetHashSet(std::string_view key, const Engine::OrderedSet<T>& value) {
    SetJson(key, value);
}

template <class T>
Engine::OrderedSet<T> GetHashSet(std::string_view key, Engine::OrderedSet<T> defaultValue = {}) {
    ReadJson(key, ValueTarget::Of(defaultValue));
    return defaultValue;
}

}  // namespace Halvix::PreferencesHelper
