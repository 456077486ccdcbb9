#pragma once

#include <optional>

#include "core/Vocabulary.h"
#include "core/utilities/VersionNumber.h"
#include "engine/maths/Vector2.h"
#include "engine/object/Object.h"
#include "engine/reflection/Enumeration.h"

namespace Halvix::Template {

class BaseTemplateExperimentManager;

template <class T = void>
class IVariable;

/// A setting that the remote configuration can change, seen as text.
template <>
class IVariable<void> : public Engine::Object {
public:
    static constexpr int MaximumIdLength = 12;

    Event<> ValueHasChanged;

    const std::string& Id() const { return id; }
    /// Stores the text too. False, with nothing changed, when it does not convert.
    virtual bool Set(const std::string& stringValue) = 0;
    virtual std::string StringValue() const = 0;
    /// Back to the default.
    virtual void Clear() = 0;

protected:
    IVariable(const Ref<BaseTemplateExperimentManager>& ownerManager, std::string experimentId);

    std::string StoredValueString() const;
    /// With no text, deletes the key.
    void Store(const std::optional<std::string>& text) const;

private:
    std::string PlayerPreferencesKey() const { return "StoredExperiments" + id; }

    Engine::WeakRef<BaseTemplateExperimentManager> manager;
    std::string id;
};

/// The same setting, seen as a T.
template <class T>
class IVariable : public IVariable<> {
public:
    virtual const T& Value() const = 0;
    virtual bool Compare(const T& other) const { return Value() == other; }

protected:
    using IVariable<>::IVariable;
};

/// How each kind of variable reads and writes its text. Numbers are in the player's culture.
namespace VariableText {
bool Parse(const std::string& text, bool& value);
bool Parse(const std::string& text, int& value);
bool Parse(const std::string& text, double& value);
bool Parse(const std::string& text, std::string& value);
bool Parse(const std::string& text, VersionNumber& value);
bool Parse(const std::string& text, Vector2& value);

template <class Enumeration>
requires std::is_enum_v<Enumeration>
bool Parse(const std::string& text, Enumeration& value) {
    const auto parsed = Engine::ParseEnum<Enumeration>(text, true);
    value = parsed.value_or(value);
    return parsed.has_value();
}

std::string Write(bool value);
std::string Write(int value);
std::string Write(double value);
std::string Write(const std::string& value);
std::string Write(const VersionNumber& value);
std::string Write(Vector2 value);

template <class Enumeration>
requires std::is_enum_v<Enumeration> std::string Write(Enumeration value) {
    return EnumName(value);
}
}  // namespace VariableText

/// The body of every variable. The experiment manager makes them.
template <class T>
class Variable : public IVariable<T> {
public:
    /// Despite its name, `useStoredValue` makes it ignore the stored text and start at its default.
    Variable(const Ref<BaseTemplateExperimentManager>& ownerManager, std::string experimentId, T defaultValue,
             bool useStoredValue)
        : IVariable<T>(ownerManager, std::move(experimentId)),
          value(defaultValue),
          defaultValue(std::move(defaultValue)) {
        if (useStoredValue) return;
        if (const std::string stored = this->StoredValueString(); !stored.empty())
            VariableText::Parse(stored, value);
    }

    const T& Value() const override { return value; }
    /// Neither stores nor raises anything.
    void SetValue(T newValue) { value = std::move(newValue); }
    const T& Default() const { return defaultValue; }
    std::string StringValue() const override { return VariableText::Write(value); }

    bool Set(const std::string& stringValue) override {
        T parsed = value;
        if (!VariableText::Parse(stringValue, parsed)) return false;
        this->Store(stringValue);
        Change(std::move(parsed));
        return true;
    }

    void Clear() override {
        this->Store(std::nullopt);
        Change(defaultValue);
    }

private:
    void Change(T newValue) {
        if (std::exchange(value, newValue) != newValue) this->ValueHasChanged();
    }

    T value;
    const T defaultValue;
};

using BooleanVariable = Variable<bool>;
using IntegerVariable = Variable<int>;
using DoubleVariable = Variable<double>;
using StringVariable = Variable<std::string>;
using VersionNumberVariable = Variable<VersionNumber>;
using Vector2Variable = Variable<Vector2>;
template <class T>
using EnumerationVariable = Variable<T>;

/// A pattern in which "*" is any run of characters and "?" exactly one. An empty pattern matches nothing.
class WildcardVariable : public StringVariable {
public:
    using StringVariable::StringVariable;

    bool Compare(const std::string& text) const override;
};

}  // namespace Halvix::Template
