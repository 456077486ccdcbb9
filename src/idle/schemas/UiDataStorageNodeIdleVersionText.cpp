/*
 * Fetches the version text's suffix from the game manager on each call; the manager's initialiser
 * has to be an IdleTemplateInitialiser.
 */
#include "idle/schemas/UiDataStorageNodeIdleVersionText.h"

#include "idle/IdleTemplateGameManager.h"
#include "idle/startup/IdleTemplateInitialiser.h"
#include "ui/binding/UiNodeHost.h"

namespace Halvix::Template {

std::string UiDataStorageNodeIdleVersionText::Suffix() const {
    return GetManager()
        ->GetInitialiser()
        .Cast<IdleTemplateInitialiser>()
        ->GameManager()
        ->ExperimentModeHash();
}

}  // namespace Halvix::Template
