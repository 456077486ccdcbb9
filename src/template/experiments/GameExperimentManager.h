#pragma once

#include "core/managers/Manager.h"

namespace Halvix::Template {

class BaseTemplateExperimentManager;
class BaseTemplateInitialiser;

/// The place for experiment variables that belong to one game. This game has none.
class GameExperimentManager : public Manager {
public:
    /// Runs after the template's variables have been created, and before remote values are applied.
    void Initialise() {}

    Ref<BaseTemplateInitialiser> TemplateInitialiser() const;
    Ref<BaseTemplateExperimentManager> GetExperimentManager() const;
};

}  // namespace Halvix::Template
