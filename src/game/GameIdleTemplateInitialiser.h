#pragma once

#include "game/IdleGameManager.h"
#include "idle/startup/IdleTemplateInitialiser.h"

namespace Halvix::Bowling {

/// The initialiser of the game's first scene.
class GameIdleTemplateInitialiser : public Template::IdleTemplateInitialiser {
public:
    /// The game runs no experiment of its own.
    enum class ExperimentMode {};

protected:
    Ref<Template::IdleTemplateGameManager> AcquireGameManager() override {
        return AcquireManager<IdleGameManager>();
    }
    const Engine::EnumerationInfo& ExperimentModes() const override {
        return Engine::EnumerationOf<ExperimentMode>();
    }
};

}  // namespace Halvix::Bowling
