/*
 * Evaluates a smooth curve through nodes held in order of time. A query finds the node that ends
 * its segment, rescales the time to run from 0 to 1 within that segment, and blends the values and
 * gradients of the two nodes around it. The constructor sorts the nodes, and the binary search
 * relies on that order.
 */
#include "core/maths/HermiteSpline3.h"

#include <algorithm>

#include "engine/object/Errors.h"

namespace Halvix {

using Engine::Vector3;
namespace Hermite = SplineHelper::Hermite;

Vector3 Hermite::CalculateValue(Vector3 p0, Vector3 m0, Vector3 p1, Vector3 m1, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    // The weights of p0 and p1 add up to 1. At t = 0 only p0 counts and at t = 1 only p1; at t =
    // 0.5 the four weights are 0.5, 0.125, 0.5 and -0.125.
    return p0 * (2 * t3 - 3 * t2 + 1) + m0 * (t3 - 2 * t2 + t) + p1 * (3 * t2 - 2 * t3) + m1 * (t3 - t2);
}

Vector3 Hermite::CalculateDerivative(Vector3 p0, Vector3 m0, Vector3 p1, Vector3 m1, float t) {
    const float t2 = t * t;
    return p0 * (6 * t2 - 6 * t) + m0 * (3 * t2 - 4 * t + 1) + p1 * (6 * t - 6 * t2) + m1 * (3 * t2 - 2 * t);
}

Vector3 Hermite::CalculateGradient(Vector3, Vector3 m0, Vector3, Vector3 m1, float t) {
    return Vector3::Lerp(m0, m1, t);
}

HermiteSpline3::HermiteSpline3(std::vector<Node> nodes) : nodesSortedByTime(std::move(nodes)) {
    // Has to come before the sort, which may change which nodes are neighbours.
    for (std::size_t i = 1; i < nodesSortedByTime.size(); ++i)
        length += Vector3::Distance(nodesSortedByTime[i - 1].value, nodesSortedByTime[i].value);
    // The stable sort keeps nodes with equal times in the order given.
    std::ranges::stable_sort(nodesSortedByTime, {}, &Node::normalisedTime);
}

Vector3 HermiteSpline3::CalculateValue(float normalisedTime) const {
    return CalculateValueAndGradient(normalisedTime).value;
}

Vector3 HermiteSpline3::CalculateGradient(float normalisedTime) const {
    return CalculateValueAndGradient(normalisedTime).gradient;
}

HermiteSpline3::Node HermiteSpline3::CalculateValueAndGradient(float normalisedTime) const {
    const int index = FindNodeIndex(normalisedTime);
    const Node& from = Engine::At(nodesSortedByTime, index - 1);
    const Node& to = Engine::At(nodesSortedByTime, index);
    // Between nodes at 0.2 and 0.6, a time of 0.3 gives t = 0.25.
    const float t = (normalisedTime - from.normalisedTime) / (to.normalisedTime - from.normalisedTime);
    return {Hermite::CalculateValue(from.value, from.gradient, to.value, to.gradient, t),
            Hermite::CalculateGradient(from.value, from.gradient, to.value, to.gradient, t), normalisedTime};
}

int HermiteSpline3::FindNodeIndex(float normalisedTime) const {
    const int last = static_cast<int>(nodesSortedByTime.size()) - 1;
    // The first segment ends at node 1. The search could return node 0 here, which has no node
    // before it.
    if (normalisedTime <= 0) return 1;
    if (normalisedTime >= 1) return last;
    const auto found = std::ranges::lower_bound(nodesSortedByTime, normalisedTime, {}, &Node::normalisedTime);
    // For a time after the last node the search returns the end, so the index is held at the last
    // node.
    return std::min(static_cast<int>(found - begin()), last);
}

}  // namespace Halvix
