#pragma once

#include <optional>

#include "ui/binding/nodes/UiDataStorageNode.h"

namespace Halvix {

/// One authored value that any number of bindable values can fall back on: a palette colour, a shared sprite.
template <class T>
class UiDataStorageNodeValue : public UiDataStorageNode {
public:
    static void Describe(Engine::Type<UiDataStorageNodeValue>& type);

    virtual const T& Value() const { return value; }
    virtual bool Assigned() const { return used || overrideValue; }
    const T& AssignedValue() const { return overrideValue ? *overrideValue : Value(); }

    /// Raises nothing: the values that link here just read differently from now on.
    void Override(T newValue) { overrideValue.emplace(std::move(newValue)); }
    void CancelOverride() { overrideValue.reset(); }

protected:
    T value{};
    std::optional<T> overrideValue;

private:
    bool used = true;
};

template <class T>
using UiDataStorageNodeEnumerationValue = UiDataStorageNodeValue<T>;

template <class T>
void UiDataStorageNodeValue<T>::Describe(Engine::Type<UiDataStorageNodeValue>& type) {
    type.template Base<UiDataStorageNode>()
        .Field("value", &UiDataStorageNodeValue::value)
        .Field("used", &UiDataStorageNodeValue::used)
        .Shorthand("value");
}

}  // namespace Halvix
