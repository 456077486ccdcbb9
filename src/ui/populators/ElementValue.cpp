#include "ui/populators/ElementValue.h"

namespace Halvix {

LocalisedElementValue::LocalisedElementValue(Ref<UiDataStorageNode> ownerNode, LocalisationValue& value,
                                             std::string defaultKey)
    : ElementValue(std::move(ownerNode), value, LocalisationString(value.Converter(), std::move(defaultKey))),
      converter(value.Converter()) {}

const std::string& LocalisedElementValue::Text() {
    // The node retranslates its own text when the language changes, but knows nothing of the default.
    if (!DataAssigned() && converter) {
        std::string language = converter->LanguageCode();
        if (language != defaultLanguage) {
            defaultLanguage = std::move(language);
            defaultValue.Refresh();
        }
    }
    return Value().Value();
}

}  // namespace Halvix
