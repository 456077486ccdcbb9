/*
 * Keeps the latest edit to each key, listing a key once however often it changes, until the edits
 * are laid over an earlier set or cleared.
 */
#include "engine/storage/PreferenceChanges.h"

namespace Engine {

PreferenceChanges::Slot& PreferenceChanges::Change(std::string_view key) {
    auto entry = slots.find(key);
    if (entry == slots.end()) entry = slots.emplace(key, Slot()).first;
    // The pointer stays good when the map grows, as rehashing moves no elements.
    if (!entry->second.changed) changed.push_back(&*entry);
    entry->second.changed = true;
    return entry->second;
}

void PreferenceChanges::Set(std::string_view key, const PreferenceValue& value) {
    Slot& slot = Change(key);
    slot.value = value;
    slot.deleted = false;
}

void PreferenceChanges::Delete(std::string_view key) {
    Change(key).deleted = true;
}

void PreferenceChanges::DeleteAll() {
    Clear();
    deletesAll = true;
}

void PreferenceChanges::MoveOnto(PreferenceChanges& earlier) {
    // This must come first: it empties `earlier`, and would wipe out the edits laid over it below.
    if (deletesAll) earlier.DeleteAll();
    ForEach([&](const std::string& key, const PreferenceValue* value) {
        value ? earlier.Set(key, *value) : earlier.Delete(key);
    });
    Clear();
}

void PreferenceChanges::Clear() {
    for (auto* entry : changed) entry->second.changed = false;
    changed.clear();
    deletesAll = false;
}

}  // namespace Engine
