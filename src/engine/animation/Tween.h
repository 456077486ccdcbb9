#pragma once

#include <functional>
#include <memory>

#include "engine/animation/Ease.h"
#include "engine/maths/Vector3.h"
#include "engine/object/Object.h"

namespace Engine {

class Transform;
struct RunningTween;

/// Names a change from a present value to another over some scaled seconds, and tests true while that runs.
/// It eases out unless told otherwise, and ends silently when its target is destroyed. Dropping the handle
/// does not stop it.
///
///     Tween::LocalMove(GetTransform(), {0, -1, 0}, 0.5f).SetEase(Ease::Linear).OnComplete(Bind(this,
///     &Lid::Shut));
class Tween {
public:
    static Tween Move(const Ref<Transform>& target, Vector3 to, float seconds);
    static Tween LocalMove(const Ref<Transform>& target, Vector3 to, float seconds);
    static Tween Scale(const Ref<Transform>& target, Vector3 to, float seconds);
    /// Turns the short way round, to world Euler angles.
    static Tween Rotate(const Ref<Transform>& target, Vector3 degrees, float seconds);
    /// `set` is never called after `target` is destroyed, so it may capture the target's `this`.
    static Tween Value(const Ref<Object>& target, float from, float to, float seconds,
                       std::function<void(float)> set);

    const Tween& SetEase(Ease ease) const;
    /// Called once the final value is in place.
    const Tween& OnComplete(std::function<void()> action) const;

    explicit operator bool() const;
    /// Leaves the value where it is, and does not complete. One that has ended is ignored.
    void Stop() const;

private:
    /// `apply` is given the eased fraction of the way.
    static Tween Begin(const Ref<Object>& target, float seconds, std::function<void(float)> apply);

    std::weak_ptr<RunningTween> running;
};

}  // namespace Engine
