#pragma once

#include <string>

#include "data/localisation/ILocalisationConverter.h"
#include "engine/object/Object.h"

namespace Halvix {

/// A localisation key whose translation is fetched on first use and kept until it is refreshed. It is a
/// value: content writes it as its key, and two are equal when their keys are.
class LocalisationString {
public:
    static void Describe(Engine::Type<LocalisationString>& type);

    LocalisationString() = default;
    LocalisationString(std::string initialKey) : localisationKey(std::move(initialKey)) {}
    LocalisationString(const char* initialKey) : localisationKey(initialKey) {}
    LocalisationString(Engine::Ref<ILocalisationConverter> localisationConverter, std::string initialKey)
        : localisationKey(std::move(initialKey)), converter(std::move(localisationConverter)) {}

    const std::string& Key() const { return localisationKey; }
    void SetKey(const std::string& key);

    /// Without a converter it is "*" and the key.
    const std::string& Value() const;
    operator const std::string&() const { return Value(); }

    /// These set the converter, and keep a text that was translated already.
    void Initialise(Engine::Ref<ILocalisationConverter> localisationConverter) {
        converter = std::move(localisationConverter);
    }
    void Initialise(const LocalisationString& other) { converter = other.converter; }
    /// Takes the other's key, but not its converter.
    void Copy(const LocalisationString& other) { SetKey(other.localisationKey); }
    /// For a change of language.
    void Refresh() { translated = false; }

    bool operator==(const LocalisationString& other) const {
        return localisationKey == other.localisationKey;
    }

private:
    std::string localisationKey;
    Engine::Ref<ILocalisationConverter> converter;
    mutable std::string localisationValue;
    mutable bool translated = false;
};

}  // namespace Halvix
