#pragma once

#include <vector>

#include "engine/object/Object.h"
#include "engine/ui/graphics/UiMesh.h"

namespace Engine {

class Transform;

/// The way that an object has lately come, as a strip that narrows and fades behind it.
class Ribbon {
public:
    static void Describe(Type<Ribbon>& type);

    void Clear() { points.clear(); }
    bool Visible() const { return points.size() > 1; }

protected:
    void Follow(const Transform& head, float delta);
    /// Adds the strip, placed by `place`. `toEye` gives the way that it faces at a placed point.
    void Fill(UiMesh& mesh, const Matrix4& place, FunctionRef<Vector3(Vector3)> toEye) const;

private:
    struct Point {
        Vector3 position;
        float scale;
        float age;
    };

    float seconds = 0.4f;
    float width = 0.2f;
    std::vector<float> widthOverLife{1, 0};
    std::vector<Colour> colourOverLife{Colour::White(), Colour::White().WithAlpha(0)};
    bool emitting = true;  ///< While it is off, what is there fades and nothing is added.

    std::vector<Point> points;  ///< Oldest first. The last moves with the object until it is left behind.
};

}  // namespace Engine
