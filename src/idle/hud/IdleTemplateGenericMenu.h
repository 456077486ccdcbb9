#pragma once

#include "ui/populators/prefabs/PrefabComponents.h"

namespace Halvix::Template {

class IdleTemplateGameManager;

/// The base of a menu that a game adds to the HUD.
class IdleTemplateGenericMenu : public UiPrefabInstance {
public:
    const Ref<IdleTemplateGameManager>& GameManager() const { return gameManager; }

protected:
    void OnInitialise() override;
    void Close();

private:
    Ref<IdleTemplateGameManager> gameManager;
};

}  // namespace Halvix::Template
