#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/gl/GlName.h"

namespace Engine {

/// Something to draw on, with depth and stencil: the window, or a texture of its own. For smooth edges the
/// drawing goes to a multisampled twin first.
class Surface {
public:
    enum class Kind { Window, Texture };

    Surface(Kind kind, int width, int height);

    PixelRect Area() const { return {0, 0, width, height}; }
    unsigned TextureId() const { return texture.Id(); }

    /// Directs drawing here, until the next surface's Begin.
    void Begin(bool antiAliased);
    /// Brings anti-aliased drawing to the surface itself, where drawing then goes on.
    void Resolve();
    Bitmap Read() const;

private:
    struct Buffers {
        GlName framebuffer, colour, depth;
    };

    void MakeBuffers(Buffers& buffers, int samples) const;

    Kind kind;
    int width;
    int height;
    GlName texture;
    Buffers plain;
    Buffers multisampled;
    bool unresolved = false;
};

}  // namespace Engine
