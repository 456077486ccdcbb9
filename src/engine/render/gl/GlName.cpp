/*
 * Creates an OpenGL object of the chosen kind and deletes it with the matching call, so a context
 * must be current for both.
 */
#include "engine/render/gl/GlName.h"

#include <GLES3/gl3.h>

namespace Engine {

GlName::GlName(Kind kind) : kind(kind) {
    switch (kind) {
        case Kind::Buffer: glGenBuffers(1, &id); break;
        case Kind::VertexArray: glGenVertexArrays(1, &id); break;
        case Kind::Texture: glGenTextures(1, &id); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &id); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &id); break;
        case Kind::Program: id = glCreateProgram(); break;
    }
}

// The parameter already owns the new object; after the swap it holds the old one and deletes it on
// return. The kind must travel with the number, since it picks the delete call.
GlName& GlName::operator=(GlName other) noexcept {
    std::swap(kind, other.kind);
    std::swap(id, other.id);
    return *this;
}

GlName::~GlName() {
    // Default-made and moved-from names end here without touching OpenGL.
    if (id == 0) return;
    switch (kind) {
        case Kind::Buffer: glDeleteBuffers(1, &id); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &id); break;
        case Kind::Texture: glDeleteTextures(1, &id); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &id); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &id); break;
        case Kind::Program: glDeleteProgram(id); break;
    }
}

}  // namespace Engine
