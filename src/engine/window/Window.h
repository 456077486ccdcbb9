#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/input/Input.h"

struct SDL_Window;
union SDL_Event;

namespace Engine {

class QuitSignals;

struct WindowSize {
    int width = 0;
    int height = 0;

    bool operator==(const WindowSize&) const = default;
};

/// The desktop window and its OpenGL ES 3 context, which is current for as long as the window lives.
/// SIGINT and SIGTERM count as closing it, unless SDL_NO_SIGNAL_HANDLERS is set, and end a wait for events at
/// once.
class Window {
public:
    /// Without a size it is a 9:16 portrait fitted to the display. Throws NotSupportedError, with a line fit
    /// for the player, when there is no display, too few descriptors to reach it, or no OpenGL ES 3.
    Window(const std::string& title, std::optional<WindowSize> size);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// The largest 9:16 window that sits comfortably on a display of this size.
    static WindowSize FitPortrait(WindowSize display);

    /// In pixels.
    WindowSize Size() const;
    bool Minimised() const { return minimised; }
    bool Closed() const { return closed; }

    /// Handles what has happened since the last call.
    void PollEvents(Input& input);
    /// The same, but first sleeps until something happens.
    void WaitForEvents(Input& input);
    /// Shows what has been drawn.
    void Present();

private:
    void Open(const std::string& title, std::optional<WindowSize> size);
    void Close();
    void Handle(const SDL_Event& event, Input& input);
    void HandleMouse(const SDL_Event& event, Input& input) const;
    void HandleFinger(const SDL_Event& event, Input& input);

    SDL_Window* window = nullptr;
    void* context = nullptr;
    std::vector<std::optional<std::int64_t>> fingers;  ///< The system's id of each finger that is down.
    bool minimised = false;
    bool closed = false;
    std::unique_ptr<QuitSignals> signals;
};

}  // namespace Engine
