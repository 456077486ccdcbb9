#pragma once

namespace Engine {

class Runtime;
class Window;

/// Runs and shows 60 frames a second, sleeping in between, until the window is closed or the runtime asks to
/// quit; then quits the runtime. While the window is minimised the runtime is paused. It keeps time by the
/// runtime's Clock, but never sleeps longer than a frame on its word.
void RunFrameLoop(Runtime& runtime, Window& window);

}  // namespace Engine
