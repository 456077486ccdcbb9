/*
 * Records the path of a moving head and turns it into a strip of triangles. Follow ages the
 * points, drops old ones from the front and adds the head at the back. Fill relies on that order,
 * oldest first, to find headings and trim the tail.
 */
#include "engine/particles/Ribbon.h"

#include "engine/particles/Ramp.h"
#include "engine/scene/Transform.h"

namespace Engine {

void Ribbon::Describe(Type<Ribbon>& type) {
    type.Field("seconds", &Ribbon::seconds)
        .Field("width", &Ribbon::width)
        .Field("widthOverLife", &Ribbon::widthOverLife)
        .Field("colourOverLife", &Ribbon::colourOverLife)
        .Field("emitting", &Ribbon::emitting);
}

void Ribbon::Follow(const Transform& head, float delta) {
    constexpr float pointsInALife = 12;
    for (Point& point : points) point.age += delta;
    // One point past its life is kept, so that the tail ends smoothly between two points.
    while (points.size() > 1 && points[1].age >= seconds) points.erase(points.begin());
    if (points.size() == 1 && points[0].age >= seconds) points.clear();
    if (!emitting) return;

    const Point point{head.Position(), head.WorldScale().y, 0};
    // A lone point under a resting head is made afresh, so it does not age before the movement
    // starts.
    if (points.size() == 1 && points[0].position == point.position) points.clear();
    if (!points.empty() && points.back().position == point.position) return;
    const std::size_t count = points.size();
    // The newest point moves with the head until it is a twelfth of the life younger than the one
    // before, which limits their number.
    if (count > 1 && points[count - 2].age - points[count - 1].age < seconds / pointsInALife)
        points.pop_back();
    points.push_back(point);
}

void Ribbon::Fill(UiMesh& mesh, const Matrix4& place, FunctionRef<Vector3(Vector3)> toEye) const {
    if (!Visible()) return;
    const float halfWidth = width * place.MultiplyVector(Vector3::Up()).Magnitude() / 2;
    for (std::size_t i = 0; i < points.size(); ++i) {
        Point point = points[i];
        const Point& newer = points[std::min(i + 1, points.size() - 1)];
        const Vector3 heading = place.MultiplyVector(newer.position - points[i > 0 ? i - 1 : 0].position);
        // Only the oldest point can be past its life. At ages 1.1 and 0.9 with seconds at 1, its
        // copy moves halfway to the newer one.
        if (point.age > seconds) {
            point.position = Vector3::Lerp(point.position, newer.position,
                                           Maths::InverseLerp(point.age, newer.age, seconds));
        }
        const float life = Maths::InverseLerp(0, seconds, point.age);
        const Vector3 position = place.MultiplyPoint(point.position);
        const Vector3 side = Vector3::Cross(heading, toEye(position)).Normalised() *
                             (halfWidth * point.scale * RampAt(widthOverLife, life, 1.0f));
        const Colour32 colour = RampAt(colourOverLife, life, Colour::White());

        const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
        mesh.vertices.push_back({position - side, {life, 0}, colour});
        mesh.vertices.push_back({position + side, {life, 1}, colour});
        // Each quad reaches back to the previous point's pair, which the first point lacks.
        if (i > 0)
            mesh.indices.insert(mesh.indices.end(),
                                {first - 2, first - 1, first + 1, first + 1, first, first - 2});
    }
}

}  // namespace Engine
