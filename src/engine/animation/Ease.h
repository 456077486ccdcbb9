#pragma once

namespace Engine {

/// How a value travels from one end of a move to the other. In, Out and InOut are quadratic.
enum class Ease {
    Smooth,  ///< In a curve, flows through the keys without passing them. Alone, starts and ends at rest.
    Linear,
    Step,  ///< Holds the first value, then jumps.
    In,
    Out,
    InOut,
    Overshoot,  ///< Goes a tenth too far and settles back.
};

/// How much of the way has been covered when the fraction `t` of the time has passed.
float Eased(Ease ease, float t);

}  // namespace Engine
