#pragma once

#include "template/experiments/BaseTemplateExperimentManager.h"

namespace Halvix::Template {

struct IdleExperiment;

/// Adds the idle game's remote variables: the pause between unlock prompts, and a switch that turns each
/// experiment off.
class IdleTemplateExperimentManager : public BaseTemplateExperimentManager {
public:
    using Defaults = IdleTemplateExperimentDefaults;

    bool ExperimentDisabled(const IdleExperiment& experiment) const;
    /// In seconds.
    const Handle<double>& UnlocksBlockTime() const { return unlocksBlockTime; }

protected:
    void CreateVariables(const TemplateExperimentDefaults& defaults) override;

private:
    Handle<double> unlocksBlockTime;
    OrderedMap<int, Handle<bool>> experimentDisabledMap;  ///< By the entry's position.
};

}  // namespace Halvix::Template
