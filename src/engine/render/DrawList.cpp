/*
 * Collects what one view draws and turns it into as few draw calls as the order allows. Begin
 * clears the list, BeginGroup sets the sort key for what follows, and Add and AddMesh store an
 * item with its key. Instances and indices first go into unsorted arrays. Finish sorts the items,
 * copies their data in that order and merges neighbours. Vertices stay where they were added,
 * since the indices point to them. Without a camera the list is an overlay, measured in pixels.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

std::uint8_t ToByte(float fraction) {
    // Adding one half rounds to the nearest step: 0.5 becomes 128.
    return Maths::Saturate<std::uint8_t>(fraction * 255 + 0.5f);
}

Colour Faded(Colour colour, float opacity) {
    return colour.WithAlpha(colour.a * opacity);
}

StyledVertex::Style StyleOf(const TriangleBatch& batch, const Texture* texture) {
    StyledVertex::Style style;
    GlyphStyle glyphs = batch.glyphs;
    if (const Material* material = batch.material) {
        style.saturation = ToByte(material->saturation);
        style.additive = ToByte(material->blend == Blend::Additive);
        // A material without an outline leaves the batch's own outline in place.
        if (material->outlineWidth != 0) {
            glyphs.outlineWidth = material->outlineWidth;
            glyphs.outlineColour = material->outlineColour;
        }
    }
    style.withoutPicture = ToByte(!texture);
    if (!texture || texture->Kind() == TextureKind::Colour) return style;

    // Coverage is a distance field that is as soft as can be.
    if (texture->Kind() == TextureKind::Coverage) glyphs = {.softness = 1};
    style.glyph = ToByte(1);
    style.fillEdge = ToByte(0.5f - glyphs.weight);
    // With weight 0.1 and outline width 0.2, the fill begins at 0.4 in the distance field and the
    // outline further out, at 0.2. A negative width counts as none, so the outline never begins
    // inside the fill.
    style.outlineEdge = ToByte(0.5f - glyphs.weight - std::max(glyphs.outlineWidth, 0.0f));
    style.softness = ToByte(glyphs.softness);
    style.outline = glyphs.outlineColour;
    return style;
}

/// Where along its axis a gradient starts and ends. The material's rectangle may be measured in another
/// space than the batch's, as it is for a nested image; the batch's own extent then stands in for it.
std::pair<float, float> GradientRange(const TriangleBatch& batch, int axis) {
    const auto [low, high] = std::ranges::minmax(
        batch.vertices, {}, [&](const BatchVertex& vertex) { return vertex.position[axis]; });
    constexpr float slack = 1;
    const float start = batch.material->rectangle[axis];
    const float end = start + batch.material->rectangle[axis + 2];
    // A rectangle from 0 to 100 serves for vertices between -1 and 101. Vertices from 300 to 340
    // would all get the end colour, so their own extent is used.
    if (end > start && low.position[axis] >= start - slack && high.position[axis] <= end + slack)
        return {start, end};
    return {low.position[axis], high.position[axis]};
}

void AppendVertices(std::vector<StyledVertex>& vertices, const TriangleBatch& batch,
                    StyledVertex::Style style) {
    const Material* material = batch.material;
    const bool gradient = material && material->gradient;
    const int axis = gradient && material->orientation < 0.5f ? 1 : 0;
    const auto [start, end] = gradient ? GradientRange(batch, axis) : std::pair(0.0f, 0.0f);
    const Colour from = material ? batch.tint * Faded(material->colour, material->opacity) : batch.tint;
    const Colour to = gradient ? batch.tint * Faded(material->secondaryColour, material->opacity) : from;
    const bool untinted = from == Colour::White() && to == from;

    for (BatchVertex vertex : batch.vertices) {
        if (!untinted) {
            // The gradient is measured in the batch's own space, so this must come before the
            // position is transformed.
            const float along = Maths::InverseLerp(start, end, vertex.position[axis]);
            vertex.colour = Colour::Lerp(from, to, along) * vertex.colour;
        }
        vertex.position = batch.transform.MultiplyPoint(vertex.position);
        vertices.push_back({vertex, style});
    }
}

/// For vertices of the overlay, whose positions are pixels.
bool IsLarge(std::span<const StyledVertex> vertices, PixelRect screen) {
    // A share of the screen, so that a larger window takes no more calls.
    const float largeArea = std::max(100 * 100, screen.width * screen.height / 50);
    Bounds box(vertices.front().vertex.position, {});
    for (const StyledVertex& styled : vertices) box.Encapsulate(styled.vertex.position);
    // Extents are half sizes, hence the 4. On a 1920 x 1080 screen the limit is 41472, so a box of
    // 300 x 200 is large.
    return 4 * box.extents.x * box.extents.y > largeArea;
}

}  // namespace

bool DrawList::Sees(int layer) const {
    return !camera || camera->cullingMask.Contains(layer);
}

// The groups are not copied, so they must stay alive and in place while the list is filled. The
// result of an earlier Finish is emptied here.
void DrawList::Begin(const Camera* newCamera, const View& newView, std::span<SortingGroup* const> groups) {
    camera = newCamera;
    view = newView;
    sortingGroups = groups;
    groupKey = {};
    items.clear();
    opaqueKinds.clear();
    unsortedInstances.clear();
    unsortedIndices.clear();
    result.calls.clear();
    result.instances.clear();
    result.vertices.clear();
    result.indices.clear();
}

DrawList::Place DrawList::PlaceOf(int order, Vector3 position) const {
    const float distance = camera ? view.DistanceTo(position) : 0;
    // Negating the distance gives farther things the smaller value: -10 for 10 away, -2 for 2
    // away. NaN compares as neither less nor greater, which would upset the sort, so it becomes 0.
    return {order, std::isnan(distance) ? 0 : -distance};
}

void DrawList::BeginGroup(int sortingOrder, Vector3 position, const Component* owner) {
    groupKey = {.outer = PlaceOf(sortingOrder, position)};
    if (!owner || sortingGroups.empty()) return;
    // The walk continues to the root, so the outermost sorting group decides the outer place.
    for (Ref<Transform> above = owner->GetTransform(); above; above = above->Parent()) {
        const auto group = std::ranges::find(sortingGroups, above, &SortingGroup::GetTransform);
        if (group == sortingGroups.end()) continue;
        groupKey = {.outer = PlaceOf((*group)->sortingOrder, above->Position()),
                    .group = static_cast<std::size_t>(group - sortingGroups.begin()) + 1,
                    .inner = groupKey.outer};
    }
}

void DrawList::Add(const TriangleBatch& batch) {
    if (batch.indices.empty()) return;
    if (batch.indices.size() % 3 != 0) throw ArgumentError("A triangle needs three indices");
    // Checking the greatest index covers the others. It also proves that there are vertices, which
    // GradientRange and IsLarge need.
    At(batch.vertices, std::ranges::max(batch.indices));

    DrawCall call{.first = unsortedIndices.size(),
                  .count = batch.indices.size(),
                  .desaturated = batch.material && batch.material->saturation < 1,
                  .depthTest = camera && batch.depthTest,
                  .clip = batch.clip ? view.PixelsAround(*batch.clip, batch.transform) : view.area,
                  .stencil = batch.stencil};
    // Nothing has been stored yet, so a batch that is clipped away leaves no trace.
    if (call.clip.Empty()) return;
    const Texture* texture = batch.texture || !batch.material ? batch.texture : batch.material->texture.Get();
    // Pictures and glyphs have separate slots, so that text and images can share a call.
    if (texture) (texture->Kind() == TextureKind::Colour ? call.picture : call.glyphs) = texture;

    // Indices count from the batch's first vertex and must be moved to the shared array: after 100
    // vertices, index 2 becomes 102. The base is therefore read before the vertices are appended.
    const auto base = static_cast<std::uint32_t>(result.vertices.size());
    for (const std::uint32_t index : batch.indices) unsortedIndices.push_back(base + index);
    AppendVertices(result.vertices, batch, StyleOf(batch, texture));
    // This follows AppendVertices because the area is measured on transformed positions.
    call.large = !camera && !call.glyphs && IsLarge(std::span(result.vertices).subspan(base), view.area);
    Push(groupKey, call);
}

void DrawList::AddMesh(const Mesh& mesh, const Material* material, const Matrix4& transform, Colour tint) {
    const bool opaque = !material || material->blend == Blend::Opaque;
    if (material) tint *= Faded(material->colour, material->opacity);
    // An opaque mesh ignores opacity, so only a blended one can be dropped for having no alpha.
    if (opaque) tint.a = 1;
    if (mesh.TriangleCount() == 0 || tint.a <= 0) return;

    const Matrix4 rows = transform.Transposed();
    // This triple product is the determinant of the upper 3 x 3 part. A scale of (-1, 1, 1) makes
    // it -1, and such a mirrored mesh has its triangles wound the other way.
    const Vector3 across = Vector3::Cross(rows.Column(0).XYZ(), rows.Column(1).XYZ());
    const DrawCall call{.first = unsortedInstances.size(),
                        .count = 1,
                        .mesh = &mesh,
                        .material = material,
                        .mirrored = Vector3::Dot(across, rows.Column(2).XYZ()) < 0,
                        .clip = view.area};
    unsortedInstances.push_back({{rows.Column(0), rows.Column(1), rows.Column(2)}, tint});
    Push(opaque ? OpaqueKey(call, transform) : groupKey, call);
}

// Gives meshes that can share a call the same key, so that sorting brings them together for Finish
// to merge. The kind's index serves as the group, which keeps two kinds of equal size from mixing.
DrawList::SortKey DrawList::OpaqueKey(const DrawCall& call, const Matrix4& transform) {
    for (Item& kind : opaqueKinds) {
        if (kind.call.mesh == call.mesh && kind.call.Absorb(call)) return kind.key;
    }
    // Small things stand in front of large ones as a rule, so drawing them first saves shading hidden pixels.
    const float size = transform.MultiplyVector(call.mesh->GetBounds().extents).Magnitude();
    const SortKey key{.transparent = false, .outer = {Maths::CeilToInt(size)}, .group = opaqueKinds.size()};
    return opaqueKinds.emplace_back(key, call).key;
}

void DrawList::Push(SortKey key, const DrawCall& call) {
    // The sort is not stable, so the sequence number keeps equal items in the order they were
    // added.
    key.sequence = items.size();
    items.push_back({key, call});
}

// Rewrites each item's offset from the unsorted arrays to the sorted ones, so it may run only once
// after each Begin.
const DrawCalls& DrawList::Finish() {
    std::ranges::sort(items, [](const Item& a, const Item& b) { return a.key < b.key; });
    for (Item& item : items) {
        DrawCall& call = item.call;
        if (call.mesh) {
            result.instances.push_back(unsortedInstances[call.first]);
            call.first = result.instances.size() - 1;
        } else {
            const std::uint32_t* first = &unsortedIndices[call.first];
            call.first = result.indices.size();
            result.indices.insert(result.indices.end(), first, first + call.count);
        }
        // Data is copied in sorted order, so this call's part starts right where the previous one
        // ends, as Absorb requires.
        if (result.calls.empty() || !result.calls.back().Absorb(call)) result.calls.push_back(call);
    }
    return result;
}

}  // namespace Engine
