/*
 * Opens an SDL window with an OpenGL ES 3 context and turns SDL's events into calls on Input. Open
 * sets the hints, starts SDL, catches the signals and then makes the window and its context; Close
 * undoes this, and also clears up after an Open that threw part of the way. PollEvents hands each
 * queued event to Handle, which keeps the closed and minimised flags and passes mouse and touch on
 * to their own methods. Both of those give positions in pixels from the bottom left.
 */
#include "engine/window/Window.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

#include "engine/object/Errors.h"
#include "engine/window/QuitSignals.h"

namespace Engine {
namespace {

// A key without a case becomes Key::None, which Handle drops on a press but passes on with a
// release.
Key KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_TAB: return Key::Tab;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_LEFT: return Key::LeftArrow;
        case SDLK_RIGHT: return Key::RightArrow;
        case SDLK_UP: return Key::UpArrow;
        case SDLK_DOWN: return Key::DownArrow;
        case SDLK_g: return Key::G;
        default: return Key::None;
    }
}

/// EMFILE or ENFILE where a few descriptors cannot be had at once, or else 0. SDL reaches the display through
/// more than one connection, and where it cannot have a descriptor for each it says only that there is no
/// display.
int WantOfDescriptors() {
    // All are held at the same time, since opening and closing them one by one would not show that
    // several can be had. A slot left at -1 was never opened and is not closed.
    std::array<int, 4> held{};
    held.fill(-1);
    int error = 0;
    for (int& each : held) {
        if ((each = open("/dev/null", O_RDONLY | O_CLOEXEC)) < 0) {
            // Kept at once, because the calls to close below may change errno.
            error = errno;
            break;
        }
    }
    for (const int each : held) {
        if (each >= 0) close(each);
    }
    return error == EMFILE || error == ENFILE ? error : 0;
}

void StartVideo() {
    // Otherwise a touch would come a second time as a mouse event, which HandleMouse passes on as
    // finger 0.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window into focus also counts as a press in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Left to itself SDL falls back on an invisible screen, where the game would seem to hang. A driver that
    // is named in the environment still wins.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        if (const int error = WantOfDescriptors()) {
            throw NotSupportedError(std::string("a window cannot be opened: ") + std::strerror(error));
        }
        throw NotSupportedError(std::string("there is no display to open a window on: ") + SDL_GetError());
    }
}

WindowSize UsableDisplaySize() {
    SDL_Rect area;
    return SDL_GetDisplayUsableBounds(0, &area) == 0 ? WindowSize{area.w, area.h} : WindowSize{1920, 1080};
}

}  // namespace

// The destructor does not run for an object whose constructor throws, so what Open had already
// made is released here.
Window::Window(const std::string& title, std::optional<WindowSize> size) {
    try {
        Open(title, size);
    } catch (...) {
        Close();
        throw;
    }
}

Window::~Window() {
    Close();
}

void Window::Open(const std::string& title, std::optional<WindowSize> size) {
    // SDL's own handlers only set a flag for the next look at the events, which a wait that has just begun
    // does not take until it times out.
    const bool catchSignals = !SDL_GetHintBoolean(SDL_HINT_NO_SIGNAL_HANDLERS, SDL_FALSE);
    // This comes after the user's choice has been read, since it overrides it, and before
    // StartVideo, since SDL installs its handlers as it starts.
    SDL_SetHintWithPriority(SDL_HINT_NO_SIGNAL_HANDLERS, "1", SDL_HINT_OVERRIDE);
    StartVideo();
    if (catchSignals) {
        // The callback runs on the watcher's thread, so it only queues an event, which SDL allows
        // from any thread. The closed flag is then set by whichever thread polls.
        signals = std::make_unique<QuitSignals>([] {
            SDL_Event quit{.quit = {.type = SDL_QUIT}};
            SDL_PushEvent(&quit);
        });
    }
    // SDL reads these attributes when it makes the window and the context, so they have to be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel :
         {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }

    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    const auto [width, height] = size ? *size : FitPortrait(UsableDisplaySize());
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                              SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // Without a window the context stays null as well, so the one check below covers both
    // failures.
    if (window) context = SDL_GL_CreateContext(window);
    if (!context) throw NotSupportedError(std::string("OpenGL ES 3 is not available: ") + SDL_GetError());
    // Asks that each swap wait for the display's refresh. It applies to the current context, so it
    // follows the context's creation.
    SDL_GL_SetSwapInterval(1);
}

void Window::Close() {
    // The signals go first: this joins their thread, which might otherwise push an event while SDL
    // is shutting down. The context goes before the window it was made for. Either may be null if
    // Open did not get that far.
    signals.reset();
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
}

WindowSize Window::FitPortrait(WindowSize display) {
    // Dividing the height by 18 while using 16 parts leaves a ninth of it free. A display of 1920
    // by 1080 gives min(213, 60) = 60, and so a window of 540 by 960. The unit is at least 1, so
    // the size is never zero.
    const int unit = std::max(std::min(display.width / 9, display.height / 18), 1);
    return {unit * 9, unit * 16};
}

WindowSize Window::Size() const {
    WindowSize size;
    SDL_GL_GetDrawableSize(window, &size.width, &size.height);
    return size;
}

void Window::PollEvents(Input& input) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event, input);
}

void Window::WaitForEvents(Input& input) {
    // A signal ends the wait at once, but it is given up now and then all the same, lest one be missed.
    constexpr int longestWaitMilliseconds = 500;
    // With a null event SDL leaves what arrived in the queue, where PollEvents finds it.
    SDL_WaitEventTimeout(nullptr, longestWaitMilliseconds);
    PollEvents(input);
}

void Window::Present() {
    SDL_GL_SwapWindow(window);
}

void Window::Handle(const SDL_Event& event, Input& input) {
    switch (event.type) {
        case SDL_QUIT: closed = true; break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                minimised = true;
                // Fingers held down now are forgotten, so a later move or lift of one finds no
                // slot in HandleFinger and is ignored.
                fingers.clear();
                input.Interrupt();
            } else if (event.window.event == SDL_WINDOWEVENT_RESTORED ||
                       event.window.event == SDL_WINDOWEVENT_MAXIMIZED ||
                       event.window.event == SDL_WINDOWEVENT_SHOWN) {
                minimised = false;
            }
            break;
        case SDL_KEYDOWN:
            // SDL repeats this event while a key is held, and the repeats are passed on too.
            if (const Key key = KeyOf(event.key.keysym.sym); key != Key::None) input.PressKey(key);
            break;
        case SDL_KEYUP: input.ReleaseKey(KeyOf(event.key.keysym.sym)); break;
        case SDL_TEXTINPUT: input.TypeText(event.text.text); break;
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: HandleMouse(event, input); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: HandleFinger(event, input); break;
        default: break;
    }
}

void Window::HandleMouse(const SDL_Event& event, Input& input) const {
    // The mouse is reported in points from the top left, and a point may be several pixels.
    WindowSize points;
    SDL_GetWindowSize(window, &points.width, &points.height);
    // Pixels to a point: 2 where a window 540 points wide has 1080 pixels. The lower bound avoids
    // a division by zero.
    const float scale = static_cast<float>(Size().width) / std::max(points.width, 1);
    // The half moves the position to the middle of the point, and y is turned over. In a window
    // 960 points high at scale 2, the top left point (0, 0) becomes (1, 1919).
    const auto toPixels = [&](int x, int y) { return Vector2(x + 0.5f, points.height - y - 0.5f) * scale; };

    if (event.type == SDL_MOUSEMOTION) {
        // The mouse is always finger 0, and its moves are passed on whether or not a button is
        // held.
        input.MoveFinger(0, toPixels(event.motion.x, event.motion.y));
    } else if (event.button.button != SDL_BUTTON_LEFT) {
        return;
    } else if (event.type == SDL_MOUSEBUTTONDOWN) {
        input.PressFinger(0, toPixels(event.button.x, event.button.y));
    } else {
        input.LiftFinger(0);
    }
}

void Window::HandleFinger(const SDL_Event& event, Input& input) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // Only a touch screen gives positions on the window itself; a trackpad's fingers are left out.
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;

    const bool down = event.type == SDL_FINGERDOWN;
    // A new finger looks for an empty slot, and any other event for the slot that holds its id. If
    // A and B take slots 0 and 1 and A lifts, the next finger gets 0 while B keeps 1.
    auto slot = std::ranges::find(fingers, down ? std::nullopt : std::optional(finger.fingerId));
    if (slot == fingers.end()) {
        if (!down) return;
        // Growing the vector may move its contents, so the iterator is replaced by the one
        // returned.
        slot = fingers.emplace(slot);
    }
    const int id = static_cast<int>(slot - fingers.begin());
    const WindowSize size = Size();
    // SDL gives touches as fractions of the window from the top left: a y of 0.25 in 960 pixels
    // becomes 720 from the bottom.
    const Vector2 position(finger.x * size.width, (1 - finger.y) * size.height);
    if (down) {
        *slot = finger.fingerId;
        input.PressFinger(id, position);
    } else if (event.type == SDL_FINGERMOTION) {
        input.MoveFinger(id, position);
    } else {
        // The slot is emptied rather than erased, because erasing it would change the numbers of
        // the fingers after it.
        slot->reset();
        input.LiftFinger(id);
    }
}

}  // namespace Engine
