#pragma once

#include <vector>

#include "engine/maths/Colour.h"
#include "engine/maths/Vector3.h"
#include "engine/render/Renderer.h"

namespace Engine {

class Runtime;

/// Thin lines in the world, as an aid to development; a runtime service.
class DebugLines final : private Drawable {
public:
    struct Line {
        Vector3 start;
        Vector3 end;
        Colour colour;
        float secondsLeft;
        bool depthTest;
    };

    explicit DebugLines(Runtime& runtime);

    /// Without a duration it shows for one frame. With `depthTest`, meshes in front hide it.
    void Add(Vector3 start, Vector3 end, Colour colour = Colour::White(), float duration = 0,
             bool depthTest = true) {
        lines.push_back({start, end, colour, duration, depthTest});
    }
    const std::vector<Line>& Lines() const { return lines; }

private:
    void Draw(DrawList& list) override;
    void Age(float seconds);

    std::vector<Line> lines;
};

}  // namespace Engine
