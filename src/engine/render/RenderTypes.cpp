/*
 * Registers the render types and the importer that turns a PNG file into a texture.
 */
#include "engine/render/RenderTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"

namespace Engine {
namespace {

Ref<Asset> ImportTexture(const std::string& path, const std::string& bytes) {
    // Only the picture's size is read now, so a file without a readable one fails here with its
    // path. Damage further in shows when the pixels are first needed.
    const Ref<Texture> texture = Texture::DecodeLater(bytes);
    if (!texture) throw ContentError(path, 1, "The picture cannot be read");
    return texture;
}

}  // namespace

void RegisterRenderTypes(TypeRegistry& types) {
    types.Add<BlobShadow, Camera, DirectionalLight, Material, Mesh, MeshRenderer, RenderTexture,
              SortingGroup>();
    types.AddImporter(".png", ImportTexture);
}

}  // namespace Engine
