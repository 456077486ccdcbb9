#pragma once

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/graphics/Graphic.h"

namespace Engine {

class Sprite;

/// What a particle without a sprite looks like. These need no texture, so they share any draw call.
enum class ParticleShape { Square, Dot, Glow, Star, Sparkle };

/// The picture of each particle, and the triangles that show it.
struct ParticleLook {
    static void Describe(Type<ParticleLook>& type);

    /// Adds the particles, placed by `place` and lying in the plane of two unit vectors.
    void Fill(UiMesh& mesh, const ParticleSystem& system, const Matrix4& place, Vector3 right,
              Vector3 up) const;
    Ref<Texture> GetTexture() const;

    ParticleShape shape = ParticleShape::Square;
    Ref<Sprite> sprite;
    float aspect = 1;  ///< Height over width.
};

/// Draws the particle system of its object in the world, facing the camera.
class ParticleRenderer : public Renderer, public ParticleLook {
public:
    static void Describe(Type<ParticleRenderer>& type);

private:
    void Render(DrawList& list) override;

    Ref<Material> material;
    Ref<ParticleSystem> system;
    UiMesh mesh;
};

/// Draws the particle system of its object on a canvas, sorted and masked like any other graphic.
class CanvasParticles : public Graphic, public ParticleLook {
public:
    static void Describe(Type<CanvasParticles>& type);

    CanvasParticles() { SetRaycastTarget(false); }

    Ref<ParticleSystem> GetParticleSystem() const;
    Ref<Texture> MainTexture() const override;

    void HandleLateFrame() override;

private:
    void FillMesh(UiMesh& mesh) override;

    mutable Ref<ParticleSystem> system;
    bool showing = false;
};

}  // namespace Engine
