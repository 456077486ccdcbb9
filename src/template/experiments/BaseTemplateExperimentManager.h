/*
 * Declares the experiment manager that owns the variables and gives typed access to them. Each
 * variable is reachable in two ways: through the map, by id and as text, which is how remote
 * values arrive, and through a typed handle, which is how the game reads it. Both lead to the same
 * object, so a remote change shows through handles already given out. The Create functions share
 * one private template that builds and registers, and the accessors are of use only once
 * Initialise has run.
 */
#pragma once

#include "template/configuration/TemplateExperimentDefaults.h"
#include "template/experiments/ExperimentManager.h"
#include "template/experiments/Variable.h"

namespace Halvix::Template {

/// Holds the experiment variables by id, and has those that steer adverts and cross-promotion.
class BaseTemplateExperimentManager : public ExperimentManager {
public:
    // The default argument keeps IVariable<> usable inside the class. That form is the untyped
    // base, which is set from text, and it lets variables of different types share one map.
    template <class T = void>
    using IVariable = Template::IVariable<T>;
    // The typed form of a reference, shared with the map.
    template <class T>
    using Handle = Ref<IVariable<T>>;

    /// Creates the template's variables, then the game's, and applies the remote configuration.
    void Initialise(const std::function<void()>& createCustomVariables);

    // An id of more than 12 characters is an InvalidOperationError, and one that is taken an ArgumentError.
    Handle<bool> CreateBooleanVariable(const std::string& key, bool defaultValue, bool useStoredValue);
    Handle<int> CreateIntegerVariable(const std::string& key, int defaultValue, bool useStoredValue);
    Handle<double> CreateDoubleVariable(const std::string& key, double defaultValue, bool useStoredValue);
    Handle<std::string> CreateStringVariable(const std::string& key, const std::string& defaultValue,
                                             bool useStoredValue);
    // The value is a pattern in which "*" stands for any run of characters, even an empty one, and
    // "?" for exactly one.
    Handle<std::string> CreateWildcardVariable(const std::string& key, const std::string& defaultValue,
                                               bool useStoredValue);
    Handle<VersionNumber> CreateVersionNumberVariable(const std::string& key,
                                                      const VersionNumber& defaultValue, bool useStoredValue);
    Handle<Vector2> CreateVector2Variable(const std::string& key, Vector2 defaultValue, bool useStoredValue);
    template <class T>
    Handle<T> CreateEnumerationVariable(const std::string& key, T defaultValue, bool useStoredValue) {
        // Defined in the header because the enumeration type is known only to the caller, and a
        // template must be visible where it is used. It registers through Create like the rest, so
        // the same limits on the id apply.
        return Create<EnumerationVariable<T>>(key, defaultValue, useStoredValue);
    }

    // The accessors return the member handle itself, which is empty until CreateVariables has run.
    // Copy the handle to keep it beyond the manager's life.
    const Handle<bool>& AdvertsDisabled() const { return advertsDisabled; }
    const Handle<bool>& BannersEnabled() const { return bannersEnabled; }
    const Handle<bool>& InterstitialsEnabled() const { return interstitialsEnabled; }
    const Handle<bool>& RewardedVideosEnabled() const { return rewardedVideosEnabled; }
    const Handle<bool>& BypassRewardedVideos() const { return bypassRewardedVideos; }

    // In seconds.
    const Handle<double>& AdvertInterval() const { return advertInterval; }
    // Its default comes from TemplateExperimentDefaults, as do those of the other times.
    const Handle<double>& AdvertBlockTime() const { return advertBlockTime; }
    const Handle<double>& FirstSessionAdvertBlockTime() const { return firstSessionAdvertBlockTime; }
    const Handle<double>& CrossPromotionDuration() const { return crossPromotionDuration; }
    const Handle<double>& CrossPromotionBlockTime() const { return crossPromotionBlockTime; }
    const Handle<double>& CrossPromotionAdvertBlockTime() const { return crossPromotionAdvertBlockTime; }

    // Patterns, to Compare with the player's segment.
    const Handle<std::string>& InterstitalsDisabledSegment() const { return interstitialsDisabledSegment; }
    // An empty pattern matches nobody, so the rule is off by default.
    const Handle<std::string>& BannersDisabledSegment() const { return bannersDisabledSegment; }
    const Handle<std::string>& RewardedVideoDisabledSegment() const { return rewardedVideoDisabledSegment; }
    const Handle<std::string>& RewardedVideoBypassedSegment() const { return rewardedVideoBypassedSegment; }

protected:
    using ExperimentManager::Initialise;

    /// An override calls the base, and then adds its own.
    virtual void CreateVariables(const TemplateExperimentDefaults& defaults);

    // These four overrides are what ExperimentManager calls back. They work on ids and text only,
    // so the base class needs to know nothing of the variables' types.
    Ref<AnalyticsManager> GetAnalyticsManager() const override;
    OrderedSet<std::string> ExperimentSet() const override;
    // Does nothing for an id that has no variable.
    void SetExperimentVariant(const std::string& experiment, const std::string& variant) override;
    void ClearExperimentVariant(const std::string& experiment) override;

private:
    // Kind is the concrete class to build and T the type of its value. Callers name Kind, and T
    // follows from the default value.
    template <class Kind, class T>
    Handle<T> Create(const std::string& key, const T& defaultValue, bool useStoredValue) {
        // The constructor checks the id's length, so an id that is too long throws before the map
        // has changed.
        Handle<T> variable = New<Kind>(this, key, defaultValue, useStoredValue);
        // Add, and not an assignment, so that a second variable with the same id is an error and
        // cannot quietly replace the first, whose handle may already be in use.
        variableMap.Add(key, variable);
        return variable;
    }

    // Holds the template's variables and the game's alike, so the key is unique across both.
    OrderedMap<std::string, Ref<IVariable<>>> variableMap;
    // Assigned in CreateVariables. An override that leaves out the base call would leave these
    // handles and those below empty.
    Handle<bool> advertsDisabled, bannersEnabled, interstitialsEnabled, rewardedVideosEnabled,
        bypassRewardedVideos;
    Handle<double> advertInterval, advertBlockTime, firstSessionAdvertBlockTime;
    Handle<double> crossPromotionDuration, crossPromotionBlockTime, crossPromotionAdvertBlockTime;
    Handle<std::string> interstitialsDisabledSegment, bannersDisabledSegment, rewardedVideoDisabledSegment,
        rewardedVideoBypassedSegment;
};

/// The experiment manager of a game with no variables beyond the template's.
class StandaloneExperimentManager : public BaseTemplateExperimentManager {};

}  // namespace Halvix::Template
