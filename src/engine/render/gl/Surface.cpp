/*
 * Provides a target to draw on, either the window or a texture, with optional antialiasing. Begin
 * binds the plain or the multisampled framebuffer, and Resolve copies the latter into the former.
 * Read looks only at the plain one, so an antialiased picture must be resolved first.
 */
#include "engine/render/gl/Surface.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/object/Errors.h"

namespace Engine {
namespace {

/// Every OpenGL ES 3 driver offers this many.
constexpr int sampleCount = 4;

// Attaches to the framebuffer bound at the moment. The caller must keep the returned name, which
// owns the storage.
GlName AttachRenderbuffer(GLenum attachment, GLenum format, int samples, PixelRect area) {
    GlName buffer(GlName::Kind::Renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, area.width, area.height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
    return buffer;
}

// Leaves the window's framebuffer bound, so MakeBuffers asks before binding its own.
bool WindowHasAlpha() {
    GLint bits = 0;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glGetIntegerv(GL_ALPHA_BITS, &bits);
    return bits > 0;
}

void Unmultiply(std::span<std::uint8_t> pixels) {
    for (std::uint8_t *pixel = pixels.data(), *end = pixel + pixels.size(); pixel != end; pixel += 4) {
        // Zero would divide by zero, and 255 changes nothing. Otherwise 64 at alpha 128 becomes
        // 127; the cap catches added light brighter than its alpha.
        if (pixel[3] == 0 || pixel[3] == 255) continue;
        for (int channel = 0; channel < 3; ++channel)
            pixel[channel] = std::min(pixel[channel] * 255 / pixel[3], 255);
    }
}

}  // namespace

Surface::Surface(Kind kind, int width, int height) : kind(kind), width(width), height(height) {
    // The plain framebuffer keeps the name 0, which is OpenGL's name for the window.
    if (kind == Kind::Window) return;
    texture = GlName(GlName::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, texture.Id());
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    MakeBuffers(plain, 0);
}

void Surface::MakeBuffers(Buffers& buffers, int samples) const {
    // Resolving needs the same format on both sides.
    const GLenum format = kind == Kind::Window && !WindowHasAlpha() ? GL_RGB8 : GL_RGBA8;
    buffers.framebuffer = GlName(GlName::Kind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, buffers.framebuffer.Id());
    if (samples == 0) {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Id(), 0);
    } else {
        buffers.colour = AttachRenderbuffer(GL_COLOR_ATTACHMENT0, format, samples, Area());
    }
    buffers.depth = AttachRenderbuffer(GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, samples, Area());
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw NotSupportedError("The graphics driver cannot draw on a surface of this size");
    }
}

void Surface::Begin(bool antiAliased) {
    // Multisampled buffers are made on first need and then kept.
    if (antiAliased && !multisampled.framebuffer) MakeBuffers(multisampled, sampleCount);
    glBindFramebuffer(GL_FRAMEBUFFER, (antiAliased ? multisampled : plain).framebuffer.Id());
    unresolved = antiAliased;
}

void Surface::Resolve() {
    if (!std::exchange(unresolved, false)) return;
    // The scissor would also crop the copy. Only the drawing side is rebound below: the
    // multisampled framebuffer must still be bound for reading since Begin. A second call does
    // nothing.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, plain.framebuffer.Id());
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, plain.framebuffer.Id());
}

// Rows run from the bottom up, and the colours come back without their alpha multiplied in.
Bitmap Surface::Read() const {
    Bitmap picture(width, height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, plain.framebuffer.Id());
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture.Bytes().data());
    Unmultiply(picture.Bytes());
    return picture;
}

}  // namespace Engine
