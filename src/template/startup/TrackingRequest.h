#pragma once

#include "core/objects/EngineBehaviour.h"

namespace Engine {
class CanvasGroup;
}

namespace Halvix {
class AdvertManager;
}

namespace Halvix::Template {

/// The explanation that stands behind the system's request for permission to track. It fades in, asks, fades
/// out and destroys itself.
class TrackingRequest : public EngineBehaviour {
public:
    static void Describe(Engine::Type<TrackingRequest>& type);

    void Initialise(const Ref<AdvertManager>& advertManager);
    void Activate(std::function<void()> onComplete);

private:
    /// Nothing for a frame as long as a whole fade, which would otherwise skip it.
    float DeltaTime() const;
    Routine FadeTo(float endTime);
    Routine Ask(std::function<void()> onComplete);
    Routine Leave(std::function<void()> onComplete);

    float fadeDuration = 0.2f;
    Ref<Engine::CanvasGroup> canvasGroup;

    Ref<AdvertManager> manager;
    float timer = 0;
};

}  // namespace Halvix::Template
