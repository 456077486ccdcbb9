/*
 * Serves two per-frame debugging aids: one sends a physics ray from the main camera through the
 * pointer, the other adds to a total and writes it to a text widget. They share no state.
 */
#include "game/debug/DebugComponents.h"

#include "engine/format/Format.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/text/widgets/RichText.h"

namespace Halvix::Bowling {

void TapManager::Describe(Engine::Type<TapManager>& type) {
    type.Base<Component>().Field("everything", &TapManager::everything);
}

void TapManager::HandleFrame() {
    const Engine::Input& input = Service<Engine::Input>();
    // Frames without a press end here, before touch 0 is read.
    if (!input.PointerDown()) return;
    const Engine::Ray ray = Engine::Camera::Main()->ScreenPointToRay(input.GetTouch(0).position);
    Service<Engine::Physics>().Raycast(ray, Maths::Infinity, everything);
}

void ShotValueCalculator::Describe(Engine::Type<ShotValueCalculator>& type) {
    type.Base<Component>()
        .Field("targetValue", &ShotValueCalculator::targetValue)
        .Field("variance", &ShotValueCalculator::variance)
        .Field("poolSize", &ShotValueCalculator::poolSize)
        .Field("displayText", &ShotValueCalculator::displayText);
}

void ShotValueCalculator::HandleFrame() {
    // Grows once a frame, not once a shot: a target of 5 reaches 300 after 60 frames.
    averageTotal += targetValue;
    displayText->SetText(
        Engine::Format("Current Total: {0}\nExpected Average: {1}", randomisedTotal, averageTotal));
}

}  // namespace Halvix::Bowling
