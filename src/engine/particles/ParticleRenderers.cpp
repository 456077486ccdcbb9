/*
 * Turns live particles into triangles, for the world and for a canvas. ParticleLook::Fill works
 * out a Frame for each particle and passes it to AddQuad or AddFan, which append to the mesh.
 * ParticleRenderer fills along the view's axes and submits at once, whereas CanvasParticles marks
 * its vertices dirty in the late frame and fills in FillMesh. Both look up the ParticleSystem when
 * first needed and keep it.
 */
#include "engine/particles/ParticleRenderers.h"

#include "engine/particles/EffectMesh.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Sprite.h"

namespace Engine {
namespace {

/// Where one particle is, and half of its width and height.
struct Frame {
    Vector3 centre, across, along;
    Colour colour;
};

/// A fan of triangles whose every other corner is drawn in.
struct Fan {
    // Counts the rim without the hub. It must be even, or two outer corners would meet where the
    // fan closes.
    std::uint32_t corners;
    float innerRadius;
    float rimOpacity;
};

Fan FanOf(ParticleShape shape) {
    switch (shape) {
        case ParticleShape::Glow: return {8, 1, 0};
        case ParticleShape::Star: return {10, 0.48f, 1};
        case ParticleShape::Sparkle: return {8, 0.26f, 1};
        // Dot comes here for a plain ten-sided disc. Square does not, since Fill draws it as a
        // quad.
        default: return {10, 1, 1};
    }
}

void AddQuad(UiMesh& mesh, const Frame& frame, const Area& uv) {
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    const auto corners = Area{-Vector2::One(), Vector2::One()}.Corners();
    const auto uvs = uv.Corners();
    for (std::size_t i = 0; i < corners.size(); ++i) {
        mesh.vertices.push_back(
            {frame.centre + frame.across * corners[i].x + frame.along * corners[i].y, uvs[i], frame.colour});
    }
    for (const std::uint32_t index : quadIndices) mesh.indices.push_back(first + index);
}

void AddFan(UiMesh& mesh, const Frame& frame, const Fan& fan) {
    const auto hub = static_cast<std::uint32_t>(mesh.vertices.size());
    const Colour32 rim = frame.colour.WithAlpha(frame.colour.a * fan.rimOpacity);
    mesh.vertices.push_back({frame.centre, {}, frame.colour});
    for (std::uint32_t i = 0; i < fan.corners; ++i) {
        const float turn = 2 * Maths::Pi * static_cast<float>(i) / static_cast<float>(fan.corners);
        const Vector3 spoke = frame.across * std::sin(turn) + frame.along * std::cos(turn);
        mesh.vertices.push_back({frame.centre + spoke * (i % 2 ? fan.innerRadius : 1), {}, rim});
        // The remainder closes the fan: with 8 corners, the last triangle joins hub + 8 to hub +
        // 1.
        mesh.indices.insert(mesh.indices.end(), {hub, hub + 1 + i, hub + 1 + (i + 1) % fan.corners});
    }
}

}  // namespace

void ParticleLook::Describe(Type<ParticleLook>& type) {
    type.Field("shape", &ParticleLook::shape)
        .Field("sprite", &ParticleLook::sprite)
        .Field("aspect", &ParticleLook::aspect);
}

Ref<Texture> ParticleLook::GetTexture() const {
    return sprite ? sprite->GetTexture() : nullptr;
}

void ParticleLook::Fill(UiMesh& mesh, const ParticleSystem& system, const Matrix4& place, Vector3 right,
                        Vector3 up) const {
    // A Frame holds half extents, hence the division: a size of 2 in a system scaled by 3 gives a
    // half of 3.
    const float halfScale = place.MultiplyVector(Vector3::Up()).Magnitude() / 2;
    const Area uv = sprite ? sprite->Shape().outerUv : Area::Unit();
    for (const Particle& particle : system.Particles()) {
        const float half = system.SizeOf(particle) * halfScale;
        const float sine = std::sin(particle.angle * Maths::DegreesToRadians);
        const float cosine = std::cos(particle.angle * Maths::DegreesToRadians);
        // A flip only narrows the particle: 60 degrees halves its width, 90 closes it, and past
        // that the width is negative, which mirrors the picture.
        const float facing = std::cos(particle.flipAngle * Maths::DegreesToRadians);
        const Frame frame{place.MultiplyPoint(particle.position),
                          (right * cosine + up * sine) * (half * facing),
                          (up * cosine - right * sine) * (half * aspect), system.ColourOf(particle)};
        if (sprite || shape == ParticleShape::Square) {
            AddQuad(mesh, frame, uv);
        } else {
            AddFan(mesh, frame, FanOf(shape));
        }
    }
}

void ParticleRenderer::Describe(Type<ParticleRenderer>& type) {
    type.Base<Renderer>().Base<ParticleLook>().Field("material", &ParticleRenderer::material);
}

void ParticleRenderer::Render(DrawList& list) {
    if (!system) system = GetComponent<ParticleSystem>();
    // SubmitEffect cannot take an empty mesh, so this return is needed.
    if (!system || system->Particles().empty()) return;
    mesh.Clear();
    Fill(mesh, *system, system->ToWorld(), list.GetView().right, list.GetView().up);
    SubmitEffect(list, *this, mesh, material.Get(), GetTexture().Get());
}

void CanvasParticles::Describe(Type<CanvasParticles>& type) {
    type.Base<Graphic>().Base<ParticleLook>();
}

Ref<ParticleSystem> CanvasParticles::GetParticleSystem() const {
    if (!system) system = GetComponent<ParticleSystem>();
    return system;
}

Ref<Texture> CanvasParticles::MainTexture() const {
    return GetTexture();
}

void CanvasParticles::HandleLateFrame() {
    const bool live = GetParticleSystem() && !system->Particles().empty();
    // The exchange gives the previous state, so one more rebuild follows the last particle's end
    // and removes its picture. It stands first so that the || cannot skip it.
    if (std::exchange(showing, live) || live) SetVerticesDirty();
}

void CanvasParticles::FillMesh(UiMesh& mesh) {
    if (!GetParticleSystem()) return;
    // Goes through the world into the graphic's space, so particles of a worldSpace system do not
    // follow the graphic.
    Fill(mesh, *system, GetTransform()->WorldToLocal() * system->ToWorld(), Vector3::Right(), Vector3::Up());
    Flatten(mesh, GetColour());
}

}  // namespace Engine
