#pragma once

#include "core/objects/EngineAsset.h"
#include "data/json/JsonValue.h"

namespace Halvix::Template {

/// A list of save keys and their types, for diagnostic tools. A key may hold patterns: the range `[1-3]`, or
/// `["00"1-3]` with a number format, and the set `{a,b}`.
class TemplateSaveGameManagerData : public EngineAsset {
public:
    enum class ValueType { Int, Bool, String, Float, Double, Dictionary };
    using KeyList = std::vector<std::string>;
    using Value =
        std::variant<std::int64_t, bool, std::string, float, double, JsonObject>;  ///< In ValueType's order.

    static void Describe(Engine::Type<TemplateSaveGameManagerData>& type);

    static bool IsRangeKey(const std::string& key);
    static bool IsSetKey(const std::string& key);
    static bool MatchKey(const std::string& pattern, const std::string& key);

    bool Valid() const { return complete; }
    /// Why it last stopped being valid.
    const std::string& LastError() const { return lastError; }
    /// Every key that the listed ones stand for.
    KeyList Keys() const;
    /// These three divide the listed keys: patterns, keys with a digit, and the rest.
    KeyList ExpandableKeys() const;
    KeyList NumericKeys() const;
    KeyList OtherKeys() const;

    /// Records a key that is in use. A second type for it, or a new key in a complete list, ends `Valid`.
    void Include(const std::string& key, const Value& value);
    /// The stored value of one of `Keys`.
    std::optional<Value> Recover(const std::string& key) const;
    void DeleteKey(const std::string& key) { map.erase(key); }
    /// A pattern also takes the place of the listed keys that it stands for.
    void ReplaceKey(const std::string& key, const std::string& replaceKey);

    void OnBeforeSerialize();
    void OnAfterDeserialize();

protected:
    void HandleLoaded() override { OnAfterDeserialize(); }

private:
    void Expand();
    void Error(const std::string& message);
    KeyList ListedKeys(bool (*wanted)(const std::string&)) const;

    std::string lastError;
    bool ignore = true;
    bool complete = false;
    bool releasedComplete = false;  ///< A complete list may still grow.
    KeyList keyList;
    std::vector<ValueType> valueList;
    OrderedMap<std::string, ValueType> map;
    OrderedMap<std::string, ValueType> expandedMap;
};

}  // namespace Halvix::Template
