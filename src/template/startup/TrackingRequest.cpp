/*
 * Shows the tracking explanation as a chain of coroutines around one timer, which runs from 0 to
 * fadeDuration and back. Ask and Leave share it through FadeTo. Initialise must come before
 * Activate, because Ask uses the manager without a check.
 */
#include "template/startup/TrackingRequest.h"

#include "engine/object/Time.h"
#include "engine/reflection/Type.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "services/adverts/AdvertManager.h"

namespace Halvix::Template {

void TrackingRequest::Describe(Engine::Type<TrackingRequest>& type) {
    type.Base<EngineBehaviour>()
        .Field("fadeDuration", &TrackingRequest::fadeDuration)
        .Field("canvasGroup", &TrackingRequest::canvasGroup);
}

void TrackingRequest::Initialise(const Ref<AdvertManager>& advertManager) {
    manager = advertManager;
}

void TrackingRequest::Activate(std::function<void()> onComplete) {
    BeginRoutine(Ask(std::move(onComplete)));
}

float TrackingRequest::DeltaTime() const {
    const float deltaTime = Service<Engine::Time>().UnscaledDeltaTime();
    // With the default of 0.2, a frame of 0.05 seconds moves the alpha by a quarter, and one of
    // 0.3 counts as 0.
    return deltaTime < fadeDuration ? deltaTime : 0;
}

Routine TrackingRequest::FadeTo(float endTime) {
    // The exact comparison relies on MoveTowards stopping on endTime instead of passing it.
    while (timer != endTime) {
        timer = Maths::MoveTowards(timer, endTime, DeltaTime());
        canvasGroup->SetAlpha(timer / fadeDuration);
        co_await NextFrame();
    }
}

Routine TrackingRequest::Ask(std::function<void()> onComplete) {
    co_await FadeTo(fadeDuration);
    const auto done = Bind(this, [this, onComplete] { BeginRoutine(Leave(onComplete)); });
    // When the request returns false the callback is run here, or Leave would not start.
    if (!manager->RequestTracking(done)) done();
}

Routine TrackingRequest::Leave(std::function<void()> onComplete) {
    co_await FadeTo(0);
    if (onComplete) onComplete();
    Destroy(GetSceneObject());
}

}  // namespace Halvix::Template
