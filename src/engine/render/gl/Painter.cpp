/*
 * Uploads a frame's instances, vertices and indices once, then carries out the draw calls in their
 * given order. Each call sets its own clip, stencil and depth test, and goes on to the mesh or the
 * triangle path, which picks a shader by the features it needs. Both paths share `current`, so
 * view uniforms are sent only when the program changes. Blending and depth comparison are set once
 * in the constructor and relied on from then on.
 */
#include "engine/render/gl/Painter.h"

#include <GLES3/gl3.h>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

// Attributes 0 to 4 come from the mesh and 5 to 8 from the instance: three matrix rows and a tint.
// The numbers must match the locations in the mesh shader.
constexpr GLuint firstInstanceAttribute = 5;
constexpr GLuint instanceAttributeCount = 4;
constexpr GLuint batchAttributeCount = 6;

const void* AsPointer(std::size_t offset) {
    return reinterpret_cast<const void*>(offset);
}

// The attribute remembers the array buffer bound at this moment, so the right one must be bound
// first.
template <class Vertex>
void Floats(GLuint attribute, int count, std::size_t offset) {
    glVertexAttribPointer(attribute, count, GL_FLOAT, GL_FALSE, sizeof(Vertex), AsPointer(offset));
}

// As fractions, 255 arrives in the shader as 1.0; otherwise a byte of 1 arrives as 1.0.
template <class Vertex>
void Bytes(GLuint attribute, int count, std::size_t offset, bool asFractions = true) {
    glVertexAttribPointer(attribute, count, GL_UNSIGNED_BYTE, asFractions, sizeof(Vertex), AsPointer(offset));
}

// The index buffer binding belongs to the bound vertex array, so for indices the batch layout must
// be bound before this.
template <class Element>
void Stream(GLenum target, const GlName& buffer, const std::vector<Element>& elements) {
    if (elements.empty()) return;
    glBindBuffer(target, buffer.Id());
    glBufferData(target, elements.size() * sizeof(Element), elements.data(), GL_STREAM_DRAW);
}

void Switch(GLenum capability, bool on) {
    (on ? glEnable : glDisable)(capability);
}

void Clip(PixelRect area) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(area.x, area.y, area.width, area.height);
}

// Pushing at depth 0 raises pixels from 0 to 1, contents at depth 1 draw where they find 1, and
// popping at depth 0 looks for 1 and lowers it to 0. The equality test keeps a nested mask within
// its outer one, and counts overlapping triangles of a mask once.
void ApplyStencil(Stencil stencil) {
    const bool shows = stencil.action == Stencil::Action::Draw;
    const bool pops = stencil.action == Stencil::Action::Pop;
    Switch(GL_STENCIL_TEST, stencil != Stencil());
    glStencilFunc(GL_EQUAL, stencil.depth + (pops ? 1 : 0), 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, shows ? GL_KEEP : pops ? GL_DECR : GL_INCR);
    glColorMask(shows, shows, shows, shows);
}

// Uniforms belong to the program in use, hence Use comes first. The fourth part of the eye tells a
// point (1) from a direction (0).
void SetView(const ShaderProgram& program, const View& view) {
    program.Use();
    const Vector3 eye = view.orthographic ? -view.forward : view.position;
    glUniformMatrix4fv(program.Location(ShaderProgram::ViewProjection), 1, GL_FALSE,
                       view.worldToClip.data.data());
    glUniform4f(program.Location(ShaderProgram::Eye), eye.x, eye.y, eye.z, view.orthographic ? 0 : 1);
}

// The names bind by position and so follow the field order of Lighting. A variant that lacks one
// of these uniforms has location -1, which OpenGL ignores.
void SetLighting(const ShaderProgram& program, const Lighting& lighting) {
    const auto& [toSun, sun, sky, ground] = lighting;
    glUniform3f(program.Location(ShaderProgram::ToSun), toSun.x, toSun.y, toSun.z);
    glUniform3f(program.Location(ShaderProgram::Sun), sun.r, sun.g, sun.b);
    glUniform3f(program.Location(ShaderProgram::Sky), sky.r, sky.g, sky.b);
    glUniform3f(program.Location(ShaderProgram::Ground), ground.r, ground.g, ground.b);
}

// Glossy must bring Lit along, because the shader computes the normal only in its lit part. A
// textured glossy material gives 2 + 4 + 1 = 7.
unsigned FeaturesOf(const Material* material) {
    if (!material) return Shaders::Lit;
    unsigned features = 0;
    if (material->shading != Shading::Unlit) features |= Shaders::Lit;
    if (material->shading == Shading::Glossy) features |= Shaders::Glossy;
    if (material->texture) features |= Shaders::Textured;
    return features;
}

void SetMaterial(const ShaderProgram& program, const Material* material) {
    const Blend blend = material ? material->blend : Blend::Opaque;
    const Colour emission = material ? material->emission : Colour();
    Switch(GL_BLEND, blend != Blend::Opaque);
    Switch(GL_CULL_FACE, !material || !material->twoSided);
    // Blended surfaces leave depth alone, so they do not hide what is drawn behind them later.
    glDepthMask(blend == Blend::Opaque);
    glUniform4f(program.Location(ShaderProgram::Emission), emission.r, emission.g, emission.b,
                blend == Blend::Additive ? 1 : 0);
    // Without a material the variant is only Lit, which reads neither gloss, tiling nor a texture.
    if (!material) return;
    const Vector4 tiling = material->tiling;
    glUniform2f(program.Location(ShaderProgram::Gloss), material->gloss, material->shininess);
    glUniform4f(program.Location(ShaderProgram::Tiling), tiling.x, tiling.y, tiling.z, tiling.w);
    if (material->texture) material->texture->Bind(true);
}

}  // namespace

// Mesh attributes are only switched on here, as their buffers change with each draw. Batch
// attributes always read the same buffer, so their layout is recorded once.
Painter::Painter() {
    glBindVertexArray(meshLayout.Id());
    for (GLuint i = 0; i < firstInstanceAttribute + instanceAttributeCount; ++i) {
        glEnableVertexAttribArray(i);
        glVertexAttribDivisor(i, i >= firstInstanceAttribute ? 1 : 0);
    }

    glBindVertexArray(batchLayout.Id());
    glBindBuffer(GL_ARRAY_BUFFER, vertices.Id());
    for (GLuint i = 0; i < batchAttributeCount; ++i) glEnableVertexAttribArray(i);
    Floats<StyledVertex>(0, 3, offsetof(StyledVertex, vertex.position));
    Floats<StyledVertex>(1, 2, offsetof(StyledVertex, vertex.uv));
    Bytes<StyledVertex>(2, 4, offsetof(StyledVertex, vertex.colour));
    Bytes<StyledVertex>(3, 4, offsetof(StyledVertex, style.outline));
    Bytes<StyledVertex>(4, 4, offsetof(StyledVertex, style.fillEdge));
    // Reads saturation and the two bytes after it as one attribute, so those fields must stay
    // adjacent in the struct.
    Bytes<StyledVertex>(5, 3, offsetof(StyledVertex, style.saturation));

    // Colours arrive already multiplied by alpha: half-covering red (0.5, 0, 0, 0.5) over white
    // gives (1, 0.5, 0.5). With alpha 0 the colour is purely added.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

void Painter::Clear(PixelRect area, std::optional<Colour> colour) {
    Clip(area);
    // Clearing obeys the colour and depth masks, which an earlier mask or triangle draw may have
    // left off.
    ApplyStencil({});
    glDepthMask(GL_TRUE);
    if (colour) glClearColor(colour->r * colour->a, colour->g * colour->a, colour->b * colour->a, colour->a);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | (colour ? GL_COLOR_BUFFER_BIT : 0));
}

void Painter::Paint(const DrawCalls& work, const View& view, const Lighting& lighting) {
    glViewport(view.area.x, view.area.y, view.area.width, view.area.height);
    glBindVertexArray(batchLayout.Id());
    Stream(GL_ARRAY_BUFFER, instances, work.instances);
    Stream(GL_ARRAY_BUFFER, vertices, work.vertices);
    Stream(GL_ELEMENT_ARRAY_BUFFER, indices, work.indices);

    // Programs outlive a call of Paint but the view may differ, so the first use of each must send
    // its uniforms again.
    current = nullptr;
    for (const DrawCall& call : work.calls) {
        Clip(call.clip);
        ApplyStencil(call.stencil);
        Switch(GL_DEPTH_TEST, call.depthTest);
        if (call.mesh) {
            PaintMeshes(call, view, lighting);
        } else {
            PaintTriangles(call, view);
        }
    }
}

void Painter::PaintMeshes(const DrawCall& call, const View& view, const Lighting& lighting) {
    const ShaderProgram& program = shaders.ForMeshes(FeaturesOf(call.material));
    if (std::exchange(current, &program) != &program) {
        SetView(program, view);
        SetLighting(program, lighting);
    }
    SetMaterial(program, call.material);
    // A mirroring transform reverses the winding, and culling would otherwise remove the visible
    // side.
    glFrontFace(call.mirrored ? GL_CCW : GL_CW);

    glBindVertexArray(meshLayout.Id());
    // Binding order matters: the mesh attributes take their buffer from here, and the instance
    // attributes from the binding further down.
    call.mesh->Bind();
    Floats<MeshVertex>(0, 3, offsetof(MeshVertex, position));
    Floats<MeshVertex>(1, 3, offsetof(MeshVertex, normal));
    Floats<MeshVertex>(2, 2, offsetof(MeshVertex, uv));
    Bytes<MeshVertex>(3, 4, offsetof(MeshVertex, colour));
    Bytes<MeshVertex>(4, 2, offsetof(MeshVertex, tinted), false);
    glBindBuffer(GL_ARRAY_BUFFER, instances.Id());
    for (GLuint i = 0; i < instanceAttributeCount; ++i) {
        // The draw has no starting instance, so the offset skips the ones before `first`.
        Floats<MeshInstance>(firstInstanceAttribute + i, 4,
                             call.first * sizeof(MeshInstance) + i * sizeof(Vector4));
    }
    glDrawElementsInstanced(GL_TRIANGLES, call.mesh->TriangleCount() * 3, GL_UNSIGNED_INT, nullptr,
                            call.count);
}

void Painter::PaintTriangles(const DrawCall& call, const View& view) {
    unsigned features = 0;
    if (call.desaturated) features |= Shaders::Desaturated;
    if (call.stencil.action != Stencil::Action::Draw) features |= Shaders::CutOut;
    if (call.glyphs) {
        features |= Shaders::Glyphs;
        // The glyph sampler reads unit 1. Unit 0 must be active again afterwards, because pictures
        // and mesh textures bind to whichever unit is active.
        glActiveTexture(GL_TEXTURE1);
        call.glyphs->Bind(false);
        glActiveTexture(GL_TEXTURE0);
    }
    if (call.picture) {
        features |= Shaders::Textured;
        call.picture->Bind(false);
    }
    const ShaderProgram& program = shaders.ForBatches(features);
    if (std::exchange(current, &program) != &program) SetView(program, view);

    glEnable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glBindVertexArray(batchLayout.Id());
    // `first` counts indices while OpenGL wants bytes: 6 becomes 24.
    glDrawElements(GL_TRIANGLES, call.count, GL_UNSIGNED_INT, AsPointer(call.first * sizeof(std::uint32_t)));
}

}  // namespace Engine
