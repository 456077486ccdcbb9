/*
 * Maps a fraction of the time to a fraction of the way, pinned to 0 and 1 outside that range.
 */
#include "engine/animation/Ease.h"

namespace Engine {

float Eased(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    constexpr float overshoot = 1.70158f;
    const float left = 1 - t;
    switch (ease) {
        case Ease::Smooth: return t * t * (3 - 2 * t);
        case Ease::Linear: return t;
        case Ease::Step: return 0;
        case Ease::In: return t * t;
        case Ease::Out: return 1 - left * left;
        case Ease::InOut: return t < 0.5f ? 2 * t * t : 1 - 2 * left * left;
        // The bracket is -1 at the start, which gives 0. The peak is about 1.1, near t = 0.58.
        case Ease::Overshoot: return 1 + left * left * (overshoot - (overshoot + 1) * left);
    }
    return t;
}

}  // namespace Engine
