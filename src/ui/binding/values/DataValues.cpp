/*
 * Compiles the value templates once for each type in the shared list, and supplies the comparisons
 * that decide whether an assignment counts as a change. The localisation value's own steps are
 * here too: they give one converter to the assigned text and to the constant.
 */
#include "ui/binding/values/DataValues.h"

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/text/Font.h"
#include "engine/text/TextSettings.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Sprite.h"

namespace Halvix {

#define HALVIX_DEFINE_DATA_VALUE(T)           \
    template class UiDataStorageNodeValue<T>; \
    template class DataValue<T>;
HALVIX_FOR_EACH_DATA_VALUE(HALVIX_DEFINE_DATA_VALUE)

bool SameValue(float a, float b) {
    // NaN is unequal to itself, so without the second test assigning NaN over NaN would raise
    // onChanged each time.
    return a == b || (std::isnan(a) && std::isnan(b));
}

bool SameValue(const Colour& a, const Colour& b) {
    return SameValue(a.r, b.r) && SameValue(a.g, b.g) && SameValue(a.b, b.b) && SameValue(a.a, b.a);
}

bool SameValue(const Rect& a, const Rect& b) {
    return SameValue(a.x, b.x) && SameValue(a.y, b.y) && SameValue(a.width, b.width) &&
           SameValue(a.height, b.height);
}

bool SameValue(const Vector3& a, const Vector3& b) {
    return SameValue(a.x, b.x) && SameValue(a.y, b.y) && SameValue(a.z, b.z);
}

void ThrowValueNotSet() {
    throw InvalidOperationError(
        "Value has not been set. Either use the element's default value or check the value of 'Assigned' to "
        "see "
        "is a value is set");
}

void LocalisationValue::Initialise(Ref<ILocalisationConverter> localisationConverter) {
    converter = std::move(localisationConverter);
    currentValue.Initialise(converter);
    if (constantValue) constantValue->Initialise(converter);
}

void LocalisationValue::Refresh() {
    currentValue.Refresh();
    if (constantValue) constantValue->Refresh();
}

void LocalisationValue::SetValue(const LocalisationString& value) {
    // Rebuilt from the key with this value's own converter. The `false` means that onAssigned is
    // raised, and onSet after an unset, but not onChanged.
    Set(LocalisationString(converter, value.Key()), false);
}

}  // namespace Halvix
