/*
 * Draws debug shapes and inspects the line list they leave in the service, checking positions and
 * lifetimes. The list is held by reference, so it reflects each frame that runs.
 */
#include "core/maths/DebugHelper.h"

#include "engine/render/DebugLines.h"
#include "support/engine/EngineTest.h"
#include "support/engine/Near.h"

namespace Halvix {
namespace {

using namespace Engine;
using DebugHelperTest = EngineTest;

TEST_F(DebugHelperTest, AnArrowKeepsItsBarbsAlongTheForwardAxisEitherWay) {
    const auto& lines = Service<DebugLines>().Lines();
    for (const float side : {1.0f, -1.0f}) {
        DebugHelper::DrawArrow({}, Vector3(0, 0, 4 * side));
        ASSERT_EQ(lines.size(), 5u);
        // The arrow is 4 long and its barbs end at depth 3, 0.4 off the axis. Multiplying by the
        // side mirrors them for the backward arrow.
        for (const Vector3 barb : {Vector3(0.4f, 0, 3), {-0.4f, 0, 3}, {0, 0.4f, 3}, {0, -0.4f, 3}})
            EXPECT_TRUE(std::ranges::any_of(
                lines, [&](const auto& line) { return bool(Near(line.end, barb * side)); }));
        RunFrames();
    }
}

TEST_F(DebugHelperTest, LinesLastForTheirDuration) {
    const auto& lines = Service<DebugLines>().Lines();
    DebugHelper::DrawSphere({}, 1, 12, {Colour::Red(), 1});
    DebugHelper::DrawSphere({}, 1, 0);
    DebugHelper::DrawCrosshair({}, 1);
    // The sphere lasting one second accounts for 36 lines, which are all that remain after 0.9
    // seconds; the other two calls add 3 brief ones.
    EXPECT_EQ(lines.size(), 39u);
    RunSeconds(0.9);
    EXPECT_EQ(lines.size(), 36u);
    RunSeconds(0.2);
    EXPECT_TRUE(lines.empty());
}

}  // namespace
}  // namespace Halvix
