#pragma once

#include "ui/binding/values/DataValues.h"

namespace Halvix {

/// How a view reads one value of a node: the node's while it is assigned, and otherwise a default, which as a
/// rule is what the widget was authored with. It holds the node, as nodes are destroyed before their views.
template <class T>
class ElementValue {
public:
    ElementValue() = default;
    ElementValue(Ref<UiDataStorageNode> ownerNode, DataValue<T>& value, T initialDefault)
        : owner(std::move(ownerNode)), dataValue(&value), defaultValue(std::move(initialDefault)) {}

    /// With the old and the new default, before it changes.
    Event<const T&, const T&> onDefaultChanged;

    /// For its events. Null when there is none, or its node has been freed.
    DataValue<T>* GetDataValue() const { return owner.Readable() ? dataValue : nullptr; }
    bool DataAssigned() const { return owner.Readable() && dataValue->Assigned(); }

    const T& Value() const { return DataAssigned() ? dataValue->Value() : defaultValue; }
    const T& Default() const { return defaultValue; }

    bool AcquireDataChanged() {
        return DataAssigned() ? dataValue->AcquireChanged() : std::exchange(defaultChanged, false);
    }

    /// Ignored while the node's value is assigned.
    void UpdateDefault(T value) {
        if (DataAssigned() || SameValue(defaultValue, value)) return;
        onDefaultChanged(defaultValue, value);
        defaultValue = std::move(value);
        defaultChanged = true;
    }

private:
    friend class LocalisedElementValue;

    Ref<UiDataStorageNode> owner;
    DataValue<T>* dataValue = nullptr;
    T defaultValue{};
    bool defaultChanged = true;
};

/// Its default is a key, which is translated as the node's own would be.
class LocalisedElementValue : public ElementValue<LocalisationString> {
public:
    LocalisedElementValue() = default;
    LocalisedElementValue(Ref<UiDataStorageNode> ownerNode, LocalisationValue& value, std::string defaultKey);

    /// The value in the current language.
    const std::string& Text();

private:
    Ref<ILocalisationConverter> converter;
    std::string defaultLanguage;
};

/// Chooses the wrapper for a text node's value, and reads either kind.
template <class TextNode>
using TextElementValue = std::conditional_t<std::is_same_v<decltype(TextNode::text), LocalisationValue>,
                                            LocalisedElementValue, ElementValue<std::string>>;
inline const std::string& TextOf(LocalisedElementValue& value) {
    return value.Text();
}
inline const std::string& TextOf(const ElementValue<std::string>& value) {
    return value.Value();
}

}  // namespace Halvix
