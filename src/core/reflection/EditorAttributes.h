#pragma once

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/reflection/Enumeration.h"
#include "engine/reflection/TypeInfo.h"

namespace Halvix {

/// Tells an authoring tool how to show and check a field. The game itself reads none of these.
struct EditorAttribute : Engine::Attribute {};

/// The field is shown under this label.
struct LabelAttribute : EditorAttribute {
    explicit LabelAttribute(std::string overrideLabel) : label(std::move(overrideLabel)) {}

    std::string label;
};

/// A text that is chosen among the member names of an enumeration.
struct EnumerationStringAttribute : LabelAttribute {
    EnumerationStringAttribute(const Engine::EnumerationInfo& type, bool caseInsensitive,
                               std::string label = {});

    /// The position in `names`.
    std::optional<int> TryGetIndex(const std::string& name) const;

    std::vector<std::string> names;
    std::unordered_map<std::string, int> indexMap;
    bool caseInsensitive;
};

/// A text whose characters are restricted.
class IdentifierStringAttribute : public LabelAttribute {
public:
    /// `regex` matches a character that is not allowed.
    explicit IdentifierStringAttribute(std::string regex, std::string label = {});
    IdentifierStringAttribute(bool allowLetter, bool allowDigit, bool allowHypen, bool allowUnderscore,
                              bool allowSpace, bool allowTilde, std::string label = {});

    const std::string& Regex() const { return regex; }
    bool HasForbiddenCharacter(const std::string& text) const { return search(text); }

private:
    std::string regex;
    std::function<bool(const std::string&)> search;
};

/// The field is disabled while another has a given value, or, inverted, while it has not.
struct DisabledInInspectorAttribute : EditorAttribute {
    using Value = std::variant<bool, int, double, std::string>;

    DisabledInInspectorAttribute(std::string disablingProperty, bool disablingValue, bool absoluteProperty)
        : DisabledInInspectorAttribute(std::move(disablingProperty), disablingValue, false,
                                       absoluteProperty) {}
    DisabledInInspectorAttribute(std::string disablingProperty, Value disablingValue, bool conditionInverted,
                                 bool absoluteProperty)
        : property(std::move(disablingProperty)),
          value(std::move(disablingValue)),
          inverted(conditionInverted),
          absolute(absoluteProperty) {}

    std::string property;
    Value value;
    bool inverted;
    bool absolute;
};

/// The field is read-only, except, if allowed, while the scene plays.
struct ReadOnlyInInspectorAttribute : EditorAttribute {
    explicit ReadOnlyInInspectorAttribute(bool allowPlayingSceneEdit)
        : allowPlayingScene(allowPlayingSceneEdit) {}

    bool allowPlayingScene;
};

/// A record that is shown as just one of its fields.
struct SingleFieldClassAttribute : EditorAttribute {
    explicit SingleFieldClassAttribute(std::string singleFieldName) : fieldName(std::move(singleFieldName)) {}

    std::string fieldName;
};

/// An integer that names a scene layer.
struct LayerAttribute : EditorAttribute {};

/// An asset that is edited in place.
struct EmbeddedAssetAttribute : EditorAttribute {};

/// An enumeration that is edited as a set of flags.
struct EnumerationFlagsAttribute : EditorAttribute {};

/// A setting that each user of the authoring tools keeps for themselves.
struct UserConfigurationDataAttribute : Engine::Attribute {
    UserConfigurationDataAttribute(const std::string& key, int displayPriority)
        : UserConfigurationDataAttribute(key, key, displayPriority) {}
    UserConfigurationDataAttribute(std::string key, std::string displayName, int displayPriority)
        : key(std::move(key)), displayName(std::move(displayName)), displayPriority(displayPriority) {}

    std::string key;
    std::string displayName;
    int displayPriority;
};

/// Names a group of such settings.
struct UserConfigurationDataSetAttribute : Engine::Attribute {
    explicit UserConfigurationDataSetAttribute(std::string dataSetName)
        : dataSetName(std::move(dataSetName)) {}

    std::string dataSetName;
};

}  // namespace Halvix
