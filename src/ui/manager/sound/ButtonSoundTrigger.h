#pragma once

#include "ui/binding/UiNodeHost.h"

namespace Engine {
class Button;
}

namespace Halvix {

class UiSoundManager;

/// A manager through which a plain button can find the UI's sounds.
class IUiManager {
public:
    virtual ~IUiManager() = default;

    virtual Ref<UiSoundManager> SoundManager() const = 0;
};

/// Finds the scene's IUiManager, as soon as the initialiser has activated.
class UiManagerReference : public Engine::Component {
public:
    /// Empty until then, and when no manager is one.
    const Ref<IUiManager>& UiManager() const { return uiManager; }

    void HandleCreated() override;

private:
    void Resolve();

    Ref<Initialiser> initialiser;
    Ref<IUiManager> uiManager;
};

/// Gives a sound to a button that has no data node.
class ButtonSoundTrigger : public Engine::Component {
public:
    static void Describe(Engine::Type<ButtonSoundTrigger>& type);

    void HandleCreated() override;

private:
    void PlaySound();

    Ref<Engine::Button> button;
    ButtonSound buttonSound = ButtonSound::Click;
    Ref<UiManagerReference> managerReference;
};

}  // namespace Halvix
