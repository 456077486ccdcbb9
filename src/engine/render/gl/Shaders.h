#pragma once

#include <array>
#include <map>

#include "engine/render/gl/GlName.h"

namespace Engine {

/// A linked program and the places of its uniforms.
class ShaderProgram {
public:
    enum Uniform { ViewProjection, Eye, ToSun, Sun, Sky, Ground, Gloss, Emission, Tiling, UniformCount };

    ShaderProgram(const char* source, unsigned features);

    void Use() const;
    int Location(Uniform uniform) const { return locations[uniform]; }

private:
    GlName program{GlName::Kind::Program};
    std::array<int, UniformCount> locations{};
};

/// The two shaders, one for meshes and one for triangle batches. A software renderer pays for every
/// instruction of every pixel, so each is compiled on demand with only the features that a draw needs.
class Shaders {
public:
    enum Feature : unsigned {
        Textured = 1,
        Lit = 2,
        Glossy = 4,
        Glyphs = 8,
        Desaturated = 16,
        CutOut = 32,
    };

    const ShaderProgram& ForMeshes(unsigned features);
    const ShaderProgram& ForBatches(unsigned features);

private:
    std::map<unsigned, ShaderProgram> meshPrograms;
    std::map<unsigned, ShaderProgram> batchPrograms;
};

}  // namespace Engine
