#pragma once

#include "ui/populators/prefabs/PrefabComponents.h"

namespace Halvix::Template {

class IdleTemplateGameManager;

/// The base of a menu that a game adds to the HUD. Its clip can close it, with the event "Close".
class IdleTemplateGenericMenu : public UiPrefabInstance {
public:
    static void Describe(Engine::Type<IdleTemplateGenericMenu>& type);

    const Ref<IdleTemplateGameManager>& GameManager() const { return gameManager; }

protected:
    void OnInitialise() override;
    void Close();

private:
    Ref<IdleTemplateGameManager> gameManager;
};

}  // namespace Halvix::Template
