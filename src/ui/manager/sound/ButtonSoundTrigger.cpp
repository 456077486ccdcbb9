/*
 * Plays a sound on a button's click through a manager that is looked up late. The first click
 * fetches a UiManagerReference shared on the event system's object, which searches the loaded
 * scenes for the initialiser and takes its first IUiManager once that has activated. Until then
 * clicks are silent.
 */
#include "ui/manager/sound/ButtonSoundTrigger.h"

#include "core/managers/Initialiser.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/widgets/Button.h"
#include "ui/manager/sound/UiSoundManager.h"

namespace Halvix {

namespace {

Ref<Initialiser> FindInitialiser() {
    for (const Ref<Engine::Scene>& scene : Service<Engine::Scenes>().Loaded()) {
        for (const Ref<SceneObject>& root : scene->Roots()) {
            if (Ref<Initialiser> initialiser = root->GetComponent<Initialiser>()) return initialiser;
        }
    }
    return nullptr;
}

}  // namespace

void UiManagerReference::HandleCreated() {
    initialiser = FindInitialiser();
    if (!initialiser) return;
    // An activation that has already happened is not waited for; otherwise the event calls
    // Resolve() later.
    if (initialiser->Activated()) {
        Resolve();
    } else {
        initialiser->InitialiserHasActivated.Add(this, &UiManagerReference::Resolve);
    }
}

void UiManagerReference::Resolve() {
    // One activation is enough, so the subscription ends here.
    initialiser->InitialiserHasActivated.Remove(this, &UiManagerReference::Resolve);
    const std::vector<Ref<IUiManager>>& managers = initialiser->GetManagerImplementerList<IUiManager>();
    if (!managers.empty()) uiManager = managers.front();
}

void ButtonSoundTrigger::Describe(Engine::Type<ButtonSoundTrigger>& type) {
    type.Base<Component>()
        .Field("button", &ButtonSoundTrigger::button)
        .Field("buttonSound", &ButtonSoundTrigger::buttonSound);
}

void ButtonSoundTrigger::HandleCreated() {
    button->Clicked.Add(this, &ButtonSoundTrigger::PlaySound);
}

void ButtonSoundTrigger::PlaySound() {
    // Get-or-add lets all buttons under one event system share a single lookup, and the result is
    // kept for later clicks.
    if (!managerReference)
        managerReference =
            Engine::EventSystem::Current()->GetSceneObject()->GetOrAddComponent<UiManagerReference>();
    const Ref<IUiManager>& manager = managerReference->UiManager();
    // A missing manager, or one without sounds, leaves the click silent.
    if (const Ref<UiSoundManager> sounds = manager ? manager->SoundManager() : nullptr)
        sounds->Play(buttonSound, 1);
}

}  // namespace Halvix
