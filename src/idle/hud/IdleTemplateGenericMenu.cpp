#include "idle/hud/IdleTemplateGenericMenu.h"
#include "idle/IdleTemplateGameManager.h"
#include "idle/startup/IdleTemplateInitialiser.h"

namespace Halvix::Template {

void IdleTemplateGenericMenu::OnInitialise() {
    UiPrefabInstance::OnInitialise();
    gameManager = GetManager()->GetInitialiser().Cast<IdleTemplateInitialiser>()->GameManager();
}

void IdleTemplateGenericMenu::Close() {
    gameManager->CloseGenericMenu();
}

}  // namespace Halvix::Template
