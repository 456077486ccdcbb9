#pragma once

namespace Engine {
template <class T>
class Type;
}

namespace Halvix {

/// How a bar follows its value: at once, or catching up in game time.
struct ProgressSmoothing {
    /// Which changes are smoothed.
    enum class SmoothingDirection { Both, Positive, Negative };

    static void Describe(Engine::Type<ProgressSmoothing>& type);

    /// What to show in this frame.
    float Evaluate(float currentProgress, float targetProgress) const;

    bool inverted = false;
    float smoothing = 0;  ///< The share of the way that is left after a second.
    SmoothingDirection smoothingDirection = SmoothingDirection::Both;
};

}  // namespace Halvix
