/*
 * Acquires the two managers that a restart needs and goes to the first scene once loading is
 * complete.
 */
#include "template/startup/RestartInitialiser.h"

#include "core/scenes/SceneManager.h"
#include "engine/reflection/Type.h"
#include "template/adverts/TemplateAdvertManager.h"
#include "template/save/TemplateSaveGameManager.h"

namespace Halvix::Template {

void RestartInitialiser::Describe(Engine::Type<RestartInitialiser>& type) {
    type.Base<SceneInitialiser>();
}

Ref<SaveGameManager> RestartInitialiser::GetSaveGameManager() const {
    return saveGameManager;
}

void RestartInitialiser::OnInitialise() {
    SceneInitialiser::OnInitialise();
    // The result is not kept, unlike that of the save manager, which GetSaveGameManager has to
    // return.
    AcquireManager<TemplateAdvertManager>();
    saveGameManager = AcquireManager<TemplateSaveGameManager>();
}

void RestartInitialiser::OnLoadingComplete() {
    GetSceneManager()->LoadScene(GetSceneManager()->FirstSceneName());
}

}  // namespace Halvix::Template
