/*
 * Lets a menu's animation clip close it: the clip's "Close" event reaches Close, which passes the
 * request to the game manager that OnInitialise fetched through the initialiser.
 */
#include "idle/hud/IdleTemplateGenericMenu.h"
#include "idle/IdleTemplateGameManager.h"
#include "idle/startup/IdleTemplateInitialiser.h"

namespace Halvix::Template {

void IdleTemplateGenericMenu::Describe(Engine::Type<IdleTemplateGenericMenu>& type) {
    type.Base<UiPrefabInstance>().AnimationEvent("Close", &IdleTemplateGenericMenu::Close);
}

void IdleTemplateGenericMenu::OnInitialise() {
    UiPrefabInstance::OnInitialise();
    gameManager = GetManager()->GetInitialiser().Cast<IdleTemplateInitialiser>()->GameManager();
}

void IdleTemplateGenericMenu::Close() {
    gameManager->CloseGenericMenu();
}

}  // namespace Halvix::Template
