/*
 * Creates the template's experiment variables and connects them to the remote configuration. Each
 * variable is registered under a short id, which is also the remote key that sets it. Initialise
 * first creates the template's variables from the configured defaults, then lets the game add its
 * own, and last starts the base class, which calls back here to list, set and clear variables by
 * id. Remote keys without a variable of that id are ignored. A variant that is set is also
 * reported to analytics.
 */
#include "template/experiments/BaseTemplateExperimentManager.h"

#include "template/analytics/TemplateAnalyticsManager.h"
#include "template/configuration/RuntimeConfiguration.h"
#include "template/startup/BaseTemplateInitialiser.h"

namespace Halvix::Template {

// The order matters. The base class applies remote values only to ids that are registered at that
// moment, so a variable created after the last step would keep its default until the next remote
// update.
void BaseTemplateExperimentManager::Initialise(const std::function<void()>& createCustomVariables) {
    // CreateVariables is virtual, so a subclass's own variables are created within this call,
    // before the callback runs.
    CreateVariables(
        GetInitialiser().Cast<BaseTemplateInitialiser>()->GetRuntimeConfiguration()->experimentDefaults);
    // The callback is optional; calling an empty std::function would throw std::bad_function_call.
    if (createCustomVariables) createCustomVariables();
    // The overload without arguments, from ExperimentManager. It applies remote values at once if
    // a valid configuration has already arrived, and otherwise leaves that to the first update.
    Initialise();
}

void BaseTemplateExperimentManager::CreateVariables(const TemplateExperimentDefaults& defaults) {
    // The ids are abbreviated to stay within 12 characters, and several, such as "rvs_bypassed"
    // and "promo_blktme", use all 12. An id must equal its remote key exactly, so renaming one
    // here cuts it off from the values already set up under the old name.
    advertsDisabled = CreateBooleanVariable("ads_disab", defaults.advertsDisabled, true);
    bannersEnabled = CreateBooleanVariable("bann_enab", defaults.bannersEnabled, true);
    interstitialsEnabled = CreateBooleanVariable("inter_enab", defaults.interstitialsEnabled, true);
    rewardedVideosEnabled = CreateBooleanVariable("rvs_enab", defaults.rewardedVideosEnabled, true);
    bypassRewardedVideos = CreateBooleanVariable("rvs_bypassed", defaults.bypassRewardedVideos, true);

    advertInterval = CreateDoubleVariable("ad_interval", defaults.advertInterval, true);
    advertBlockTime = CreateDoubleVariable("ad_blktme", defaults.advertBlockTime, true);
    // Kept as a variable apart from "ad_blktme", so the first session's wait can be tuned alone.
    // The shipped defaults are 120 seconds here and 60 there.
    firstSessionAdvertBlockTime =
        CreateDoubleVariable("ad_blktme_1", defaults.firstSessionAdvertBlockTime, true);
    crossPromotionDuration = CreateDoubleVariable("promo_durat", defaults.crossPromotionDuration, true);
    crossPromotionBlockTime = CreateDoubleVariable("promo_blktme", defaults.crossPromotionBlockTime, true);
    crossPromotionAdvertBlockTime =
        CreateDoubleVariable("pr_ad_blktme", defaults.crossPromotionAdvertBlockTime, true);

    const auto& segments = defaults.segmentDefaults;
    // The segment rules are patterns, so they are made as wildcard variables and not as plain
    // strings. Their default is empty, which matches no segment, so they have no effect until a
    // pattern is given.
    interstitialsDisabledSegment =
        CreateWildcardVariable("no_inter_seg", segments.interstitialsDisabledSegment, true);
    bannersDisabledSegment = CreateWildcardVariable("no_bann_seg", segments.bannersDisabledSegment, true);
    rewardedVideoDisabledSegment =
        CreateWildcardVariable("no_rvs_seg", segments.rewardedVideosDisabledSegment, true);
    rewardedVideoBypassedSegment =
        CreateWildcardVariable("byp_rvs_seg", segments.rewardedVideosBypassedSegment, true);
}

Ref<IVariable<bool>> BaseTemplateExperimentManager::CreateBooleanVariable(const std::string& key,
                                                                          bool defaultValue,
                                                                          bool useStoredValue) {
    return Create<BooleanVariable>(key, defaultValue, useStoredValue);
}

Ref<IVariable<int>> BaseTemplateExperimentManager::CreateIntegerVariable(const std::string& key,
                                                                         int defaultValue,
                                                                         bool useStoredValue) {
    return Create<IntegerVariable>(key, defaultValue, useStoredValue);
}

Ref<IVariable<double>> BaseTemplateExperimentManager::CreateDoubleVariable(const std::string& key,
                                                                           double defaultValue,
                                                                           bool useStoredValue) {
    return Create<DoubleVariable>(key, defaultValue, useStoredValue);
}

Ref<IVariable<std::string>> BaseTemplateExperimentManager::CreateStringVariable(
    const std::string& key, const std::string& defaultValue, bool useStoredValue) {
    return Create<StringVariable>(key, defaultValue, useStoredValue);
}

// Returns the same handle type as CreateStringVariable, so the type alone does not tell a caller
// that the value is a pattern. The difference lies in the object behind the handle.
Ref<IVariable<std::string>> BaseTemplateExperimentManager::CreateWildcardVariable(
    const std::string& key, const std::string& defaultValue, bool useStoredValue) {
    return Create<WildcardVariable>(key, defaultValue, useStoredValue);
}

Ref<IVariable<VersionNumber>> BaseTemplateExperimentManager::CreateVersionNumberVariable(
    const std::string& key, const VersionNumber& defaultValue, bool useStoredValue) {
    return Create<VersionNumberVariable>(key, defaultValue, useStoredValue);
}

Ref<IVariable<Vector2>> BaseTemplateExperimentManager::CreateVector2Variable(const std::string& key,
                                                                             Vector2 defaultValue,
                                                                             bool useStoredValue) {
    return Create<Vector2Variable>(key, defaultValue, useStoredValue);
}

// Returned as the base type that ExperimentManager asks for; SetExperimentVariant casts it back to
// reach LogExperiment.
Ref<AnalyticsManager> BaseTemplateExperimentManager::GetAnalyticsManager() const {
    return GetInitialiser()->GetManager<TemplateAnalyticsManager>();
}

// Builds a fresh set on each call, so a caller can clear variables while looping over it without
// touching the map.
OrderedSet<std::string> BaseTemplateExperimentManager::ExperimentSet() const {
    OrderedSet<std::string> ids;
    for (const auto& [id, variable] : variableMap) ids.insert(id);
    return ids;
}

void BaseTemplateExperimentManager::SetExperimentVariant(const std::string& experiment,
                                                         const std::string& variant) {
    // The base class passes on each remote key that has a value, and the remote configuration may
    // hold keys that are no experiment. Without this test, at would fail on the first of them.
    if (!variableMap.contains(experiment)) return;
    variableMap.at(experiment)->Set(variant);
    // Runs each time the variant is applied, so a remote update calls it again even for a variant
    // that has not changed.
    GetAnalyticsManager().Cast<TemplateAnalyticsManager>()->LogExperiment(experiment, variant);
}

void BaseTemplateExperimentManager::ClearExperimentVariant(const std::string& experiment) {
    // The id may come from the previous set of remote keys, which can include some that never had
    // a variable.
    if (variableMap.contains(experiment)) variableMap.at(experiment)->Clear();
}

}  // namespace Halvix::Template
