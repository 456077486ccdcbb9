#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/managers/Manager.h"
#include "core/utilities/VersionNumber.h"
#include "data/json/JsonHelper.h"
#include "engine/object/OrderedMap.h"
#include "engine/object/OrderedSet.h"

namespace Halvix {

/// The typed key/value store of saved progress, in the stored forms of PreferencesHelper. A subclass can
/// redirect storage: every other operation goes through the virtual ones.
class SaveGameManager : public Manager {
public:
    /// From now on every setter does nothing. Deleting and Save still work.
    void DisableSaving() { savingEnabled = false; }

    virtual bool HasKey(std::string_view key);
    virtual void DeleteAll();
    virtual void DeleteKey(std::string_view key);
    /// Waits until what has been set is on the disk.
    virtual void Save();

    virtual void SetBoolean(std::string_view key, bool value);
    virtual bool GetBoolean(std::string_view key, bool defaultValue = false);
    virtual void SetString(std::string_view key, std::string_view value);
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = {});
    virtual void SetInt(std::string_view key, int value);
    virtual int GetInt(std::string_view key, int defaultValue = 0);
    virtual void SetFloat(std::string_view key, float value);
    virtual float GetFloat(std::string_view key, float defaultValue = 0);
    virtual void SetDouble(std::string_view key, double value);
    virtual double GetDouble(std::string_view key, double defaultValue = 0);
    virtual void SetLong(std::string_view key, std::int64_t value);
    virtual std::int64_t GetLong(std::string_view key, std::int64_t defaultValue = 0);

    /// An empty value deletes the key, and a missing key reads as one.
    void SetNullableBoolean(std::string_view key, std::optional<bool> value);
    void SetNullableInt(std::string_view key, std::optional<int> value);
    void SetNullableFloat(std::string_view key, std::optional<float> value);
    void SetNullableDouble(std::string_view key, std::optional<double> value);
    void SetNullableLong(std::string_view key, std::optional<std::int64_t> value);
    std::optional<bool> GetNullableBoolean(std::string_view key);
    std::optional<int> GetNullableInt(std::string_view key);
    std::optional<float> GetNullableFloat(std::string_view key);
    std::optional<double> GetNullableDouble(std::string_view key);
    std::optional<std::int64_t> GetNullableLong(std::string_view key);

    /// The first call for a key stores the value; later ones give what is stored.
    bool GetOrSetBoolen(std::string_view key, bool value);
    std::string GetOrSetString(std::string_view key, std::string_view value);
    int GetOrSetInt(std::string_view key, int value);
    float GetOrSetFloat(std::string_view key, float value);
    double GetOrSetDouble(std::string_view key, double value);
    std::int64_t GetOrSetLong(std::string_view key, std::int64_t value);

    void SetVersionNumber(std::string_view key, const VersionNumber& value);
    /// With no default, a missing or unreadable version is 0.
    VersionNumber GetVersionNumber(std::string_view key,
                                   const std::optional<VersionNumber>& defaultValue = {});

    /// The new key wins whenever it exists. Nothing is copied or deleted.
    int GetIntLegacy(std::string_view key, std::string_view legacyKey, int defaultValue);
    std::string GetStringLegacy(std::string_view key, std::string_view legacyKey,
                                std::string_view defaultValue);

    /// How far a stored moment may lie past the latest it can be before it counts as left by a clock that ran
    /// ahead: clocks that are set a little differently are no fault.
    static constexpr double MomentTolerance = 60;

    static bool MomentAhead(double stored, double latest) { return stored > latest + MomentTolerance; }

    /// A stored moment, in epoch seconds, that holds something back until it comes. One later than `latest`
    /// by more than the tolerance reads as `instead`, as it was when the value was first found so, and keeps
    /// reading so until the key holds another value; what waits on it then passes in its own time. Reading
    /// never writes: the next write of the key mends it.
    int GetIntMoment(std::string_view key, int defaultValue, double latest, double instead);
    double GetDoubleMoment(std::string_view key, double defaultValue, double latest, double instead);
    /// A moment that cannot lie ahead of now.
    int GetIntMoment(std::string_view key, int defaultValue, double now) {
        return GetIntMoment(key, defaultValue, now, now);
    }
    double GetDoubleMoment(std::string_view key, double defaultValue, double now) {
        return GetDoubleMoment(key, defaultValue, now, now);
    }

    template <class K, class V>
    void SetDictionary(std::string_view key, const Engine::OrderedMap<K, V>& value) {
        SetCollection(key, value);
    }
    template <class K, class V>
    Engine::OrderedMap<K, V> GetDictionary(std::string_view key, Engine::OrderedMap<K, V> defaultValue = {}) {
        return GetCollection(key, std::move(defaultValue));
    }
    template <class K, class V>
    Engine::OrderedMap<K, V> GetOrSetDictionary(std::string_view key, Engine::OrderedMap<K, V> value) {
        return GetOrSet(key, value, &Self::GetDictionary<K, V>, &Self::SetDictionary<K, V>);
    }

    template <class T>
    void SetHashSet(std::string_view key, const Engine::OrderedSet<T>& value) {
        SetCollection(key, value);
    }
    template <class T>
    Engine::OrderedSet<T> GetHashSet(std::string_view key, Engine::OrderedSet<T> defaultValue = {}) {
        return GetCollection(key, std::move(defaultValue));
    }
    template <class T>
    Engine::OrderedSet<T> GetOrSetHashSet(std::string_view key, Engine::OrderedSet<T> value) {
        return GetOrSet(key, value, &Self::GetHashSet<T>, &Self::SetHashSet<T>);
    }

    template <class T>
    void SetEnumeration(std::string_view key, T value) {
        SetString(key, Engine::EnumName(value));
    }
    template <class T>
    T GetEnumeration(std::string_view key, T defaultValue) {
        return Engine::ParseEnum<T>(GetString(key)).value_or(defaultValue);
    }
    template <class T>
    void SetNullableEnumeration(std::string_view key, std::optional<T> value) {
        SetNullable(key, value, &Self::SetEnumeration<T>);
    }
    template <class T>
    std::optional<T> GetNullableEnumeration(std::string_view key) {
        return GetNullable(key, &Self::GetEnumeration<T>);
    }
    template <class T>
    T GetOrSetEnumeration(std::string_view key, T value) {
        return GetOrSet(key, value, &Self::GetEnumeration<T>, &Self::SetEnumeration<T>);
    }

protected:
    /// The virtual core of the dictionary and set operations. A missing key leaves the target as it is.
    virtual void SetCollection(std::string_view key, ValueSource value);
    virtual void ReadCollection(std::string_view key, ValueTarget target);

private:
    using Self = SaveGameManager;

    template <class Collection>
    Collection GetCollection(std::string_view key, Collection value) {
        ReadCollection(key, ValueTarget::Of(value));
        return value;
    }

    template <class T>
    void SetNullable(std::string_view key, std::optional<T> value, void (Self::*set)(std::string_view, T)) {
        if (savingEnabled) value ? (this->*set)(key, *value) : DeleteKey(key);
    }

    template <class T>
    std::optional<T> GetNullable(std::string_view key, T (Self::*get)(std::string_view, T)) {
        return HasKey(key) ? std::optional((this->*get)(key, T{})) : std::nullopt;
    }

    template <class Given, class T, class Default, class Setter>
    T GetOrSet(std::string_view key, const Given& value, T (Self::*get)(std::string_view, Default),
               Setter set) {
        if (HasKey(key)) return (this->*get)(key, value);
        (this->*set)(key, value);
        return T(value);
    }

    /// The stand-in of a stored moment that lay too far ahead, for as long as the key holds that value.
    struct MomentStandIn {
        double stored = 0;
        double instead = 0;
    };

    double ReadMoment(std::string_view key, double stored, double latest, double instead);

    bool savingEnabled = true;
    std::map<std::string, MomentStandIn, std::less<>> momentStandIns;
};

}  // namespace Halvix
