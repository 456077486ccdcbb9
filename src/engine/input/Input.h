#pragma once

#include <bitset>
#include <span>
#include <string>
#include <vector>

#include "engine/input/Key.h"
#include "engine/input/Touch.h"

namespace Engine {

class Runtime;

/// What a text field receives: typed text, or else a key, which repeats while it is held.
struct Keystroke {
    Key key = Key::None;
    std::string text;
};

/// The touches and keys of this frame; a runtime service. The window and the tests feed it, and what they
/// feed shows from the next frame on. The mouse's left button is finger 0.
class Input {
public:
    explicit Input(Runtime& runtime);

    /// In the order in which they came down. A lifted finger is listed for one last frame.
    std::span<const Touch> Touches() const { return touches; }
    int TouchCount() const { return static_cast<int>(touches.size()); }
    const Touch& GetTouch(int index) const;
    const Touch* FindTouch(int fingerId) const;

    /// The pointer is the first touch. Between touches it rests where the mouse or the last finger was.
    Vector2 PointerPosition() const { return pointer; }
    bool PointerDown() const { return !touches.empty() && touches[0].phase == TouchPhase::Began; }
    bool PointerHeld() const { return !touches.empty() && touches[0].IsDown(); }
    bool PointerUp() const { return !touches.empty() && !touches[0].IsDown(); }

    bool KeyDown(Key key) const { return wentDown.test(Index(key)); }
    bool KeyHeld(Key key) const { return held.test(Index(key)); }
    bool KeyUp(Key key) const { return wentUp.test(Index(key)); }
    std::span<const Keystroke> Keystrokes() const { return keystrokes; }

    /// A finger has one phase in a frame, so a tap quicker than that is spread over two frames.
    void PressFinger(int fingerId, Vector2 position);
    /// For a finger that is not down this only moves the pointer.
    void MoveFinger(int fingerId, Vector2 position);
    void LiftFinger(int fingerId);
    /// Pressing a held key again is a repeat.
    void PressKey(Key key);
    void ReleaseKey(Key key);
    void TypeText(std::string text);
    /// Cancels every touch and releases every key, as when the game is put in the background.
    void Interrupt();

private:
    struct Change {
        enum class Kind { Press, Move, Lift, KeyPress, KeyRelease, Text, Interrupt };

        Kind kind;
        int fingerId = 0;
        Vector2 position;
        Keystroke keystroke;
    };
    using Keys = std::bitset<static_cast<std::size_t>(Key::Count)>;

    static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }

    /// Makes what has been fed the state of a new frame.
    void BeginFrame(float deltaTime);
    /// These return false when the change must wait for the next frame.
    bool Apply(Change& change);
    bool ApplyToFinger(const Change& change);
    bool ApplyInterrupt();
    void BeginTouch(int fingerId, Vector2 position);

    std::vector<Change> pending;
    std::vector<Touch> touches;
    std::vector<Keystroke> keystrokes;
    Keys held, wentDown, wentUp;
    Vector2 pointer;
    Touch lastLifted{.tapCount = 0};
    float secondsSinceLift = 0;
};

}  // namespace Engine
