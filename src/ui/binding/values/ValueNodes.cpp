/*
 * Works out what the less plain value nodes read as: translated text, text from the build, and
 * colours chosen by language. The localised colour node turns its authored list into a map once
 * loaded, then looks up the current language at each read, so a change of language shows at the
 * next read without any notice.
 */
#include "ui/binding/values/ValueNodes.h"

#include "data/application/ApplicationHelper.h"
#include "engine/format/Strings.h"
#include "services/device/ApplicationInfo.h"
#include "services/device/Locale.h"
#include "ui/binding/UiNodeHost.h"

namespace Halvix {

void UiDataStorageNodeLocalisationValue::OnInitialise(const Ref<UiDataStorageNode>& original) {
    UiDataStorageNode::OnInitialise(original);
    // Just the authored value gets the converter; an override is kept as its caller made it.
    value.Initialise(LocalisationConverter());
}

const std::string& UiDataStorageNodeConstantStringValue::AssignedText() const {
    // Filled by the first call and returned from the member after that, so the reference stays
    // good between calls. An empty result is worked out again each time.
    if (!text.empty()) return text;
    switch (value) {
        case ConstantValue::ApplicationName: return text = ApplicationHelper::ProductName();
        case ConstantValue::Version:
            return text = ApplicationHelper::BundleVersion() + ApplicationInfo::BuildNumberSuffix();
    }
    // Reached when the value is neither of the two cases above.
    throw NotImplementedError(EnumName(value) + " is not yet supported");
}

void UiDataStorageNodeLocalisedColourValue::Entry::Describe(Engine::Type<Entry>& type) {
    type.Field("language", &Entry::language)
        .Field("value", &Entry::value)
        .Field("used", &Entry::used)
        .Field("reference", &Entry::reference);
}

const Colour& UiDataStorageNodeLocalisedColourValue::Entry::AssignedColour() const {
    // The reference wins over the entry's own colour while it is assigned. Callers check the
    // entry's Assigned first, since an entry with neither in use would still give `value`.
    return reference && reference->Assigned() ? reference->AssignedValue() : value;
}

void UiDataStorageNodeLocalisedColourValue::Describe(
    Engine::Type<UiDataStorageNodeLocalisedColourValue>& type) {
    type.Base<UiDataStorageNodeColourValue>()
        .Field("reference", &UiDataStorageNodeLocalisedColourValue::reference)
        .Field("entryList", &UiDataStorageNodeLocalisedColourValue::entryList);
}

void UiDataStorageNodeLocalisedColourValue::HandleLoaded() {
    UiDataStorageNodeColourValue::HandleLoaded();
    // Keys are lower case, so "FR" and "fr" are one key and the later entry replaces the earlier.
    // CurrentEntry looks up Language() as it stands, so that has to be lower case to match. The
    // map holds copies, which later edits to entryList do not reach.
    for (const Entry& entry : entryList) map[Engine::Strings::ToLower(entry.language)] = entry;
}

std::string UiDataStorageNodeLocalisedColourValue::Language() const {
    // Without a manager there is no converter to ask, so the device's language serves.
    return GetManager() ? LocalisationConverter()->Language() : Locale::Language();
}

auto UiDataStorageNodeLocalisedColourValue::CurrentEntry() const -> const Entry* {
    const auto found = map.find(Language());
    // Points into the map, so it is good until the map changes.
    return found == map.end() ? nullptr : &found->second;
}

bool UiDataStorageNodeLocalisedColourValue::Assigned() const {
    if (const Entry* entry = CurrentEntry()) return entry->Assigned();
    return reference ? reference->Assigned() : UiDataStorageNodeColourValue::Assigned();
}

const Colour& UiDataStorageNodeLocalisedColourValue::Value() const {
    // Through AssignedValue an override wins before this is reached. Called directly, the order is
    // the language's entry, the node's reference, the override, then the authored colour. With an
    // assigned entry for "fr" and an assigned reference, a French player gets the entry, and a
    // player whose language has no entry gets the reference.
    if (const Entry* entry = CurrentEntry(); entry && entry->Assigned()) return entry->AssignedColour();
    if (reference && reference->Assigned()) return reference->AssignedValue();
    return overrideValue ? *overrideValue : value;
}

void UiDataStorageNodeNamedSpriteValue::Describe(Engine::Type<UiDataStorageNodeNamedSpriteValue>& type) {
    type.Base<UiDataStorageNodeSpriteValue>().Field("spriteName",
                                                    &UiDataStorageNodeNamedSpriteValue::spriteName);
}

std::string UiDataStorageNodeNamedSpriteValue::GetDisplayName(int index, const NodeList& nodeList) const {
    // With the sprite name "coin", " (coin)" follows the base's name.
    return UiDataStorageNode::GetDisplayName(index, nodeList) + " (" + spriteName + ")";
}

void UiDataStorageNodeCount::Describe(Engine::Type<UiDataStorageNodeCount>& type) {
    type.Base<UiDataStorageNode>()
        .Field("defaultValue", &UiDataStorageNodeCount::defaultValue)
        .Field("countValue", &UiDataStorageNodeCount::countValue);
}

}  // namespace Halvix
