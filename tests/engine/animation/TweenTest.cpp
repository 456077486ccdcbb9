/*
 * Runs tweens on a child whose parent stands at x = 10, which keeps world and local positions
 * apart, and checks easing, stopping and completion.
 */
#include "engine/animation/Tween.h"

#include "engine/scene/SceneObject.h"
#include "support/engine/EngineTest.h"

namespace Engine {
namespace {

class TweenTest : public EngineTest {
protected:
    Ref<Transform> box = Spawn("{position: [10, 0, 0], children: [{name: Box}]}")->GetTransform()->Child(0);
    int completions = 0;
};

TEST_F(TweenTest, EasesEachPropertyAndArrivesExactly) {
    float value = 0;
    Tween::Move(box, {2, 0, 0}, 1).SetEase(Ease::Linear);
    Tween::Scale(box, Vector3::One() * 5, 1);
    Tween::Rotate(box, {0, 270, 0}, 1).SetEase(Ease::Linear);
    const Tween last = Tween::Value(box, 2, 1, 1, [&](float each) { value = each; }).SetEase(Ease::In);
    // Counts only if the final value was handed over before the completion ran.
    last.OnComplete([&] { completions += value == 1; });
    // Halfway, the default ease has covered 0.75 of the scale from 1 to 5, giving 4. The turn to
    // 270 takes the short way, through -45 or 315, and easing in gives 2 - 0.25 = 1.75.
    RunFrames(2, 0.25);
    EXPECT_EQ(box->Position().x, 6);
    EXPECT_EQ(box->LocalScale().x, 4);
    EXPECT_NEAR(box->EulerAngles().y, 315, 0.01f);
    EXPECT_EQ(value, 1.75f);
    RunFrames(4, 0.3);
    EXPECT_EQ(box->LocalPosition().x, -8);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(last);
}

TEST_F(TweenTest, StopsInPlaceAndEndsWithItsTarget) {
    const Tween move =
        Tween::LocalMove(box, {4, 0, 0}, 1).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    const Tween grow = Tween::Scale(box, {}, 1).OnComplete([&] { ++completions; });
    RunFrames(1, 0.25);
    // Stopping leaves x at 1, a quarter of the way, and does not count as completing; nor does the
    // loss of the target.
    move.Stop();
    RunFrames(1, 0.25);
    EXPECT_EQ(box->LocalPosition().x, 1);
    EXPECT_TRUE(grow);
    Destroy(box->GetSceneObject());
    RunSeconds(1);
    EXPECT_FALSE(grow);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, ACompletionCanBeginAnotherOrThrow) {
    Tween::LocalMove(box, {1, 0, 0}, 0).OnComplete([&] {
        Tween::LocalMove(box, {0, 1, 0}, 0.1f);
        // The exception is logged, and the tween begun just before it must still run to its end.
        throw InvalidOperationError("late");
    });
    RunSeconds(0.2);
    EXPECT_EQ(box->LocalPosition(), Vector3(0, 1, 0));
    EXPECT_EQ(TakeErrors().size(), 1u);
}

}  // namespace
}  // namespace Engine
