#pragma once

#include "engine/render/DirectionalLight.h"
#include "engine/render/DrawCalls.h"
#include "engine/render/View.h"
#include "engine/render/gl/Shaders.h"

namespace Engine {

/// Carries out draw calls on whichever surface has begun.
class Painter {
public:
    Painter();

    /// Clears depth and stencil, and with a colour the picture too.
    static void Clear(PixelRect area, std::optional<Colour> colour);
    void Paint(const DrawCalls& work, const View& view, const Lighting& lighting);

private:
    void PaintMeshes(const DrawCall& call, const View& view, const Lighting& lighting);
    void PaintTriangles(const DrawCall& call, const View& view);

    Shaders shaders;
    GlName meshLayout{GlName::Kind::VertexArray};
    GlName batchLayout{GlName::Kind::VertexArray};
    GlName instances{GlName::Kind::Buffer};
    GlName vertices{GlName::Kind::Buffer};
    GlName indices{GlName::Kind::Buffer};
    const ShaderProgram* current = nullptr;
};

}  // namespace Engine
