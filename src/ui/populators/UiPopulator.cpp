#include "ui/populators/UiPopulator.h"

#include "ui/binding/UiNodeHost.h"

namespace Halvix {

void UiPopulator::Describe(Engine::Type<UiPopulator>& type) {
    type.Base<ExtendedSerialisationBehaviour>();
}

void UiPopulator::HandleFirstFrame() {
    if (!Setup()) {
        SetEnabled(false);
        return;
    }
    if (UseObservers()) {
        RegisterObservers();
    } else if (ActiveAndEnabled()) {  // Setup may have deactivated the view's own object.
        RegisterForUpdate();
    }
    wasSetup = true;
    Refresh();
}

void UiPopulator::HandleEnabled() {
    if (!wasSetup) return;
    if (!UseObservers()) RegisterForUpdate();
    Refresh();
}

void UiPopulator::HandleDisabled() {
    if (wasSetup && !UseObservers()) UnregisterForUpdate();
}

void UiPopulator::HandleDestroyed() {
    if (wasSetup) {
        if (UseObservers()) UnregisterObservers();
        Shutdown();
    }
    ExtendedSerialisationBehaviour::HandleDestroyed();
}

UpdateState UiPopulator::OnUpdate() {
    const Ref<UiDataStorageNode> node = Node();
    if (node && node->AnimatorReferenceCount() > 0) OnAnimate();
    Refresh();
    return UpdateState::Updating;
}

void UiPopulator::RegisterForUpdate() {
    RegisterForUpdate(UpdateType::Frame);
}

void UiPopulator::UnregisterForUpdate() {
    UnregisterForUpdate(UpdateType::Frame);
}

void UiPopulator::UnregisterObservers() {
    for (const auto& end : std::exchange(observations, {})) end(*this);
}

UiPopulator::LocalisationValue UiPopulator::Wrap(Halvix::LocalisationValue& value,
                                                 const std::string& defaultKey) const {
    return {Node(), value, defaultKey};
}

float UiPopulator::UiDeltaTime() const {
    const Ref<UiDataStorageNode> node = Node();
    const Ref<UiNodeHost> manager = node ? node->GetManager() : nullptr;
    return manager ? manager->DeltaTime() : 0;
}

}  // namespace Halvix
