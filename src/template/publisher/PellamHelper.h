#pragma once

#include "core/Vocabulary.h"
#include "engine/scene/Component.h"

namespace Engine {
class Canvas;
class RectTransform;
}  // namespace Engine

namespace Halvix::Template {

/// Puts the publisher's SDK into the scene, in place of its own object.
class PellamKitLoader : public Engine::Component {
public:
    static void Describe(Engine::Type<PellamKitLoader>& type);

    void HandleCreated() override;

private:
    Ref<SceneObject> pellamKitPrefab;
};

/// Keeps the publisher's cross-promotion panel over a rectangle of the game's own UI.
class PellamCrossPromo : public Engine::Component {
public:
    static void Describe(Engine::Type<PellamCrossPromo>& type);

    /// The SDK decides when its panel shows.
    void Show(bool /*show*/) {}

    void HandleFirstFrame() override;
    void HandleFrame() override;

private:
    Ref<Engine::Canvas> canvas;
    Ref<Engine::RectTransform> rectTransform;
    Ref<Engine::Canvas> canvasCrossPromoPrefab;

    Ref<Engine::Canvas> canvasCrossPromo;
    Ref<Engine::RectTransform> pellamCrossPromo;
};

/// Where the publisher's SDK and a game leave each other the outcome of a purchase. It is a runtime service.
struct PellamIapHelper {
    bool succeeded = false;
    bool failed = false;
};

}  // namespace Halvix::Template
