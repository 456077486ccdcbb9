#pragma once

#include <string>

namespace Halvix {

/// Turns localisation keys into the player's language.
class ILocalisationConverter {
public:
    virtual ~ILocalisationConverter() = default;

    /// Such as "en".
    virtual std::string Language() const = 0;
    /// Such as "en-US".
    virtual std::string LanguageCode() const = 0;
    virtual std::string ConvertLocalisationText(const std::string& key) const = 0;
};

}  // namespace Halvix
