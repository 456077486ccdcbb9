#pragma once

#include <string>

#include "engine/input/Key.h"
#include "engine/maths/Vector2.h"

/// What a player does, for any test whose runtime has simulated time. Each runs the frames that it takes, at
/// 60 a second. Points are screen pixels.
namespace Engine::Gestures {

void Press(Vector2 point, int fingerId = 0);
/// In equal steps, one for each frame.
void MoveTo(Vector2 point, int frames = 1, int fingerId = 0);
void Lift(int fingerId = 0);

void Tap(Vector2 point);
/// Lifts the finger while it is still moving.
void Drag(Vector2 from, Vector2 to, int frames = 10);

/// Down for one frame, then up.
void TapKey(Key key);
void TypeText(const std::string& text);

}  // namespace Engine::Gestures
