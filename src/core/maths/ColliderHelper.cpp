/*
 * Tests two rotated boxes for overlap by expressing the corners of one in the local space of the
 * other, where the other is axis-aligned. The world bounds are compared first, as a cheap way to
 * reject distant pairs. Then each box is tested against the other, by its corners and after that
 * by edges. Edges are picked by corner index, so the order of the corners must stay as it is.
 */
#include "core/maths/ColliderHelper.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/scene/Transform.h"

namespace Halvix::ColliderHelper {
namespace {

using Engine::BoxCollider;
using Engine::Vector3;

struct EdgeRay {
    // Keeps the length next to the ray, because a ray alone has no end.
    EdgeRay(const Corners& cornerList, int startVertex, int endVertex)
        : ray(cornerList[startVertex], cornerList[endVertex] - cornerList[startVertex]),
          distance(Vector3::Distance(cornerList[startVertex], cornerList[endVertex])) {}

    Engine::Ray ray;
    float distance;
};

/// The edges that meet at two opposite corners.
std::array<EdgeRay, 6> GetBoxColliderRays(const Corners& corners) {
    // Corner 0 is the one at +x, +y, +z and corner 6 the one at -x, -y, -z, so each group has one
    // edge along each axis.
    return {{{corners, 0, 1},
             {corners, 0, 4},
             {corners, 0, 3},
             {corners, 6, 2},
             {corners, 6, 7},
             {corners, 6, 5}}};
}

bool CheckBoundsIntersection(const Engine::Bounds& bounds, const Corners& corners) {
    // A box that lies wholly inside is found here, as its edges need not cross a face.
    if (std::ranges::any_of(corners, [&](Vector3 corner) { return bounds.Contains(corner); })) return true;
    return std::ranges::any_of(GetBoxColliderRays(corners), [&](const EdgeRay& edge) {
        const auto hit = bounds.Raycast(edge.ray);
        // The ray runs on past the end of the edge: on an edge of length 2, a hit at 3 does not
        // count.
        return hit && *hit <= edge.distance;
    });
}

bool IsEnteredBy(const BoxCollider& box, const BoxCollider& other) {
    // Centre and size describe `box` in its own local space, so the other box's corners are
    // brought there too.
    return CheckBoundsIntersection({box.Centre(), box.Size()},
                                   GetBoxColliderRelativeCorners(other, *box.GetTransform()));
}

}  // namespace

Corners GetBoxColliderWorldCorners(const BoxCollider& boxCollider) {
    Corners corners = {
        {{1, 1, 1}, {-1, 1, 1}, {-1, -1, 1}, {1, -1, 1}, {1, 1, -1}, {-1, 1, -1}, {-1, -1, -1}, {1, -1, -1}}};
    // The signs select half extents: with a size of 2, 4, 6, corner 0 lies 1, 2, 3 from the centre
    // before the transform is applied.
    for (Vector3& corner : corners)
        corner = boxCollider.GetTransform()->TransformPoint(boxCollider.Centre() +
                                                            Vector3::Scale(corner, boxCollider.Size() / 2));
    return corners;
}

Corners GetBoxColliderRelativeCorners(const BoxCollider& boxCollider,
                                      const Engine::Transform& relativeTransform) {
    const Engine::Matrix4 worldToLocal = relativeTransform.WorldToLocal();
    Corners corners = GetBoxColliderWorldCorners(boxCollider);
    for (Vector3& corner : corners) corner = worldToLocal.MultiplyPoint(corner);
    return corners;
}

bool BoxCollidersIntersect(BoxCollider& boxCollider, BoxCollider& otherBoxCollider) {
    // Both directions are needed: when a small box lies inside a large one, only the small one's
    // corners are contained.
    return boxCollider.WorldBounds().Intersects(otherBoxCollider.WorldBounds()) &&
           (IsEnteredBy(boxCollider, otherBoxCollider) || IsEnteredBy(otherBoxCollider, boxCollider));
}

}  // namespace Halvix::ColliderHelper
