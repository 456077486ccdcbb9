#pragma once

#include "engine/object/Runtime.h"
#include "engine/object/UpdateList.h"
#include "engine/render/Bitmap.h"

namespace Engine {

class Camera;
class DirectionalLight;
class Drawable;
class SortingGroup;
class Surface;
class Texture;
class View;

/// What the last drawn frame took.
struct DrawStatistics {
    int drawCalls = 0;
    int triangles = 0;
};

/// Draws every frame: the cameras with textures, those of the screen, then the overlay; a runtime service.
/// It does nothing until it is given an output.
class RenderSystem {
public:
    enum class Output { None, Window, Offscreen };

    explicit RenderSystem(Runtime& runtime);
    ~RenderSystem();

    /// Raised before a camera draws on request, in the middle of a frame, so that layouts can catch up.
    Event<> CameraWillRenderNow;

    /// Any output but None needs an OpenGL ES 3 context that stays current until the runtime has ended.
    void SetOutput(Output value);
    /// While it is off, frames run undrawn; what is asked for outright is still drawn.
    void SetDrawsEveryFrame(bool value) { drawsEveryFrame = value; }

    void Add(Drawable& drawable) { drawables.Add(&drawable); }
    void Remove(Drawable& drawable) { drawables.Remove(&drawable); }

    /// Draws the scene as it stands.
    void DrawFrame();
    const DrawStatistics& Statistics() const { return statistics; }

    /// The frame as it was drawn, when called at its end. Without an output it is black.
    Bitmap ReadScreen();
    Ref<Texture> CaptureScreen();

private:
    friend class Camera;
    friend class DirectionalLight;
    friend class SortingGroup;
    struct Device;

    void RenderNow(Camera& camera);
    Surface& ScreenSurface();
    void DrawCameras(std::span<Camera* const> group, Surface& surface, bool toScreen);
    void DrawView(const Camera* camera, const View& view);

    Runtime& runtime;
    Output output = Output::None;
    bool drawsEveryFrame = true;
    std::unique_ptr<Device> device;
    UpdateList<Drawable> drawables;
    std::vector<Camera*> cameras;
    std::vector<Camera*> sortedCameras;
    std::vector<DirectionalLight*> lights;
    std::vector<SortingGroup*> sortingGroups;
    DrawStatistics statistics;
};

}  // namespace Engine
