/*
 * Describes to the engine the starting values of the experiment variables. The main structure
 * nests three others, for the idle template, for segments and for the game, and each is registered
 * as one field with a description of its own. The values end up in
 * BaseTemplateExperimentManager::CreateVariables, which turns most of them into variables.
 */
#include "template/configuration/TemplateExperimentDefaults.h"

#include "engine/object/Object.h"

namespace Halvix::Template {

// Registered separately from the main set: CreateVariables in the base experiment manager makes no
// variable from unlocksBlockTime.
void IdleTemplateExperimentDefaults::Describe(Engine::Type<IdleTemplateExperimentDefaults>& type) {
    type.Field("unlocksBlockTime", &IdleTemplateExperimentDefaults::unlocksBlockTime);
}

// An empty pattern is a usable value and turns the rule off, so none of the four has to be
// supplied.
void TemplateExperimentDefaults::SegmentDefaults::Describe(Engine::Type<SegmentDefaults>& type) {
    type.Field("interstitialsDisabledSegment", &SegmentDefaults::interstitialsDisabledSegment)
        .Field("bannersDisabledSegment", &SegmentDefaults::bannersDisabledSegment)
        .Field("rewardedVideosDisabledSegment", &SegmentDefaults::rewardedVideosDisabledSegment)
        .Field("rewardedVideosBypassedSegment", &SegmentDefaults::rewardedVideosBypassedSegment);
}

void TemplateExperimentDefaults::Describe(Engine::Type<TemplateExperimentDefaults>& type) {
    using Self = TemplateExperimentDefaults;
    // A new default takes three steps: the member, its name here, and a Create call in
    // CreateVariables. The gameDefaults field adds no names, as its Describe is empty.
    type.Field("advertsDisabled", &Self::advertsDisabled)
        .Field("bannersEnabled", &Self::bannersEnabled)
        .Field("interstitialsEnabled", &Self::interstitialsEnabled)
        .Field("rewardedVideosEnabled", &Self::rewardedVideosEnabled)
        .Field("bypassRewardedVideos", &Self::bypassRewardedVideos)
        .Field("advertInterval", &Self::advertInterval)
        .Field("advertBlockTime", &Self::advertBlockTime)
        .Field("firstSessionAdvertBlockTime", &Self::firstSessionAdvertBlockTime)
        .Field("crossPromotionDuration", &Self::crossPromotionDuration)
        .Field("crossPromotionBlockTime", &Self::crossPromotionBlockTime)
        .Field("crossPromotionAdvertBlockTime", &Self::crossPromotionAdvertBlockTime)
        .Field("idleTemplateDefaults", &Self::idleTemplateDefaults)
        .Field("segmentDefaults", &Self::segmentDefaults)
        .Field("gameDefaults", &Self::gameDefaults);
}

}  // namespace Halvix::Template
