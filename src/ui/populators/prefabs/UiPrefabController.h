#pragma once

#include <functional>
#include "ui/populators/ElementValue.h"
#include "ui/populators/graphics/ProgressSmoothing.h"
#include "ui/populators/prefabs/PrefabComponents.h"

namespace Halvix {

/// Binds a spawned instance to its node by names, in place of views. A rich text, an image or a button is
/// matched by its object's name, a disabler by its id, and a parameter of the root's animator by "progress_",
/// "index_", "count_" or "enable_" and an id. Any other text that starts with "loc_" is translated.
class UiPrefabController : public Engine::Object {
public:
    using Progress = ProgressSmoothing;

    Event<const std::string&> OnAnimationEvent;
    Event<UiPrefabEvent> OnEvent;

    void SetupInstance(const Ref<UiDataStorageNodePrefab>& prefabData, const Ref<SceneObject>& prefabInstance,
                       const Progress& progressEvaluator);
    void ShutdownInstance(const Ref<UiDataStorageNodePrefab>& prefabData) {
        prefabData->OnInstanceRemoved(instance);
    }
    /// Pushes the node's values onto the instance's widgets, unless they are gone.
    void Refresh();

private:
    /// Keeps one widget up to date.
    struct Link {
        Ref<Engine::Component> widget;
        std::function<void()> push;
    };

    void BindTexts(const SceneObject& root);
    void BindAnimator(const SceneObject& root);
    void BindProgressImages(const SceneObject& root, const Progress& progress);
    void BindButtons(const SceneObject& root);
    void BindDisablers(const SceneObject& root);

    Ref<UiDataStorageNodePrefab> data;
    Ref<UiPrefabInstance> instance;
    std::vector<Link> links;
};

}  // namespace Halvix
