#pragma once

#include <cmath>
#include <optional>

#include "ui/binding/values/UiDataStorageNodeValue.h"
#include "ui/binding/values/ValueRecords.h"

namespace Halvix {

class CacheUrl;
class LocalisationString;

/// A bindable value of any type.
class IDataValue {
public:
    virtual void RemapReference(const ReferenceMap& referenceMap) = 0;
    /// True at first and after each change, for whoever asks first.
    virtual bool AcquireChanged() = 0;
    /// Whether there is a value to read.
    virtual bool Assigned() const = 0;

protected:
    ~IDataValue() = default;
};

// Whether an assignment changes nothing. NaN is the same as NaN, and a destroyed object the same as none.
bool SameValue(float a, float b);
bool SameValue(const Colour& a, const Colour& b);
bool SameValue(const Rect& a, const Rect& b);
bool SameValue(const Vector3& a, const Vector3& b);
template <class T>
bool SameValue(const T& a, const T& b) {
    return a == b;
}
template <class T>
bool SameValue(const Ref<T>& a, const Ref<T>& b) {
    return a ? a == b : !b;
}
template <class T>
bool SameValue(const StringPair<T>& a, const StringPair<T>& b) {
    return a.key == b.key && SameValue(a.value, b.value);
}

[[noreturn]] void ThrowValueNotSet();

/// One thing that a node's view shows. It reads as what game code assigned, or else as the linked value node,
/// or else as the designer's constant. Content writes just the constant, or `{referenceValue: node}`.
template <class T>
class DataValue : public IDataValue {
public:
    static void Describe(Engine::Type<DataValue>& type);

    /// With the old and the new value. Only assignments raise these: not the link, and not its overrides.
    Event<const T&, const T&> onAssigned;
    Event<const T&, const T&> onChanged;
    /// After the first assignment since it was unset.
    Event<const T&> onSet;
    Event<> onUnset;

    bool Assigned() const override;
    /// An InvalidOperationError unless Assigned.
    const T& Value() const;
    T ValueOr(T fallback) const;

    void SetValue(T value);
    void SetEmpty() { SetValue(T{}); }
    /// Withdraws what was assigned.
    void Unset();

    bool AcquireChanged() override { return std::exchange(changed, false); }
    void RemapReference(const ReferenceMap& referenceMap) override;

protected:
    /// Sets the value; `differs` says whether that counts as a change.
    void Set(T value, bool differs);

    T currentValue{};
    std::optional<T> constantValue;

private:
    void Assign(T value, bool differs);
    bool Linked() const;

    Ref<UiDataStorageNodeValue<T>> referenceValue;
    bool currentValueSet = false;
    bool changed = true;
};

template <class T>
using EnumerationValue = DataValue<T>;

/// A value that drives the material property of a name.
template <class T>
class ShaderValue : public DataValue<T> {
public:
    static void Describe(Engine::Type<ShaderValue>& type) {
        type.template Base<DataValue<T>>().Field("shaderName", &ShaderValue::shaderName);
    }

    const std::string& ShaderName() const { return shaderName; }

private:
    std::string shaderName;
};

namespace Detail {

/// A text that was never assigned is no text at all, which differs even from an empty one.
template <class T>
constexpr bool startsAsNull = std::is_same_v<T, std::string>;

/// Each of these is an object of its own, so one that was assigned is never the same as none.
template <class T>
constexpr bool comparedByIdentity = std::is_same_v<T, LocalisationString> || std::is_same_v<T, CacheUrl>;

}  // namespace Detail

template <class T>
void DataValue<T>::Describe(Engine::Type<DataValue>& type) {
    type.Field("constantValue", &DataValue::constantValue)
        .Field("referenceValue", &DataValue::referenceValue)
        .Shorthand("constantValue");
}

template <class T>
bool DataValue<T>::Linked() const {
    return referenceValue && referenceValue->Assigned();
}

template <class T>
bool DataValue<T>::Assigned() const {
    return currentValueSet || constantValue || Linked();
}

template <class T>
const T& DataValue<T>::Value() const {
    if (currentValueSet) return currentValue;
    if (Linked()) return referenceValue->AssignedValue();
    if (!constantValue) ThrowValueNotSet();
    return *constantValue;
}

template <class T>
T DataValue<T>::ValueOr(T fallback) const {
    return Assigned() ? Value() : std::move(fallback);
}

template <class T>
void DataValue<T>::SetValue(T value) {
    const bool differs = (Detail::startsAsNull<T> && !currentValueSet) || !SameValue(currentValue, value);
    Set(std::move(value), differs);
}

template <class T>
void DataValue<T>::Set(T value, bool differs) {
    const bool wasSet = std::exchange(currentValueSet, true);
    Assign(std::move(value), differs);
    if (!wasSet) onSet(currentValue);
}

template <class T>
void DataValue<T>::Unset() {
    if (!currentValueSet) return;
    Assign(T{}, Detail::startsAsNull<T> || Detail::comparedByIdentity<T> || !SameValue(currentValue, T{}));
    currentValueSet = false;
    onUnset();
}

template <class T>
void DataValue<T>::Assign(T value, bool differs) {
    const T old = std::exchange(currentValue, std::move(value));
    onAssigned(old, currentValue);
    if (!differs) return;
    changed = true;
    onChanged(old, currentValue);
}

template <class T>
void DataValue<T>::RemapReference(const ReferenceMap& referenceMap) {
    referenceMap.TryRemap(referenceValue);
}

}  // namespace Halvix
