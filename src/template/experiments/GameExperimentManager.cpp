/*
 * Gives a game's own experiment manager its way to the template's, by asking the scene's
 * initialiser for it on each call.
 */
#include "template/experiments/GameExperimentManager.h"

#include "template/startup/BaseTemplateInitialiser.h"

namespace Halvix::Template {

Ref<BaseTemplateInitialiser> GameExperimentManager::TemplateInitialiser() const {
    return GetInitialiser().As<BaseTemplateInitialiser>();
}

Ref<BaseTemplateExperimentManager> GameExperimentManager::GetExperimentManager() const {
    return TemplateInitialiser()->BaseExperimentManager();
}

}  // namespace Halvix::Template
