#pragma once

#include "engine/maths/Vector3.h"

namespace Halvix::Vector3Extensions {

/// Where `value` falls when projected onto the line through the two points: 0 at `a`, 1 at `b`, not clamped.
inline float InverseLerp(Engine::Vector3 a, Engine::Vector3 b, Engine::Vector3 value) {
    return Engine::Vector3::Dot(b - a, value - a) / (b - a).SqrMagnitude();
}

inline bool Approximately(Engine::Vector3 a, Engine::Vector3 b) {
    using Engine::Maths::Approximately;
    return Approximately(a.x, b.x) && Approximately(a.y, b.y) && Approximately(a.z, b.z);
}

}  // namespace Halvix::Vector3Extensions
