#pragma once

#include <string>
#include <string_view>

#include "engine/format/Culture.h"

/// The device's language and region, and the privacy law that follows from the region. A device that does
/// not answer counts as English, in the United States.
namespace Halvix::Locale {

inline constexpr const char* LanguageKey = "Locale_Language";

inline std::string DefaultRegion() {
    return "US";
}
inline std::string DefaultLanguage() {
    return "en";
}
inline std::string DefaultLanguageCode() {
    return DefaultLanguage() + "-" + DefaultRegion();
}

/// In upper case; empty when the device reports no country.
std::string Region();
/// The player's choice, or else the device's language in lower case.
std::string Language();
void SetLanguage(const std::string& language);
/// Such as "en_GB" and "en-GB".
std::string Identifier();
std::string LanguageCode();

/// Made on first use and kept, so a later change of language does not affect it.
const Engine::Culture& CultureInfo();

bool EuRegion();
bool GdprRegion();
bool CcpaRegion();

/// These ignore case.
bool IsEuRegion(std::string_view region);
bool IsEeaRegion(std::string_view region);
bool IsDpa18Region(std::string_view region);
bool IsGdprRegion(std::string_view region);
bool IsCcpaRegion(std::string_view region);

}  // namespace Halvix::Locale
