#pragma once

#include "ui/binding/presentation/MediaNodes.h"
#include "ui/populators/UiPopulator.h"

namespace Engine {
class CanvasParticles;
class Graphic;
class MeshRenderer;
class Outline;
}  // namespace Engine

namespace Halvix {

/// Sets named properties of a graphic's material, in a copy that no other graphic shares.
class UIMaterialPopulator : public UiNodePopulator<UiDataStorageNodeMaterial> {
public:
    static void Describe(Engine::Type<UIMaterialPopulator>& type);

protected:
    bool Setup() override;
    void Refresh() override;
    void Shutdown() override;

private:
    Ref<Engine::Graphic> graphics;
    Ref<Engine::Material> material;
};

/// Colours an outline.
class UiOutlinePopulator : public UiNodePopulator<UiDataStorageNodeOutline> {
public:
    static void Describe(Engine::Type<UiOutlinePopulator>& type);

protected:
    bool Setup() override;
    void Refresh() override;

private:
    Ref<Engine::Outline> outline;
    ColourValue colorValue;
};

/// Sets the colour with which particles on a canvas are born.
class UiParticlesPopulator : public UiNodePopulator<UiDataStorageNodeParticles> {
public:
    static void Describe(Engine::Type<UiParticlesPopulator>& type);

protected:
    bool Setup() override;
    void Refresh() override;

private:
    Ref<Engine::CanvasParticles> particles;
    ColourValue colorValue;
};

/// Sets named colours of a mesh renderer's own material.
class Ui3dMeshPopulator : public UiNodePopulator<UiDataStorageNodeMesh> {
public:
    static void Describe(Engine::Type<Ui3dMeshPopulator>& type);

protected:
    bool Setup() override;
    void Refresh() override;

private:
    Ref<Engine::MeshRenderer> meshRenderer;
    OrderedMap<std::string, ColourValue> shaderColourValueMap;
};

}  // namespace Halvix
