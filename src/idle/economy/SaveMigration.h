#pragma once

#include "data/save/SaveGameManager.h"
#include "data/storages/DataStorage.h"
#include "idle/IdleEnumerations.h"
#include "idle/economy/IdleSaveKeys.h"

namespace Halvix::Template {

/// Moves what older versions saved to the keys in use now. On a save that is up to date it changes nothing.
void PatchPreferences(SaveGameManager& store, const DataStorage& sheets, const IdleSaveKeys& keys,
                      PatchMode mode);

}  // namespace Halvix::Template
