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
    Ref<UiDataStorageNode> owner;
    DataValue<T>* dataValue = nullptr;
    T defaultValue{};
    bool defaultChanged = true;
};

}  // namespace Halvix
