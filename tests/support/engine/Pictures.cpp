/*
 * Draws a runtime's scene offscreen and lets tests probe, count, join and save the pixels.
 * TakePicture first asks for the runtime's output service, whose making brings up the window
 * shared by the whole process, then draws a frame and reads it back. The matcher and the pixel
 * count rest on the same comparison, alpha included.
 */
#include "support/engine/Pictures.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/render/RenderSystem.h"
#include "engine/window/Window.h"
#include "support/engine/EngineTest.h"

namespace Engine {
namespace {

/// As a service, this is made once for each runtime.
struct OffscreenOutput {
    explicit OffscreenOutput(Runtime& runtime) {
        SharedWindow();
        runtime.Get<RenderSystem>().SetOutput(RenderSystem::Output::Offscreen);
        runtime.Get<RenderSystem>().SetDrawsEveryFrame(false);
    }
};

bool Alike(Colour32 a, Colour32 b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance && std::abs(a.a - b.a) <= tolerance;
}

MATCHER_P2(IsWithin, tolerance, colour, "") {
    return Alike(arg, colour, tolerance);
}

}  // namespace

Window& SharedWindow() {
    static Window* const window = [] {
        // SDL reads these when it starts, so they must be set before the window is made; the 1
        // replaces a value already in the environment.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_NO_SIGNAL_HANDLERS", "1", 1);
        return new Window("Tests", WindowSize{16, 16});
    }();
    return *window;
}

void StartDrawing() {
    Service<OffscreenOutput>();
}

Bitmap TakePicture() {
    StartDrawing();
    Service<RenderSystem>().DrawFrame();
    return Service<RenderSystem>().ReadScreen();
}

void SavePicture(const std::string& name, const Bitmap& picture) {
    const std::filesystem::path path = BuildFolder() + "/pictures/" + name + ".png";
    // The name may hold folders of its own, as "menu/open" does.
    std::filesystem::create_directories(path.parent_path());
    const std::vector<std::uint8_t> file = picture.EncodePng();
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(file.data()), std::ssize(file));
}

Bitmap FilmStrip(const std::vector<Bitmap>& frames) {
    constexpr int gap = 4;
    const int pitch = At(frames, 0).Width() + gap;
    // No gap follows the last frame: three frames 100 wide have a pitch of 104, start at 0, 104
    // and 208, and need 308.
    Bitmap strip(pitch * static_cast<int>(frames.size()) - gap, frames[0].Height());
    for (int i = 0; i < std::ssize(frames); ++i) strip.Paste(frames[i], i * pitch, 0);
    return strip;
}

Colour32 Probe(const Bitmap& picture, Vector2 point) {
    // Rounding down sends -0.5 to -1, where a cast would give pixel 0.
    return picture.GetPixel(Maths::FloorToInt(point.x), Maths::FloorToInt(point.y));
}

testing::Matcher<Colour32> IsColour(Colour colour, int tolerance) {
    return IsWithin(tolerance, Colour32(colour));
}

int CountPixels(const Bitmap& picture, Colour colour, int tolerance) {
    const Colour32 wanted = colour;
    int count = 0;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) count += Alike(picture.GetPixel(x, y), wanted, tolerance);
    }
    return count;
}

void PrintTo(Colour32 colour, std::ostream* out) {
    *out << '#' << Colour(colour).ToHex();
}

}  // namespace Engine
