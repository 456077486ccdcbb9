/*
 * Builds shader programs from two GLSL sources, each holding a vertex and a fragment stage that
 * #if lines tell apart. A set of feature bits becomes a preamble of defines, which is compiled in
 * front of the source once per stage and linked. Programs are kept by their feature bits, so the
 * first draw with a new combination pays for compiling and later ones only for a lookup.
 */
#include "engine/render/gl/Shaders.h"

#include <GLES3/gl3.h>

#include <string>

#include "engine/object/Errors.h"

namespace Engine {
namespace {

// Both shaders write premultiplied alpha, so that one blend function serves transparent and additive draws.

constexpr const char* MeshSource = R"(
VARYING vec4 colour;
#if TEXTURED
VARYING vec2 uv;
#endif
#if GLOSSY
VARYING vec3 normal;
VARYING vec3 toEye;
#endif
uniform vec3 toSun;

#if VERTEX
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec3 inNormal;
layout(location = 2) in vec2 inUv;
layout(location = 3) in vec4 inColour;
layout(location = 4) in vec2 inTintedAndGlowing;
layout(location = 5) in mat3x4 inRows;
layout(location = 8) in vec4 inTint;
uniform mat4 viewProjection;
uniform vec4 eye;  // A point, or with w = 0 the direction to an orthographic camera.
uniform vec3 sun, sky, ground;
uniform vec4 emission;  // Its alpha is 1 for an additive material.
uniform vec4 tiling;

void main() {
    vec3 world = vec4(inPosition, 1.0) * inRows;
    gl_Position = viewProjection * vec4(world, 1.0);
    vec3 shade = inColour.rgb * mix(vec3(1.0), inTint.rgb, inTintedAndGlowing.x);
#if LIT
    vec3 a = inRows[0].xyz, b = inRows[1].xyz, c = inRows[2].xyz;
    vec3 n = inNormal * mat3(cross(b, c), cross(c, a), cross(a, b)) * sign(dot(a, cross(b, c)));
    n /= max(length(n), 1e-20);
    vec3 light = mix(ground, sky, n.y * 0.5 + 0.5) + sun * max(dot(n, toSun), 0.0);
    shade *= mix(light, vec3(1.0), inTintedAndGlowing.y);
#endif
#if GLOSSY
    normal = n;
    toEye = normalize(eye.xyz - world * eye.w);
#endif
#if TEXTURED
    uv = inUv * tiling.xy + tiling.zw;
#endif
    float alpha = inColour.a * inTint.a;
    colour = vec4((shade + emission.rgb) * alpha, alpha * (1.0 - emission.a));
}
#else
uniform sampler2D picture;
uniform vec2 gloss;  // Strength and tightness of the highlight.
out vec4 result;

void main() {
    result = colour;
#if TEXTURED
    result *= texture(picture, uv);
#endif
#if GLOSSY
    vec3 n = normalize(normal);
    float highlight = clamp(1.0 - (1.0 - dot(n, normalize(toSun + toEye))) * gloss.y, 0.0, 1.0);
    float rim = 1.0 - clamp(dot(n, toEye), 0.0, 1.0);
    result.rgb += (highlight * highlight + rim * rim * rim * 0.3) * gloss.x * result.a;
#endif
}
#endif
)";

// Vertices carry switches so that unlike batches can share a draw. Without a picture, style.y is 1
// and the max turns the sample white; glyph.w chooses between picture and glyph. A glyph's cover
// is its distance past the edge divided by the ramp, plus a half: with edge 0.5 and ramp 0.1, a
// field of 0.5 gives 0.5 and 0.55 gives 1. The outline fills what its own edge covers and the fill
// does not. Cutting out discards faint pixels, which would otherwise still mark the stencil.
constexpr const char* BatchSource = R"(
VARYING vec4 colour;
VARYING vec2 uv;
#if GLYPHS
flat VARYING vec4 outline;
flat VARYING vec4 glyph;  // Edge of the fill, edge of the outline, softness, and 1 for a glyph.
#endif
flat VARYING vec2 style;  // Saturation, and 1 for a triangle without a picture.

#if VERTEX
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inColour;
layout(location = 3) in vec4 inOutline;
layout(location = 4) in vec4 inGlyph;
layout(location = 5) in vec3 inStyle;  // The same, and 1 for an additive one.
uniform mat4 viewProjection;

void main() {
    gl_Position = viewProjection * vec4(inPosition, 1.0);
    uv = inUv;
    colour = vec4(inColour.rgb, 1.0 - inStyle.z) * inColour.a;
#if GLYPHS
    outline = vec4(inOutline.rgb, 1.0) * inOutline.a * inColour.a;
    glyph = inGlyph;
#endif
    style = inStyle.xy;
}
#else
uniform sampler2D picture;
uniform sampler2D glyphs;
out vec4 result;

void main() {
    result = colour;
#if TEXTURED
    result *= max(texture(picture, uv), style.y);
#endif
#if GLYPHS
    float field = texture(glyphs, uv).r;
    float ramp = clamp(length(vec2(dFdx(field), dFdy(field))) * 1.2, max(glyph.z, 0.001), 1.0);
    vec2 inside = clamp((field - glyph.xy) / ramp + 0.5, 0.0, 1.0) * step(0.002, field);
    result = mix(result, colour * inside.x + outline * (inside.y - inside.x), glyph.w);
#endif
#if DESATURATED
    result.rgb = mix(vec3(dot(result.rgb, vec3(0.299, 0.587, 0.114))), result.rgb, style.x);
#endif
#if CUT_OUT
    if (result.a <= 0.5 * colour.a) discard;
#endif
}
#endif
)";

// The version line must come first in a shader, so this text precedes the source. Every name is
// defined as 1 or 0, since GLSL ES rejects an undefined name in #if. Features 9, for example,
// switch on TEXTURED and GLYPHS. VARYING becomes the output of the vertex stage and the input of
// the fragment stage.
std::string Preamble(GLenum stage, unsigned features) {
    const bool vertex = stage == GL_VERTEX_SHADER;
    std::string text = "#version 300 es\nprecision highp float;\n";
    const auto define = [&](const char* name, bool on) {
        text += std::string("#define ") + name + (on ? " 1\n" : " 0\n");
    };
    text += vertex ? "#define VARYING out\n" : "#define VARYING in\n";
    define("VERTEX", vertex);
    define("TEXTURED", features & Shaders::Textured);
    define("LIT", features & Shaders::Lit);
    define("GLOSSY", features & Shaders::Glossy);
    define("GLYPHS", features & Shaders::Glyphs);
    define("DESATURATED", features & Shaders::Desaturated);
    define("CUT_OUT", features & Shaders::CutOut);
    return text;
}

/// Returns what the compiler had to say.
std::string AttachStage(GLuint program, GLenum stage, const char* source, unsigned features) {
    const std::string preamble = Preamble(stage, features);
    const std::array<const char*, 2> pieces{preamble.c_str(), source};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, pieces.size(), pieces.data(), nullptr);
    glCompileShader(shader);
    // Zeroed, so that it reads as an empty string if the driver writes nothing.
    std::array<char, 1024> log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    // An attached shader is only marked here; it goes when the program does.
    glDeleteShader(shader);
    return log.data();
}

}  // namespace

// Throws NotSupportedError when linking fails, and the program is then deleted along with its
// member. Compile errors are not checked per stage: a stage that failed to compile makes the link
// fail, and its log is part of the message.
ShaderProgram::ShaderProgram(const char* source, unsigned features) {
    std::string complaints = AttachStage(program.Id(), GL_VERTEX_SHADER, source, features);
    complaints += AttachStage(program.Id(), GL_FRAGMENT_SHADER, source, features);
    glLinkProgram(program.Id());
    GLint linked = GL_FALSE;
    glGetProgramiv(program.Id(), GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 1024> log{};
        glGetProgramInfoLog(program.Id(), log.size(), nullptr, log.data());
        throw NotSupportedError("The graphics driver rejected a shader: " + complaints + log.data());
    }

    // The order must be that of the Uniform enum, whose values index the locations. A uniform that
    // this variant does not use gets -1.
    constexpr std::array<const char*, UniformCount> names{
        "viewProjection", "eye", "toSun", "sun", "sky", "ground", "gloss", "emission", "tiling"};
    for (std::size_t i = 0; i < names.size(); ++i)
        locations[i] = glGetUniformLocation(program.Id(), names[i]);
    // Setting a uniform acts on the program in use. `picture` needs no such line, as samplers
    // start at unit 0.
    Use();
    glUniform1i(glGetUniformLocation(program.Id(), "glyphs"), 1);
}

void ShaderProgram::Use() const {
    glUseProgram(program.Id());
}

// Glossy is valid only together with Lit. The lit part multiplies normals by cross products of the
// instance's rows, which keeps them perpendicular under uneven scaling, and the sign corrects
// mirrored instances.
const ShaderProgram& Shaders::ForMeshes(unsigned features) {
    // Compiles only if the key is new; a throwing constructor adds no entry. Map entries never
    // move, so a caller may keep the reference while other programs are added.
    return meshPrograms.try_emplace(features, MeshSource, features).first->second;
}

const ShaderProgram& Shaders::ForBatches(unsigned features) {
    return batchPrograms.try_emplace(features, BatchSource, features).first->second;
}

}  // namespace Engine
