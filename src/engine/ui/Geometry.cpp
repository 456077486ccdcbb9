/*
 * Reads side thicknesses from content and boxes a transformed rectangle; one table of side names
 * and members serves both field registration and parsing, so its order also fixes what each
 * position in a list means.
 */
#include "engine/ui/Geometry.h"

#include "engine/content/ContentNode.h"
#include "engine/maths/Matrix4.h"
#include "engine/object/Object.h"

namespace Engine {
namespace {

constexpr std::pair<std::string_view, float Edges::*> Sides[] = {
    {"left", &Edges::left}, {"bottom", &Edges::bottom}, {"right", &Edges::right}, {"top", &Edges::top}};

}  // namespace

void Edges::Describe(Type<Edges>& type) {
    for (const auto& [name, side] : Sides) type.Field(name, side);
    const auto read = [](Edges& edges, const ContentNode& node) {
        if (!node.IsNull()) edges = Read(node);
    };
    type.Property(
            "sides", [](const Edges&) { return ContentNode(); }, read)
        .Shorthand("sides");
}

Edges Edges::Read(const ContentNode& node) {
    if (node.IsScalar()) return {node.Number(), node.Number(), node.Number(), node.Number()};
    Edges edges;
    if (node.IsList()) {
        const std::size_t count = node.children.size();
        if (count != 2 && count != 4)
            node.Complain("Expected [horizontal, vertical] or [left, bottom, right, top]");
        // The remainder repeats a pair in the table's order: [10, 4] gives left 10, bottom 4,
        // right 10 and top 4.
        for (std::size_t i = 0; i < 4; ++i) edges.*Sides[i].second = node.children[i % count].Number();
        return edges;
    }
    for (const ContentNode& entry : node.Entries()) {
        const auto side = std::ranges::find(Sides, entry.key, [](const auto& each) { return each.first; });
        if (side == std::end(Sides)) entry.Complain("There is no side \"" + entry.key + "\"");
        edges.*side->second = entry.Number();
    }
    return edges;
}

Area Area::Transformed(const Matrix4& matrix) const {
    // Starts from inverted infinite bounds, so that the first corner replaces them. All four
    // corners are needed, since after a rotation a different one may be the outermost.
    Area box = Nowhere();
    for (const Vector2 corner : Corners()) box.Include(matrix.MultiplyPoint(Vector3(corner)).XY());
    return box;
}

}  // namespace Engine
