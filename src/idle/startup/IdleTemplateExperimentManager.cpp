/*
 * Creates the remote variables that can switch single experiments off and answers from them; the
 * initialiser must have resolved its designer list before the variables are created.
 */
#include "idle/startup/IdleTemplateExperimentManager.h"
#include "idle/startup/IdleTemplateInitialiser.h"

namespace Halvix::Template {

void IdleTemplateExperimentManager::CreateVariables(const TemplateExperimentDefaults& defaults) {
    BaseTemplateExperimentManager::CreateVariables(defaults);

    OrderedSet<int> modes;
    for (const IdleExperiment& experiment :
         GetInitialiser().Cast<IdleTemplateInitialiser>()->DesignerExperiments()) {
        // The variable's name is built from the mode's hash, so a second entry with the same mode
        // would repeat it.
        if (modes.contains(*experiment.Mode())) continue;
        modes.insert(*experiment.Mode());
        experimentDisabledMap[experiment.position] =
            CreateBooleanVariable("noex_" + experiment.Hash(), false, true);
    }
    unlocksBlockTime =
        CreateDoubleVariable("unlks_blktme", defaults.idleTemplateDefaults.unlocksBlockTime, true);
}

// A position without a switch counts as not disabled.
bool IdleTemplateExperimentManager::ExperimentDisabled(const IdleExperiment& experiment) const {
    return experimentDisabledMap.contains(experiment.position) &&
           experimentDisabledMap.at(experiment.position)->Value();
}

}  // namespace Halvix::Template
