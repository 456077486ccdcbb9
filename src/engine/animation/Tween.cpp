/*
 * Runs timed changes as shared records in one service list, stepped in the Tweens stage of the
 * frame. Each factory reads its start value at once and wraps it with the end value in a closure,
 * so a record only needs a function of the eased fraction. The list owns the records and a handle
 * holds a weak pointer, so a handle goes stale once its record is erased.
 */
#include "engine/animation/Tween.h"

#include "engine/object/Time.h"
#include "engine/scene/Transform.h"

namespace Engine {

struct RunningTween {
    void Advance(float delta) {
        elapsed += delta;
        // A duration of 0 arrives on the first step, which also keeps the division below from
        // being reached.
        const bool arrived = elapsed >= seconds;
        apply(arrived ? 1 : Eased(ease, elapsed / seconds));
        // Marked as ended before the callback runs, so the handle already tests false inside it.
        // If `apply` stopped the tween itself, the exchange gives true and nothing completes.
        if (!arrived || std::exchange(ended, true)) return;
        if (completed) completed();
    }

    bool Live() const { return !ended && target; }

    Ref<Object> target;
    float seconds = 0;
    std::function<void(float)> apply;
    std::function<void()> completed;
    Ease ease = Ease::Out;
    float elapsed = 0;
    bool ended = false;
};

namespace {

/// The service that advances the tweens, oldest first.
struct Tweens {
    explicit Tweens(Runtime& runtime) {
        runtime.AddStep(FrameStage::Tweens, [this, &runtime] { Step(runtime); });
    }

    void Step(Runtime& runtime) {
        const float delta = runtime.Get<Time>().DeltaTime();
        // The count is taken first, so a tween begun by a callback waits for the next step.
        // Indexing still works when such a tween makes the list reallocate.
        for (std::size_t i = 0, count = running.size(); i < count; ++i) {
            RunningTween& tween = *running[i];
            // A tween whose step fails is ended, or it would fail again every frame.
            if (tween.Live() && !runtime.Guard([&] { tween.Advance(delta); })) tween.ended = true;
        }
        std::erase_if(running, [](const auto& tween) { return !tween->Live(); });
    }

    std::vector<std::shared_ptr<RunningTween>> running;
};

// The closure holds a plain reference, so it relies on Step testing Live before each call, and on
// Begin being given the same object as target. The end value is set exactly rather than
// interpolated, which avoids a rounding error.
template <class Setter>
std::function<void(float)> Between(Transform& target, Setter set, Vector3 from, Vector3 to) {
    return [&target, set, from, to](float t) {
        (target.*set)(t == 1 ? to : Vector3::LerpUnclamped(from, to, t));
    };
}

}  // namespace

Tween Tween::Begin(const Ref<Object>& target, float seconds, std::function<void(float)> apply) {
    Tween tween;
    tween.running = Service<Tweens>().running.emplace_back(
        std::make_shared<RunningTween>(RunningTween{target, seconds, std::move(apply)}));
    return tween;
}

Tween Tween::Move(const Ref<Transform>& target, Vector3 to, float seconds) {
    return Begin(target, seconds, Between(*target, &Transform::SetPosition, target->Position(), to));
}

Tween Tween::LocalMove(const Ref<Transform>& target, Vector3 to, float seconds) {
    return Begin(target, seconds,
                 Between(*target, &Transform::SetLocalPosition, target->LocalPosition(), to));
}

Tween Tween::Scale(const Ref<Transform>& target, Vector3 to, float seconds) {
    return Begin(target, seconds, Between(*target, &Transform::SetLocalScale, target->LocalScale(), to));
}

Tween Tween::Rotate(const Ref<Transform>& target, Vector3 degrees, float seconds) {
    return Begin(target, seconds,
                 [target, from = target->Rotation(), to = Quaternion::Euler(degrees)](float t) {
                     target->SetRotation(t == 1 ? to : Quaternion::SlerpUnclamped(from, to, t));
                 });
}

Tween Tween::Value(const Ref<Object>& target, float from, float to, float seconds,
                   std::function<void(float)> set) {
    return Begin(target, seconds, [from, to, set = std::move(set)](float t) {
        set(t == 1 ? to : Maths::LerpUnclamped(from, to, t));
    });
}

const Tween& Tween::SetEase(Ease ease) const {
    if (const auto tween = running.lock()) tween->ease = ease;
    return *this;
}

const Tween& Tween::OnComplete(std::function<void()> action) const {
    if (const auto tween = running.lock()) tween->completed = std::move(action);
    return *this;
}

Tween::operator bool() const {
    const auto tween = running.lock();
    return tween && tween->Live();
}

void Tween::Stop() const {
    // Only marks the record. Step erases it after its loop, so a tween can be stopped from within
    // its own `apply`.
    if (const auto tween = running.lock()) tween->ended = true;
}

}  // namespace Engine
