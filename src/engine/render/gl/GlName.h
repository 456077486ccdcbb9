#pragma once

#include <utility>

namespace Engine {

/// Owns one OpenGL object. The context must outlive it.
class GlName {
public:
    enum class Kind { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer, Program };

    GlName() = default;
    explicit GlName(Kind kind);
    GlName(GlName&& other) noexcept : kind(other.kind), id(std::exchange(other.id, 0)) {}
    GlName& operator=(GlName other) noexcept;
    ~GlName();

    unsigned Id() const { return id; }
    explicit operator bool() const { return id != 0; }

private:
    Kind kind = Kind::Buffer;
    unsigned id = 0;
};

}  // namespace Engine
