/*
 * Passes node values on to materials, outlines, particle systems and meshes. Outline, particle and
 * mesh colours are wrapped in Setup with the present colour as the fallback, and written in
 * Refresh. The material populator instead works on a clone that it makes in Setup and destroys in
 * Shutdown, and skips values that are not assigned.
 */
#include "ui/populators/graphics/PropertyPopulators.h"

#include "engine/particles/ParticleRenderers.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/graphics/Outline.h"

namespace Halvix {

void UIMaterialPopulator::Describe(Engine::Type<UIMaterialPopulator>& type) {
    type.Base<UiNodePopulator>().Field("graphics", &UIMaterialPopulator::graphics);
}

bool UIMaterialPopulator::Setup() {
    if (!node || !FindWidget(graphics)) return false;
    // The clone must be in place before Refresh runs, or its writes would change a material that
    // other graphics may use.
    material = Clone(graphics->GetMaterial());
    graphics->SetMaterial(material);
    return true;
}

void UIMaterialPopulator::Refresh() {
    for (const ColourShaderValue& value : node->colourShaderValue) {
        // No fallback is kept here: a property without an assigned value stays as the clone has
        // it.
        if (value.Assigned()) material->SetColour(value.ShaderName(), value.Value());
    }
    for (const FloatShaderValue& value : node->floatShaderValue) {
        if (value.Assigned()) material->SetFloat(value.ShaderName(), value.Value());
    }
}

void UIMaterialPopulator::Shutdown() {
    // The clone was made by Setup and belongs to this populator, so it is destroyed here.
    Destroy(material);
}

void UiOutlinePopulator::Describe(Engine::Type<UiOutlinePopulator>& type) {
    type.Base<UiNodePopulator>().Field("outline", &UiOutlinePopulator::outline);
}

bool UiOutlinePopulator::Setup() {
    if (!node || !FindWidget(outline)) return false;
    colorValue = Wrap(node->colour, outline->EffectColour());
    return true;
}

void UiOutlinePopulator::Refresh() {
    outline->SetEffectColour(colorValue.Value());
}

void UiParticlesPopulator::Describe(Engine::Type<UiParticlesPopulator>& type) {
    type.Base<UiNodePopulator>().Field("particles", &UiParticlesPopulator::particles);
}

bool UiParticlesPopulator::Setup() {
    // The particle system is checked as well as the widget, because the colour is read and written
    // through it.
    if (!node || !FindWidget(particles) || !particles->GetParticleSystem()) return false;
    colorValue = Wrap(node->colour, particles->GetParticleSystem()->StartColour());
    return true;
}

void UiParticlesPopulator::Refresh() {
    particles->GetParticleSystem()->SetStartColour(colorValue.Value());
}

void Ui3dMeshPopulator::Describe(Engine::Type<Ui3dMeshPopulator>& type) {
    type.Base<UiNodePopulator>().Field("meshRenderer", &Ui3dMeshPopulator::meshRenderer);
}

bool Ui3dMeshPopulator::Setup() {
    if (!node || !FindWidget(meshRenderer)) return false;
    // The set of properties is fixed here. Refresh goes through this map and not the node's, so a
    // property that the node gains later is not picked up.
    for (const auto& [property, colour] : node->ShaderColourMap()) {
        shaderColourValueMap[property] = Wrap(*colour, meshRenderer->OwnMaterial()->GetColour(property));
    }
    return true;
}

void Ui3dMeshPopulator::Refresh() {
    for (const auto& [property, colour] : shaderColourValueMap) {
        meshRenderer->OwnMaterial()->SetColour(property, colour.Value());
    }
}

}  // namespace Halvix
