#pragma once

#include "engine/render/Texture.h"
#include "engine/render/gl/Surface.h"

namespace Engine {

/// A texture that a camera draws on. Its pixels are with the graphics driver, not in Pixels.
class RenderTexture final : public Texture {
public:
    static void Describe(Type<RenderTexture>& type);

    RenderTexture() : RenderTexture(256, 256) {}
    RenderTexture(int width, int height);

    int Width() const override { return width; }
    int Height() const override { return height; }

    /// What was last drawn; transparent before that, and without a window.
    Bitmap Read() const;

    void Bind(bool onMesh) const override;
    /// For the renderer.
    Surface& GetSurface();

private:
    void HandleLoaded() override { CheckSize(); }
    void CheckSize() const;

    int width;
    int height;
    std::optional<Surface> surface;
};

}  // namespace Engine
