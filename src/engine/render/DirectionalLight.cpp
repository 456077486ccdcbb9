/*
 * Describes the light's colours and direction for drawing, and keeps enabled lights in the render
 * system's list. The latest one enabled is at its end.
 */
#include "engine/render/DirectionalLight.h"

#include "engine/render/RenderSystem.h"
#include "engine/scene/Transform.h"

namespace Engine {

void DirectionalLight::Describe(Type<DirectionalLight>& type) {
    type.Base<Component>()
        .Field("colour", &DirectionalLight::colour)
        .Field("skyColour", &DirectionalLight::skyColour)
        .Field("groundColour", &DirectionalLight::groundColour);
}

Lighting DirectionalLight::GetLighting() const {
    // Light travels along forward, so the sun lies the opposite way.
    return {-GetTransform()->Forward(), colour, skyColour, groundColour};
}

void DirectionalLight::HandleEnabled() {
    Service<RenderSystem>().lights.push_back(this);
}

void DirectionalLight::HandleDisabled() {
    std::erase(Service<RenderSystem>().lights, this);
}

}  // namespace Engine
