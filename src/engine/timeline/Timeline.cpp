/*
 * Registers the fields of a timeline, its clips and its scene references by name; playing them is
 * the work of TimelinePlayer.
 */
#include "engine/timeline/Timeline.h"

namespace Engine {

void SceneReference::Describe(Type<SceneReference>& type) {
    type.Field("key", &SceneReference::key).Shorthand("key");
}

void Timeline::Clip::Describe(Type<Clip>& type) {
    type.Named("TimelineClip")
        .Field("start", &Clip::start)
        .Field("duration", &Clip::duration)
        .Field("asset", &Clip::asset);
}

void Timeline::Describe(Type<Timeline>& type) {
    type.Base<Asset>().Field("tracks", &Timeline::tracks);
}

}  // namespace Engine
