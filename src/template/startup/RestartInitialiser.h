#pragma once

#include "data/scenes/SceneInitialiser.h"

namespace Halvix::Template {

class TemplateSaveGameManager;

/// The initialiser of the scene "Restart". It keeps the advert and save managers alive, lets every other of
/// the game's managers end, and loads the first scene again.
class RestartInitialiser : public SceneInitialiser {
public:
    static void Describe(Engine::Type<RestartInitialiser>& type);

    Ref<SaveGameManager> GetSaveGameManager() const override;
    const Ref<TemplateSaveGameManager>& GetTemplateSaveGameManager() const { return saveGameManager; }

protected:
    void OnInitialise() override;
    void OnLoadingComplete() override;

private:
    Ref<TemplateSaveGameManager> saveGameManager;
};

}  // namespace Halvix::Template
