#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/storage/PreferenceValue.h"

namespace Engine {

/// The net effect of some edits to the preferences. A key keeps its slot after its change has been passed on,
/// so a value that changes in every frame costs no allocation.
class PreferenceChanges {
public:
    void Set(std::string_view key, const PreferenceValue& value);
    void Delete(std::string_view key);
    void DeleteAll();

    /// Lays these changes over `earlier` ones, and forgets them here.
    void MoveOnto(PreferenceChanges& earlier);
    void Clear();

    bool Empty() const { return !deletesAll && changed.empty(); }
    /// Whether everything is deleted before the keys are changed.
    bool DeletesAll() const { return deletesAll; }

    /// Calls `visit(key, value)` for each changed key, with a null value for a deleted one.
    template <class Visitor>
    void ForEach(Visitor visit) const {
        for (const auto* entry : changed)
            visit(entry->first, entry->second.deleted ? nullptr : &entry->second.value);
    }

private:
    struct Slot {
        PreferenceValue value;
        bool changed = false;
        bool deleted = false;
    };
    using Slots = std::unordered_map<std::string, Slot, TextHash, std::equal_to<>>;

    Slot& Change(std::string_view key);

    Slots slots;
    std::vector<Slots::value_type*> changed;
    bool deletesAll = false;
};

}  // namespace Engine
