#pragma once

#include "engine/maths/Bounds.h"
#include "engine/render/MeshGeometry.h"
#include "engine/render/gl/GlName.h"
#include "engine/render/recipe/MeshPart.h"
#include "engine/scene/Asset.h"

namespace Engine {

/// A shape of triangles, made by code or from the recipe in its content file.
class Mesh final : public Asset {
public:
    static void Describe(Type<Mesh>& type);

    Mesh() = default;
    explicit Mesh(MeshGeometry geometry) { SetGeometry(std::move(geometry)); }

    const MeshGeometry& Geometry() const { return geometry; }
    /// Works out the bounds too. An index without a vertex is an OutOfRangeError.
    void SetGeometry(MeshGeometry value);
    const Bounds& GetBounds() const { return bounds; }
    int TriangleCount() const { return static_cast<int>(geometry.indices.size() / 3); }

    /// For the renderer: makes its buffers the current vertex and index buffers.
    void Bind() const;

private:
    void HandleLoaded() override;

    std::vector<MeshPart> parts;
    bool tint = true;
    MeshGeometry geometry;
    Bounds bounds;
    mutable GlName vertexBuffer;
    mutable GlName indexBuffer;
};

}  // namespace Engine
