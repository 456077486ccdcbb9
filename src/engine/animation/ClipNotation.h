#pragma once

#include "engine/animation/AnimationClip.h"

namespace Engine {

/// Reads `{path: Arm, property: rotation.x, keys: [[0, 0], [0.5, 90, overshoot]]}`.
ClipTrack ReadTrack(const ContentNode& node, Ease clipEase, bool cyclic);

/// Reads `[0.4, Name]` or `[0.4, Name, text]`.
ClipEvent ReadEvent(const ContentNode& node);

}  // namespace Engine
