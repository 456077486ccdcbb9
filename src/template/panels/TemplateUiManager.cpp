/*
 * Supplies the parts of the UI manager that need not be templates: the sound and translation
 * sources, the hiding of closed panels, and the helpers behind LoadOrRecycle.
 */
#include "template/panels/TemplateUiManager.h"

#include "data/assets/AssetManager.h"
#include "template/localisation/TemplateDataManager.h"
#include "template/startup/BaseTemplateInitialiser.h"

namespace Halvix::Template {

// The initialiser has to be a BaseTemplateInitialiser, as the result of the cast is used
// unchecked.
Ref<UiSoundManager> TemplateUiManager::SoundManager() const {
    return GetInitialiser().Cast<BaseTemplateInitialiser>()->GetUiSoundManager();
}

void TemplateUiManager::SetDataMananger(const Ref<TemplateDataManager>& dataManager) {
    SetLocalisationConverter(dataManager);
}

void TemplateUiManager::Close(const Ref<UiManagerPanel>& panel) {
    const auto recyclable = panel.As<Panel<>>();
    // Panels of other classes are closed by the base class; only template panels are hidden here
    // and kept.
    if (!recyclable) return UiManager::Close(panel);
    // Runs before the panel is hidden, so HasClosed handlers still find it as it was shown.
    recyclable->OnClose(true);
    recyclable->SceneSetActive(false);
}

void TemplateUiManager::ThrowLoadedAsOther(const std::string& panelName,
                                           const Engine::TypeInfo& wanted) const {
    // The name must belong to a loaded panel, which holds since LoadOrRecycle has checked
    // HasPanel.
    throw InvalidOperationError("Panel was previously loaded as a: " + GetPanelByName(panelName)->TypeName() +
                                ": but is now being loaded as a: " + wanted.Name());
}

Ref<IAssetHandle> TemplateUiManager::CompleteNextFrame(DefaultAsynchronousOperation<> operation,
                                                       const Ref<IAssetHandle>& parentHandle,
                                                       std::function<void()> finaliseAction,
                                                       bool persist) const {
    return GetAssetManager()->CreateAssetLoadGroup(std::move(operation), parentHandle,
                                                   std::move(finaliseAction), persist);
}

}  // namespace Halvix::Template
