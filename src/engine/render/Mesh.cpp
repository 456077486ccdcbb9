/*
 * Turns a recipe or given geometry into checked triangles with bounds, and those into buffers.
 * Both ways in end in SetGeometry, which drops the old buffers; the next Bind makes and fills new
 * ones.
 */
#include "engine/render/Mesh.h"

#include <GLES3/gl3.h>

namespace Engine {
namespace {

template <class Element>
void BindFilled(GLenum target, GlName& buffer, const std::vector<Element>& elements) {
    const bool fresh = !buffer;
    if (fresh) buffer = GlName(GlName::Kind::Buffer);
    glBindBuffer(target, buffer.Id());
    if (fresh) glBufferData(target, elements.size() * sizeof(Element), elements.data(), GL_STATIC_DRAW);
}

}  // namespace

void Mesh::Describe(Type<Mesh>& type) {
    type.Base<Asset>().Field("parts", &Mesh::parts).Field("tint", &Mesh::tint);
}

void Mesh::HandleLoaded() {
    // Without a recipe, geometry that was set by code stays.
    if (parts.empty()) return;
    MeshPart whole;
    whole.parts = parts;
    whole.tint = tint;
    SetGeometry(Weld(whole.Build()));
}

void Mesh::SetGeometry(MeshGeometry value) {
    if (value.indices.size() % 3 != 0) throw ArgumentError("A triangle needs three indices");
    // At throws for a bad index. Both checks come before the first assignment, so a failure leaves
    // the mesh unchanged.
    for (const std::uint32_t index : value.indices) At(value.vertices, index);
    geometry = std::move(value);
    // Starts at the first vertex, as a box that started at the origin would always include it.
    bounds = geometry.vertices.empty() ? Bounds() : Bounds(geometry.vertices[0].position, {});
    for (const MeshVertex& vertex : geometry.vertices) bounds.Encapsulate(vertex.position);
    vertexBuffer = {};
    indexBuffer = {};
}

void Mesh::Bind() const {
    BindFilled(GL_ARRAY_BUFFER, vertexBuffer, geometry.vertices);
    BindFilled(GL_ELEMENT_ARRAY_BUFFER, indexBuffer, geometry.indices);
}

}  // namespace Engine
