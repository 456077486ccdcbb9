#pragma once

#include <vector>

#include "engine/maths/Vector3.h"

namespace Halvix {

/// The cubic from `p0` to `p1` with the tangents `m0` and `m1`, as `t` runs from 0 to 1.
namespace SplineHelper::Hermite {

/// `t` is not clamped.
Engine::Vector3 CalculateValue(Engine::Vector3 p0, Engine::Vector3 m0, Engine::Vector3 p1, Engine::Vector3 m1,
                               float t);
/// The true derivative with respect to `t`.
Engine::Vector3 CalculateDerivative(Engine::Vector3 p0, Engine::Vector3 m0, Engine::Vector3 p1,
                                    Engine::Vector3 m1, float t);
/// Only a clamped blend of the two tangents.
Engine::Vector3 CalculateGradient(Engine::Vector3 p0, Engine::Vector3 m0, Engine::Vector3 p1,
                                  Engine::Vector3 m1, float t);

}  // namespace SplineHelper::Hermite

/// A curve through nodes on a time line from 0 to 1. Times outside it continue the end segments; a time that
/// has no segment is an OutOfRangeError.
class HermiteSpline3 {
public:
    struct Node {
        Engine::Vector3 value;
        Engine::Vector3 gradient;
        float normalisedTime = 0;
    };

    explicit HermiteSpline3(std::vector<Node> nodes);

    /// Of the straight lines between the nodes, in the order in which they were given.
    float Length() const { return length; }
    auto begin() const { return nodesSortedByTime.begin(); }
    auto end() const { return nodesSortedByTime.end(); }

    Engine::Vector3 CalculateValue(float normalisedTime) const;
    Engine::Vector3 CalculateGradient(float normalisedTime) const;
    Node CalculateValueAndGradient(float normalisedTime) const;

private:
    /// The node that ends the time's segment.
    int FindNodeIndex(float normalisedTime) const;

    std::vector<Node> nodesSortedByTime;
    float length = 0;
};

}  // namespace Halvix
