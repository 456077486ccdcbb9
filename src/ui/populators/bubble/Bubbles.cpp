#include "ui/populators/bubble/Bubbles.h"

#include "engine/object/Time.h"
#include "engine/ui/widgets/Button.h"

namespace Halvix {

void UiIdleRandomRewardAdvertPopulator::Describe(Engine::Type<UiIdleRandomRewardAdvertPopulator>& type) {
    type.Base<UiNodePopulator>().Base<RoamingMotion>();
}

void UiIdleRandomRewardAdvertPopulator::HandleEnabled() {
    Trigger(*this);  // First, or the refresh would take one more step of the last flight.
    UiPopulator::HandleEnabled();
}

void UiSelectorPopulatorRandomAdvert::Describe(Engine::Type<UiSelectorPopulatorRandomAdvert>& type) {
    type.Base<UiSelectorPopulator>()
        .Field("randomAdvert", &UiSelectorPopulatorRandomAdvert::randomAdvert)
        .Field("onState", &UiSelectorPopulatorRandomAdvert::onState);
}

void UiSelectorPopulatorRandomAdvert::RefreshState(const std::string& state) {
    if (!AcquireChanged(state)) return;
    if (randomAdvert.Empty())
        randomAdvert = GetComponentInChildren<UiIdleRandomRewardAdvertPopulator>(Engine::Search::All);
    if (randomAdvert) state == onState ? randomAdvert->Show() : randomAdvert->Hide();
}

void Bounce::Describe(Engine::Type<Bounce>& type) {
    type.Base<Component>().Base<RoamingMotion>().Field("bounceButton", &Bounce::bounceButton);
}

void Bounce::Show() {
    Enter(*this);
    if (bounceButton) bounceButton->SetInteractable(true);
}

void Bounce::Hide() {
    Leave(*this);
    if (bounceButton) bounceButton->SetInteractable(false);
}

void Bounce::HandleCreated() {
    if (bounceButton.Empty()) bounceButton = GetComponent<Engine::Button>();
    GetSceneObject()->SetActive(false);
}

void Bounce::HandleFrame() {
    Step(*this, Service<Engine::Time>().DeltaTime());
}

}  // namespace Halvix
