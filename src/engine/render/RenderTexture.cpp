/*
 * Lets a texture be backed by a surface that is made when a camera first needs it. Until then Read
 * gives a blank bitmap and Bind falls back to the base texture.
 */
#include "engine/render/RenderTexture.h"

#include <GLES3/gl3.h>

namespace Engine {

void RenderTexture::Describe(Type<RenderTexture>& type) {
    type.Base<Texture>().Field("width", &RenderTexture::width).Field("height", &RenderTexture::height);
}

// The base gets a single pixel, since the real size lives in `width` and `height`.
RenderTexture::RenderTexture(int width, int height) : Texture(1, 1), width(width), height(height) {
    CheckSize();
}

void RenderTexture::CheckSize() const {
    if (width < 1 || height < 1) throw ArgumentError("A render texture needs a width and a height");
}

Bitmap RenderTexture::Read() const {
    return surface ? surface->Read() : Bitmap(width, height);
}

void RenderTexture::Bind(bool onMesh) const {
    if (surface) {
        glBindTexture(GL_TEXTURE_2D, surface->TextureId());
    } else {
        Texture::Bind(onMesh);
    }
}

Surface& RenderTexture::GetSurface() {
    if (!surface) surface.emplace(Surface::Kind::Texture, width, height);
    return *surface;
}

}  // namespace Engine
