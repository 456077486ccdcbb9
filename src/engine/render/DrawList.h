#pragma once

#include "engine/render/DrawCalls.h"
#include "engine/render/View.h"

namespace Engine {

class Component;
class SortingGroup;

/// Gathers what one camera or the overlay shows, and turns it into few draw calls: opaque meshes first, as
/// instances, then the transparent groups by order and from far to near.
class DrawList {
public:
    /// Null for the overlay.
    const Camera* GetCamera() const { return camera; }
    const View& GetView() const { return view; }
    bool Sees(int layer) const;
    bool Sees(const Bounds& box) const { return view.Sees(box); }

    /// What is added from here on keeps its order and is sorted as one. Groups that tie keep their order too.
    /// An `owner` puts the group into the sorting group above it.
    void BeginGroup(int sortingOrder, Vector3 position = {}, const Component* owner = nullptr);
    /// Copies the triangles. A bad index is an OutOfRangeError.
    void Add(const TriangleBatch& batch);
    void AddMesh(const Mesh& mesh, const Material* material, const Matrix4& transform, Colour tint);

private:
    friend class RenderSystem;

    struct Place {
        int order = 0;
        float nearness = 0;

        auto operator<=>(const Place&) const = default;
    };
    struct SortKey {
        bool transparent = true;
        Place outer;
        std::size_t group = 0;
        Place inner;
        std::size_t sequence = 0;

        auto operator<=>(const SortKey&) const = default;
    };
    struct Item {
        SortKey key;
        DrawCall call;
    };

    void Begin(const Camera* newCamera, const View& newView, std::span<SortingGroup* const> groups);
    const DrawCalls& Finish();
    Place PlaceOf(int order, Vector3 position) const;
    SortKey OpaqueKey(const DrawCall& call, const Matrix4& transform);
    void Push(SortKey key, const DrawCall& call);

    const Camera* camera = nullptr;
    View view;
    std::span<SortingGroup* const> sortingGroups;
    SortKey groupKey;
    std::vector<Item> items;
    std::vector<Item> opaqueKinds;
    std::vector<MeshInstance> unsortedInstances;
    std::vector<std::uint32_t> unsortedIndices;
    DrawCalls result;
};

}  // namespace Engine
