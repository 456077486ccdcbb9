/*
 * Brings the publisher's prefabs into the scene by cloning them, and in each frame moves the
 * cloned cross-promotion panel to the screen position of a rectangle in the game's UI.
 */
#include "template/publisher/PellamHelper.h"

#include "engine/scene/Clone.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/canvas/Canvas.h"
#include "ui/manager/screen/RectTransformExtensions.h"

namespace Halvix::Template {

void PellamKitLoader::Describe(Engine::Type<PellamKitLoader>& type) {
    type.Base<Component>().Field("pellamKitPrefab", &PellamKitLoader::pellamKitPrefab);
}

void PellamKitLoader::HandleCreated() {
    Clone(pellamKitPrefab);
    // Takes this component with it, so the clone is made first.
    Destroy(GetSceneObject());
}

void PellamCrossPromo::Describe(Engine::Type<PellamCrossPromo>& type) {
    type.Base<Component>()
        .Field("canvas", &PellamCrossPromo::canvas)
        .Field("rectTransform", &PellamCrossPromo::rectTransform)
        .Field("canvasCrossPromoPrefab", &PellamCrossPromo::canvasCrossPromoPrefab);
}

void PellamCrossPromo::HandleFirstFrame() {
    canvasCrossPromo = Clone(canvasCrossPromoPrefab);
    // The prefab's first child has to be the panel's RectTransform, as that is the one moved in
    // each frame.
    pellamCrossPromo = canvasCrossPromo->GetTransform()->Child(0).Cast<Engine::RectTransform>();
}

void PellamCrossPromo::HandleFrame() {
    const Vector2 pivot = rectTransform->Pivot();
    // The same pivot goes into the reading and the writing, so that one point of each rectangle is
    // matched.
    const Vector2 onScreen = RectTransformExtensions::GetScreenPosition(*rectTransform, canvas, pivot);
    RectTransformExtensions::SetScreenPosition(*pellamCrossPromo, canvasCrossPromo, onScreen, pivot);
}

}  // namespace Halvix::Template
