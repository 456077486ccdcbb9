/*
 * Takes a frame from the list of cameras to pixels. DrawFrame sorts the cameras, hands them to
 * DrawCameras by surface, and ends with a DrawView without a camera for the overlay; RenderNow
 * takes the same path for a single camera. Each DrawView fills the one shared DrawList from the
 * drawables and paints it, so one view must end before the next begins. The output decides whether
 * there is a Device, and without one nothing is drawn.
 */
#include "engine/render/RenderSystem.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/Painter.h"
#include "engine/window/Screen.h"

namespace Engine {

struct RenderSystem::Device {
    Painter painter;
    DrawList list;
    std::optional<Surface> screen;
};

RenderSystem::RenderSystem(Runtime& runtime) : runtime(runtime) {
    runtime.AddStep(FrameStage::Draw, [this] {
        if (drawsEveryFrame) DrawFrame();
    });
}

// Defined here because the unique_ptr can only delete a complete Device.
RenderSystem::~RenderSystem() = default;

void RenderSystem::SetOutput(Output value) {
    output = value;
    device = value == Output::None ? nullptr : std::make_unique<Device>();
}

// The caller must have checked `device`. A change of the screen's size makes a new surface, and
// what was drawn on the old one is lost.
Surface& RenderSystem::ScreenSurface() {
    const Screen& screen = runtime.Get<Screen>();
    if (!device->screen || device->screen->Area() != PixelRect{0, 0, screen.Width(), screen.Height()}) {
        const auto kind = output == Output::Window ? Surface::Kind::Window : Surface::Kind::Texture;
        device->screen.emplace(kind, screen.Width(), screen.Height());
    }
    return *device->screen;
}

void RenderSystem::DrawFrame() {
    if (!device) return;
    statistics = {};
    sortedCameras.clear();
    // False sorts before true, so a texture's camera at depth 5 still comes before a screen's
    // camera at depth 0. The screen can then show textures drawn in the same frame.
    const auto rank = [](const Camera* camera) { return std::pair(!camera->targetTexture, camera->depth); };
    for (Camera* camera : cameras) {
        // The upper bound lies after all equal ranks, so cameras that tie keep their order in
        // `cameras`.
        sortedCameras.insert(std::ranges::upper_bound(sortedCameras, rank(camera), {}, rank), camera);
    }

    std::span<Camera* const> remaining = sortedCameras;
    for (; !remaining.empty() && remaining[0]->targetTexture; remaining = remaining.subspan(1)) {
        DrawCameras(remaining.first(1), remaining[0]->targetTexture->GetSurface(), false);
    }
    Surface& screen = ScreenSurface();
    // Called even if no camera remains, as an empty group still clears the screen to black.
    DrawCameras(remaining, screen, true);

    // The overlay's edges are smoothed by its textures, so it is spared the cost of multisampling.
    DrawView(nullptr, View(screen.Area()));
}

void RenderSystem::RenderNow(Camera& camera) {
    // Comes before the test of `device`, so layouts catch up without an output too.
    CameraWillRenderNow();
    if (!device) return;
    const bool toScreen = !camera.targetTexture;
    DrawCameras(std::array{&camera}, toScreen ? ScreenSurface() : camera.targetTexture->GetSurface(),
                toScreen);
}

void RenderSystem::DrawCameras(std::span<Camera* const> group, Surface& surface, bool toScreen) {
    surface.Begin(std::ranges::any_of(group, &Camera::antiAliasing));
    // If the first camera fills the whole surface with its own colour, clearing it beforehand
    // would be wasted.
    const bool covered = !group.empty() && group[0]->clear == Camera::Clear::SolidColour &&
                         View(*group[0]).area == surface.Area();
    if (!covered) Painter::Clear(surface.Area(), toScreen ? Colour::Black() : Colour::Clear());

    for (const Camera* camera : group) {
        const View view(*camera);
        if (view.area.Empty()) continue;
        // The screen gets an alpha of 1, while a texture keeps the camera's alpha and so can stay
        // see-through around what is drawn.
        const Colour background = toScreen ? camera->background.WithAlpha(1) : camera->background;
        Painter::Clear(view.area, camera->clear == Camera::Clear::SolidColour ? std::optional(background)
                                                                              : std::nullopt);
        DrawView(camera, view);
    }
    surface.Resolve();
}

void RenderSystem::DrawView(const Camera* camera, const View& view) {
    DrawList& list = device->list;
    list.Begin(camera, view, sortingGroups);
    drawables.ForEach([&](Drawable& drawable) {
        runtime.Guard([&] { camera ? drawable.Draw(list) : drawable.DrawOverlay(list); });
    });
    const DrawCalls& work = list.Finish();
    const auto masks = [](const DrawCall& call) { return call.stencil != Stencil(); };
    if (!camera && std::ranges::any_of(work.calls, masks)) Painter::Clear(view.area, std::nullopt);
    device->painter.Paint(work, view, lights.empty() ? Lighting() : lights.back()->GetLighting());

    for (const DrawCall& call : work.calls) {
        ++statistics.drawCalls;
        // `count` is instances for a mesh and indices otherwise: 10 instances of a mesh with 12
        // triangles add 120, a batch of 12 indices adds 4.
        statistics.triangles +=
            static_cast<int>(call.mesh ? call.count * call.mesh->TriangleCount() : call.count / 3);
    }
}

Bitmap RenderSystem::ReadScreen() {
    if (device) return ScreenSurface().Read();
    Bitmap black(runtime.Get<Screen>().Width(), runtime.Get<Screen>().Height());
    const std::span<std::uint8_t> bytes = black.Bytes();
    for (std::size_t alpha = 3; alpha < bytes.size(); alpha += 4) bytes[alpha] = 255;
    return black;
}

Ref<Texture> RenderSystem::CaptureScreen() {
    return CreateAsset<Texture>(ReadScreen());
}

}  // namespace Engine
