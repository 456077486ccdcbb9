/*
 * Answers for the device's language and region, the player's own choice of language and the
 * culture for formatting, and sorts regions by privacy law. The device's answer and the culture
 * are kept in a shared LocaleCache, while the chosen language is read from the preferences on each
 * call. The region comes from the device alone, so choosing a language does not change which law
 * applies.
 */
#include "services/device/Locale.h"

#include <algorithm>
#include <optional>

#include "engine/format/Strings.h"
#include "engine/object/Runtime.h"
#include "engine/storage/Preferences.h"
#include "platform/device/DeviceInfo.h"

namespace Halvix::Locale {
namespace {

using Engine::Service;
namespace Strings = Engine::Strings;

struct DeviceLocale {
    std::string language;
    std::string region;
};

struct LocaleCache {
    std::optional<DeviceLocale> device;
    std::optional<Engine::Culture> culture;
};

DeviceLocale ReadDevice() {
    auto& cached = Service<LocaleCache>().device;
    if (cached) return *cached;
    try {
        const auto& device = Service<Platform::DeviceInfo>();
        cached = DeviceLocale{Strings::ToLower(device.Language()), Strings::ToUpper(device.Country())};
        return *cached;
    } catch (const std::exception&) {
        // This fallback is not cached, so the next call asks the device again.
        return {DefaultLanguage(), DefaultRegion()};
    }
}

Engine::Culture MakeCulture() {
    try {
        // Without a region the code would end in a bare hyphen, such as "en-", so the default
        // "en-US" is used instead.
        if (!Region().empty()) return Engine::Culture(LanguageCode());
    } catch (const std::exception&) {
        // An unknown culture, or one whose data is missing: the texts must be formatted all the same.
    }
    return Engine::Culture(DefaultLanguageCode());
}

bool IsOneOf(std::string_view region, std::initializer_list<std::string_view> codes) {
    // Only the region is converted, so the codes in the lists must be written in upper case.
    return std::ranges::find(codes, Strings::ToUpper(region)) != codes.end();
}

}  // namespace

std::string Region() {
    return ReadDevice().region;
}

std::string Language() {
    return Service<Engine::Preferences>().GetString(LanguageKey, ReadDevice().language);
}

void SetLanguage(const std::string& language) {
    Service<Engine::Preferences>().SetString(LanguageKey, language);
}

std::string Identifier() {
    return Language() + "_" + Region();
}

std::string LanguageCode() {
    return Language() + "-" + Region();
}

const Engine::Culture& CultureInfo() {
    auto& culture = Service<LocaleCache>().culture;
    if (!culture) culture = MakeCulture();
    return *culture;
}

bool EuRegion() {
    return IsEuRegion(Region());
}

bool GdprRegion() {
    return IsGdprRegion(Region());
}

bool CcpaRegion() {
    return IsCcpaRegion(Region());
}

bool IsEuRegion(std::string_view region) {
    // The 27 member states by their ISO 3166 codes, so Greece is "GR" and not "EL".
    return IsOneOf(region,
                   {"AT", "BE", "BG", "CY", "CZ", "DE", "DK", "EE", "ES", "FI", "FR", "GR", "HR", "HU",
                    "IE", "IT", "LT", "LU", "LV", "MT", "NL", "PL", "PT", "RO", "SE", "SI", "SK"});
}

bool IsEeaRegion(std::string_view region) {
    return IsOneOf(region, {"IS", "LI", "NO"}) || IsEuRegion(region);
}

bool IsDpa18Region(std::string_view region) {
    return IsOneOf(region, {"GB"});
}

bool IsGdprRegion(std::string_view region) {
    // "GB" is in neither the EU nor the EEA list, so it is added here: it gives true for this test
    // and false for IsEeaRegion().
    return IsDpa18Region(region) || IsEeaRegion(region);
}

bool IsCcpaRegion(std::string_view region) {
    // The region names a country and no state, so the whole United States counts.
    return IsOneOf(region, {"US"});
}

}  // namespace Halvix::Locale
