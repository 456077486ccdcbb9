#pragma once

#include <string>

namespace Engine {
template <class T>
class Type;
}

namespace Halvix::Template {

/// The idle template's share of the defaults.
struct IdleTemplateExperimentDefaults {
    static void Describe(Engine::Type<IdleTemplateExperimentDefaults>& type);

    double unlocksBlockTime = 60;
};

/// The game's share. It has no variables of its own.
struct GameExperimentDefaults {
    static void Describe(Engine::Type<GameExperimentDefaults>&) {}
};

/// What the experiment variables hold until the remote configuration says otherwise. Times are in seconds.
struct TemplateExperimentDefaults {
    /// Wildcard patterns. An empty one matches no segment.
    struct SegmentDefaults {
        static void Describe(Engine::Type<SegmentDefaults>& type);

        std::string interstitialsDisabledSegment;
        std::string bannersDisabledSegment;
        std::string rewardedVideosDisabledSegment;
        std::string rewardedVideosBypassedSegment;
    };

    static void Describe(Engine::Type<TemplateExperimentDefaults>& type);

    bool advertsDisabled = false;
    bool bannersEnabled = true;
    bool interstitialsEnabled = true;
    bool rewardedVideosEnabled = true;
    bool bypassRewardedVideos = false;
    double advertInterval = 120;
    double advertBlockTime = 60;
    double firstSessionAdvertBlockTime = 120;
    double crossPromotionDuration = 60;
    double crossPromotionBlockTime = 60;
    double crossPromotionAdvertBlockTime = 120;
    IdleTemplateExperimentDefaults idleTemplateDefaults;
    SegmentDefaults segmentDefaults;
    GameExperimentDefaults gameDefaults;
};

}  // namespace Halvix::Template
