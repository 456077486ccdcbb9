/*
 * Draws each line as a flat strip that faces the camera and keeps the same width in pixels at any
 * distance. Lines wait in one list, which every draw reads and the cleanup step ages once a frame.
 */
#include "engine/render/DebugLines.h"

#include "engine/object/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSystem.h"

namespace Engine {

DebugLines::DebugLines(Runtime& runtime) {
    runtime.Get<RenderSystem>().Add(*this);
    runtime.AddStep(FrameStage::Cleanup, [this, &runtime] { Age(runtime.Get<Time>().DeltaTime()); });
}

void DebugLines::Age(float seconds) {
    for (Line& line : lines) line.secondsLeft -= seconds;
    // A line without a duration starts at 0, so its first ageing removes it.
    std::erase_if(lines, [](const Line& line) { return line.secondsLeft <= 0; });
}

void DebugLines::Draw(DrawList& list) {
    if (lines.empty() || !list.Sees(0)) return;
    constexpr float widthInPixels = 2;
    const Camera& camera = *list.GetCamera();
    const View& view = list.GetView();
    const auto halfWidthAt = [&](Vector3 point) {
        // One pixel is twice the half height divided by the pixel height. With a half height of 5
        // and 500 pixels, each side gets 0.02, which is one pixel.
        return camera.HalfHeightAt(view.DistanceTo(point)) * widthInPixels / view.area.height;
    };

    list.BeginGroup(std::numeric_limits<int>::max());
    for (const Line& line : lines) {
        const Vector3 across = Vector3::Cross(line.end - line.start, view.ToEye(line.start)).Normalised();
        const Vector3 atStart = across * halfWidthAt(line.start);
        const Vector3 atEnd = across * halfWidthAt(line.end);
        const std::array<BatchVertex, 4> corners{
            {{line.start - atStart}, {line.start + atStart}, {line.end + atEnd}, {line.end - atEnd}}};
        list.Add(
            {.vertices = corners, .indices = quadIndices, .tint = line.colour, .depthTest = line.depthTest});
    }
}

}  // namespace Engine
