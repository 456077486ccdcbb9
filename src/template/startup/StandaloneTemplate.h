/*
 * Declares an initialiser and the game manager that it acquires, each able to reach the other. The
 * initialiser holds the managers, and the game manager finds its way back by casting its own
 * initialiser. Server access and sound are overridden only to throw NotImplementedError, so a
 * standalone run must not call them.
 */
#pragma once

#include "template/experiments/BaseTemplateExperimentManager.h"
#include "template/managers/BasicTemplateGameManager.h"
#include "template/startup/BaseTemplateInitialiser.h"

// The least that runs on the template: its start-up, with no game.
namespace Halvix::Template {

class StandaloneTemplateInitialiser;

/// A game manager with no server client.
class StandaloneTemplateGameManager : public BasicTemplateGameManager {
public:
    Ref<HalvixIoManager> IoManager() const override;

protected:
    std::string GameManagerKey() const override { return "StandaloneGameManager"; }
    Ref<StandaloneTemplateInitialiser> TemplateInitialiser() const;
};

/// It has no sound setting either.
class StandaloneGameManager : public StandaloneTemplateGameManager {
public:
    bool SoundEnabled() const override;
    void SetSoundEnabled(bool value) override;
};

class StandaloneTemplateInitialiser : public BaseTemplateInitialiser {
public:
    static void Describe(Engine::Type<StandaloneTemplateInitialiser>& type);

    // This getter keeps the concrete type. BaseGameManager cannot, since C++ lets an override
    // narrow its return type for plain pointers and references, not for a class such as Ref.
    const Ref<StandaloneGameManager>& GameManager() const { return gameManager; }
    const Ref<StandaloneExperimentManager>& ExperimentManager() const { return experimentManager; }
    Ref<BaseTemplateGameManager> BaseGameManager() const override { return gameManager; }
    Ref<BaseTemplateExperimentManager> BaseExperimentManager() const override { return experimentManager; }

protected:
    void OnInitialise() override;

private:
    Ref<StandaloneGameManager> gameManager;
    Ref<StandaloneExperimentManager> experimentManager;
};

}  // namespace Halvix::Template
