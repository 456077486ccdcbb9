/*
 * Turns fed events into the touch and key state of one frame. The feeding methods only append to
 * `pending`; the step added in the constructor then ages the last frame's state and applies the
 * queue in order. The first change that has to wait stops the queue, and everything behind it
 * stays for the next frame, so the order between fingers, keys and text is kept.
 */
#include "engine/input/Input.h"

#include "engine/object/Time.h"

namespace Engine {
namespace {

constexpr float RepeatedTapSeconds = 0.3f;
constexpr float RepeatedTapPixels = 40;

}  // namespace

Input::Input(Runtime& runtime) {
    // The step holds this object and the runtime by address, so both must stay in place for as
    // long as it can run.
    runtime.AddStep(FrameStage::Input,
                    [this, &runtime] { BeginFrame(runtime.Get<Time>().UnscaledDeltaTime()); });
}

const Touch& Input::GetTouch(int index) const {
    return At(touches, index);
}

const Touch* Input::FindTouch(int fingerId) const {
    const auto found = std::ranges::find(touches, fingerId, &Touch::fingerId);
    // Points into `touches`, so it is good only until the next BeginFrame, which erases and
    // appends there.
    return found == touches.end() ? nullptr : &*found;
}

void Input::PressFinger(int fingerId, Vector2 position) {
    pending.push_back({Change::Kind::Press, fingerId, position});
}

void Input::MoveFinger(int fingerId, Vector2 position) {
    pending.push_back({Change::Kind::Move, fingerId, position});
}

void Input::LiftFinger(int fingerId) {
    pending.push_back({Change::Kind::Lift, fingerId});
}

void Input::PressKey(Key key) {
    pending.push_back({.kind = Change::Kind::KeyPress, .keystroke = {key}});
}

void Input::ReleaseKey(Key key) {
    pending.push_back({.kind = Change::Kind::KeyRelease, .keystroke = {key}});
}

void Input::TypeText(std::string text) {
    pending.push_back({.kind = Change::Kind::Text, .keystroke = {Key::None, std::move(text)}});
}

void Input::Interrupt() {
    pending.push_back({Change::Kind::Interrupt});
}

void Input::BeginFrame(float deltaTime) {
    // Must come before the loop below, whose reset to Stationary would make a lifted finger count
    // as down again.
    std::erase_if(touches, [](const Touch& touch) { return !touch.IsDown(); });
    for (Touch& touch : touches) {
        // The time adds up only while the finger rests: after a move, frames of 0.02 s give 0.02,
        // then 0.04. The old phase is read here, so it is reset afterwards.
        touch.deltaTime = deltaTime + (touch.phase == TouchPhase::Stationary ? touch.deltaTime : 0);
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {};
    }
    secondsSinceLift += deltaTime;
    wentDown.reset();
    wentUp.reset();
    keystrokes.clear();

    auto next = pending.begin();
    while (next != pending.end() && Apply(*next)) ++next;
    pending.erase(pending.begin(), next);
    if (!touches.empty()) pointer = touches[0].position;
}

bool Input::Apply(Change& change) {
    const std::size_t key = Index(change.keystroke.key);
    switch (change.kind) {
        case Change::Kind::KeyPress:
            // A repeat does not count as going down again, but it still falls through to add a
            // keystroke.
            if (!held.test(key)) wentDown.set(key);
            held.set(key);
            [[fallthrough]];
        case Change::Kind::Text: keystrokes.push_back(std::move(change.keystroke)); return true;
        case Change::Kind::KeyRelease:
            if (held.test(key)) wentUp.set(key);
            held.reset(key);
            return true;
        case Change::Kind::Interrupt: return ApplyInterrupt();
        default: return ApplyToFinger(change);
    }
}

bool Input::ApplyToFinger(const Change& change) {
    const auto touch = std::ranges::find(touches, change.fingerId, &Touch::fingerId);
    if (touch == touches.end()) {
        if (change.kind == Change::Kind::Press) BeginTouch(change.fingerId, change.position);
        if (change.kind == Change::Kind::Move) pointer = change.position;
        return true;
    }
    // A press and a lift fed together thus show as Began in this frame and Ended in the next.
    if (touch->phase == TouchPhase::Began || !touch->IsDown()) return false;

    if (change.kind == Change::Kind::Lift) {
        // The lift waits a frame, so that the move is seen first.
        if (touch->phase == TouchPhase::Moved) return false;
        touch->phase = TouchPhase::Ended;
        lastLifted = *touch;
        secondsSinceLift = 0;
    } else if (change.position != touch->position) {
        touch->phase = TouchPhase::Moved;
        // Several moves in one frame add up: from 10 to 13 to 18 gives 8.
        touch->deltaPosition += change.position - touch->position;
        touch->position = change.position;
    }
    return true;
}

bool Input::ApplyInterrupt() {
    // A touch that has just begun must show as Began for a frame before it is cancelled.
    if (std::ranges::count(touches, TouchPhase::Began, &Touch::phase) > 0) return false;
    for (Touch& touch : touches) {
        if (touch.IsDown()) touch.phase = TouchPhase::Canceled;
    }
    // Taken before `held` is cleared, so that each held key reports going up.
    wentUp |= held;
    held.reset();
    return true;
}

void Input::BeginTouch(int fingerId, Vector2 position) {
    // Compares where the two taps came down, not where the last one lifted. Before any lift
    // `lastLifted.tapCount` is 0, so a press that passes still counts as 1.
    const bool repeated = secondsSinceLift <= RepeatedTapSeconds &&
                          Vector2::Distance(position, lastLifted.rawPosition) <= RepeatedTapPixels;
    touches.push_back({.fingerId = fingerId,
                       .position = position,
                       .rawPosition = position,
                       .tapCount = repeated ? lastLifted.tapCount + 1 : 1});
}

}  // namespace Engine
