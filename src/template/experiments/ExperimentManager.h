#pragma once

#include "core/managers/Manager.h"

namespace Halvix {
class AnalyticsManager;
}

namespace Halvix::Template {

/// Follows the remote configuration, and tells its subclass which variables to set and to clear.
class ExperimentManager : public Manager {
public:
    /// Until this is called, updates are only recorded.
    virtual void Initialise();

protected:
    void OnInitialise() override;
    void OnShutdown() override;

    virtual Ref<AnalyticsManager> GetAnalyticsManager() const = 0;
    /// The id of every variable.
    virtual OrderedSet<std::string> ExperimentSet() const = 0;
    virtual void SetExperimentVariant(const std::string& experiment, const std::string& variant) = 0;
    virtual void ClearExperimentVariant(const std::string& experiment) = 0;

private:
    void OnRemoteConfigsUpdatedEvent();
    void SetupExperiments();
    void SetRemoteVariants();

    std::optional<OrderedSet<std::string>> keySet;
    bool initialised = false;
};

}  // namespace Halvix::Template
