#pragma once

namespace Engine {

/// The keys that the game reads. Escape is the phone's back button. Letters for text arrive as keystrokes.
enum class Key {
    None,
    Escape,
    Enter,
    Tab,
    Backspace,
    Delete,
    Home,
    End,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
    G,
    Count
};

}  // namespace Engine
