/*
 * Exchanges the string with content as its bare key, and translates that key only when the value
 * is asked for.
 */
#include "data/localisation/LocalisationString.h"

namespace Halvix {

void LocalisationString::Describe(Engine::Type<LocalisationString>& type) {
    type.Property("localisationKey", &LocalisationString::Key, &LocalisationString::SetKey)
        .FromText([](LocalisationString& text, std::string_view key) { text.SetKey(std::string(key)); })
        .ToText(&LocalisationString::Key);
}

void LocalisationString::SetKey(const std::string& key) {
    localisationKey = key;
    translated = false;
}

const std::string& LocalisationString::Value() const {
    if (translated) return localisationValue;
    if (converter) {
        localisationValue = converter->ConvertLocalisationText(localisationKey);
        translated = true;
    } else {
        // The flag stays false here, so a converter that is set later still gets to translate the
        // key.
        localisationValue.assign("*").append(localisationKey);
    }
    return localisationValue;
}

}  // namespace Halvix
