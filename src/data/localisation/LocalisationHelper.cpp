/*
 * Builds localisation keys by putting the prefix before a lower-cased name, and asks a converter
 * for the text of such a key. Each LocaliseKey overload forms its key with the matching
 * FormatLocalisationKey, so both ways of getting a key agree.
 */
#include "data/localisation/LocalisationHelper.h"

#include <fmt/format.h>

#include "engine/format/Strings.h"

namespace Halvix::LocalisationHelper {

std::span<const std::string_view> SupportedLocalisationKeys() {
    // Static, so the returned span stays valid after the call.
    static constexpr std::string_view codes[] = {
        "en", "fr", "es", "pt", "it", "de", "zh", "zh-hans", "zh-hant", "nl", "ja", "ko",
        "vi", "ru", "sv", "da", "fi", "nb", "tr", "el",      "id",      "ms", "th", "hi",
        "hu", "pl", "cs", "sk", "uk", "hr", "ca", "ro",      "he",      "ar"};
    return codes;
}

std::string FormatLocalisationKey(std::string_view unformattedKey) {
    return fmt::format("{}{}", Prefix, Engine::Strings::ToLower(unformattedKey));
}

std::string FormatLocalisationKey(std::string_view sheet, std::string_view unformattedKey) {
    // Only the name is lowered. The sheet keeps its case, so "Shop" and "shop" give different
    // keys.
    return fmt::format("{}{}_{}", Prefix, sheet, Engine::Strings::ToLower(unformattedKey));
}

std::string LocaliseKey(const ILocalisationConverter& converter, std::string_view unformattedKey) {
    return converter.ConvertLocalisationText(FormatLocalisationKey(unformattedKey));
}

std::string LocaliseKey(const ILocalisationConverter& converter, std::string_view sheet,
                        std::string_view unformattedKey) {
    return converter.ConvertLocalisationText(FormatLocalisationKey(sheet, unformattedKey));
}

}  // namespace Halvix::LocalisationHelper
