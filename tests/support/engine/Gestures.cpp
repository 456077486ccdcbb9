/*
 * Plays a player's input by handing each change to the input service and then running a frame, so
 * the runtime steps once before the next change is made.
 */
#include "support/engine/Gestures.h"

#include "engine/input/Input.h"
#include "engine/object/Clock.h"
#include "engine/object/Runtime.h"

namespace Engine::Gestures {
namespace {

void RunFrame() {
    Service<Clock>().Advance(1.0 / 60);
    Runtime::Current().Frame();
}

}  // namespace

void Press(Vector2 point, int fingerId) {
    Service<Input>().PressFinger(fingerId, point);
    RunFrame();
}

void MoveTo(Vector2 point, int frames, int fingerId) {
    Input& input = Service<Input>();
    const Touch* touch = input.FindTouch(fingerId);
    // Copied before the loop, because each step is measured from where the move began, not from
    // where the last one ended.
    const Vector2 start = touch ? touch->position : input.PointerPosition();
    for (int frame = 1; frame <= frames; ++frame) {
        // With 4 frames the fractions are 0.25, 0.5, 0.75 and 1; without the cast, whole-number
        // division would give 0 until the last.
        input.MoveFinger(fingerId, Vector2::Lerp(start, point, static_cast<float>(frame) / frames));
        RunFrame();
    }
}

void Lift(int fingerId) {
    Service<Input>().LiftFinger(fingerId);
    RunFrame();
}

void Tap(Vector2 point) {
    Press(point);
    Lift();
}

void Drag(Vector2 from, Vector2 to, int frames) {
    Press(from);
    MoveTo(to, frames);
    Lift();
}

void TapKey(Key key) {
    Service<Input>().PressKey(key);
    RunFrame();
    Service<Input>().ReleaseKey(key);
    RunFrame();
}

void TypeText(const std::string& text) {
    Service<Input>().TypeText(text);
    RunFrame();
}

}  // namespace Engine::Gestures
