/*
 * Stores typed progress under string keys in the Preferences service, with PreferencesHelper
 * converting booleans, doubles, longs and collections on the way. Setters do nothing once saving
 * is disabled, while reads, direct deletes and Save carry on. The nullable, get-or-set, legacy and
 * version operations are built from the virtual getters and setters, so an override that redirects
 * storage serves them too. Moments are also checked against the latest time they may have, with
 * the replacements kept in memory only.
 */
#include "data/save/SaveGameManager.h"

#include "data/save/PreferencesHelper.h"
#include "engine/maths/Maths.h"
#include "engine/object/Runtime.h"
#include "engine/storage/Preferences.h"

namespace Halvix {

using Engine::Preferences;
using Engine::Service;

bool SaveGameManager::HasKey(std::string_view key) {
    return Service<Preferences>().HasKey(key);
}

void SaveGameManager::DeleteAll() {
    Service<Preferences>().DeleteAll();
}

void SaveGameManager::DeleteKey(std::string_view key) {
    Service<Preferences>().DeleteKey(key);
}

void SaveGameManager::Save() {
    Service<Preferences>().Save();
}

void SaveGameManager::SetBoolean(std::string_view key, bool value) {
    if (savingEnabled) PreferencesHelper::SetBoolean(key, value);
}

bool SaveGameManager::GetBoolean(std::string_view key, bool defaultValue) {
    return PreferencesHelper::GetBoolean(key, defaultValue);
}

void SaveGameManager::SetString(std::string_view key, std::string_view value) {
    if (savingEnabled) Service<Preferences>().SetString(key, value);
}

std::string SaveGameManager::GetString(std::string_view key, std::string_view defaultValue) {
    return Service<Preferences>().GetString(key, defaultValue);
}

void SaveGameManager::SetInt(std::string_view key, int value) {
    if (savingEnabled) Service<Preferences>().SetInt(key, value);
}

int SaveGameManager::GetInt(std::string_view key, int defaultValue) {
    return Service<Preferences>().GetInt(key, defaultValue);
}

void SaveGameManager::SetFloat(std::string_view key, float value) {
    if (savingEnabled) Service<Preferences>().SetFloat(key, value);
}

float SaveGameManager::GetFloat(std::string_view key, float defaultValue) {
    return Service<Preferences>().GetFloat(key, defaultValue);
}

void SaveGameManager::SetDouble(std::string_view key, double value) {
    // Goes out as text, which keeps the precision that SetFloat would lose.
    if (savingEnabled) PreferencesHelper::SetDouble(key, value);
}

double SaveGameManager::GetDouble(std::string_view key, double defaultValue) {
    return PreferencesHelper::GetDouble(key, defaultValue);
}

void SaveGameManager::SetLong(std::string_view key, std::int64_t value) {
    if (savingEnabled) PreferencesHelper::SetLong(key, value);
}

std::int64_t SaveGameManager::GetLong(std::string_view key, std::int64_t defaultValue) {
    return PreferencesHelper::GetLong(key, defaultValue);
}

void SaveGameManager::SetCollection(std::string_view key, ValueSource value) {
    if (savingEnabled) PreferencesHelper::SetJson(key, value);
}

void SaveGameManager::ReadCollection(std::string_view key, ValueTarget target) {
    PreferencesHelper::ReadJson(key, target);
}

void SaveGameManager::SetNullableBoolean(std::string_view key, std::optional<bool> value) {
    // An empty value deletes the key only while saving is enabled, unlike a direct DeleteKey. The
    // member pointer names a virtual method, so the call still reaches an override.
    SetNullable(key, value, &Self::SetBoolean);
}

std::optional<bool> SaveGameManager::GetNullableBoolean(std::string_view key) {
    // HasKey makes the difference between a stored false and no value at all, which GetBoolean
    // alone would both report as false.
    return GetNullable(key, &Self::GetBoolean);
}

void SaveGameManager::SetNullableInt(std::string_view key, std::optional<int> value) {
    SetNullable(key, value, &Self::SetInt);
}

std::optional<int> SaveGameManager::GetNullableInt(std::string_view key) {
    return GetNullable(key, &Self::GetInt);
}

void SaveGameManager::SetNullableFloat(std::string_view key, std::optional<float> value) {
    SetNullable(key, value, &Self::SetFloat);
}

std::optional<float> SaveGameManager::GetNullableFloat(std::string_view key) {
    return GetNullable(key, &Self::GetFloat);
}

void SaveGameManager::SetNullableDouble(std::string_view key, std::optional<double> value) {
    SetNullable(key, value, &Self::SetDouble);
}

std::optional<double> SaveGameManager::GetNullableDouble(std::string_view key) {
    return GetNullable(key, &Self::GetDouble);
}

void SaveGameManager::SetNullableLong(std::string_view key, std::optional<std::int64_t> value) {
    SetNullable(key, value, &Self::SetLong);
}

std::optional<std::int64_t> SaveGameManager::GetNullableLong(std::string_view key) {
    return GetNullable(key, &Self::GetLong);
}

bool SaveGameManager::GetOrSetBoolen(std::string_view key, bool value) {
    // With saving disabled a missing key stays missing: the call returns the given value, and a
    // later call with another value returns that one.
    return GetOrSet(key, value, &Self::GetBoolean, &Self::SetBoolean);
}

std::string SaveGameManager::GetOrSetString(std::string_view key, std::string_view value) {
    return GetOrSet(key, value, &Self::GetString, &Self::SetString);
}

int SaveGameManager::GetOrSetInt(std::string_view key, int value) {
    return GetOrSet(key, value, &Self::GetInt, &Self::SetInt);
}

float SaveGameManager::GetOrSetFloat(std::string_view key, float value) {
    return GetOrSet(key, value, &Self::GetFloat, &Self::SetFloat);
}

double SaveGameManager::GetOrSetDouble(std::string_view key, double value) {
    return GetOrSet(key, value, &Self::GetDouble, &Self::SetDouble);
}

std::int64_t SaveGameManager::GetOrSetLong(std::string_view key, std::int64_t value) {
    return GetOrSet(key, value, &Self::GetLong, &Self::SetLong);
}

void SaveGameManager::SetVersionNumber(std::string_view key, const VersionNumber& value) {
    // Checked here as well as in SetString, so that an override of SetString is not called either
    // when saving is off.
    if (savingEnabled) SetString(key, value.ToString());
}

VersionNumber SaveGameManager::GetVersionNumber(std::string_view key,
                                                const std::optional<VersionNumber>& defaultValue) {
    // Tries the stored text first, then the caller's default, then zero. The default therefore
    // also covers text that does not parse.
    return VersionNumber::TryParse(GetString(key)).value_or(defaultValue.value_or(VersionNumber::Zero()));
}

int SaveGameManager::GetIntLegacy(std::string_view key, std::string_view legacyKey, int defaultValue) {
    // Uses the virtual GetInt for both lookups instead of the helper's version, which would bypass
    // an override and read Preferences directly.
    return GetInt(key, GetInt(legacyKey, defaultValue));
}

std::string SaveGameManager::GetStringLegacy(std::string_view key, std::string_view legacyKey,
                                             std::string_view defaultValue) {
    // The inner result is a temporary string that lives until the outer call has returned its own
    // copy, so the view passed as the default stays valid.
    return GetString(key, GetString(legacyKey, defaultValue));
}

int SaveGameManager::GetIntMoment(std::string_view key, int defaultValue, double latest, double instead) {
    if (!HasKey(key)) return defaultValue;
    // The replacement is a double that may lie outside the range of int, where a plain conversion
    // would be undefined.
    return Engine::Maths::Saturate<int>(ReadMoment(key, GetInt(key, defaultValue), latest, instead));
}

double SaveGameManager::GetDoubleMoment(std::string_view key, double defaultValue, double latest,
                                        double instead) {
    if (!HasKey(key)) return defaultValue;
    return ReadMoment(key, GetDouble(key, defaultValue), latest, instead);
}

double SaveGameManager::ReadMoment(std::string_view key, double stored, double latest, double instead) {
    const auto found = momentStandIns.find(key);
    if (!MomentAhead(stored, latest)) {
        if (found != momentStandIns.end()) momentStandIns.erase(found);
        return stored;
    }
    if (found != momentStandIns.end() && found->second.stored == stored) return found->second.instead;
    // Replaces an entry left by an earlier value of the key. The key is copied because the view
    // may not outlive the call.
    momentStandIns.insert_or_assign(std::string(key), MomentStandIn{stored, instead});
    return instead;
}

}  // namespace Halvix
