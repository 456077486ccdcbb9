/*
 * Turns an outline into a bitmap of signed distances, taken at pixel centres. `Of` sizes the
 * bitmap from the outline's box and a margin, and has Measure lower each pixel's squared distance
 * for each edge that is not buried. It then goes through the rows, where a running sum of the
 * turns from FindTurns tells inside from outside and so gives the distance its sign.
 */
#include "engine/text/DistanceField.h"

#include "engine/ui/Geometry.h"

namespace Engine {
namespace {

/// 1 when the edge rises through the level, -1 when it falls through it, otherwise 0.
int Crossing(const OutlineEdge& edge, float y) {
    // An end exactly on the level counts as below it, so two edges that meet there are not both
    // counted, and a level edge gives 0.
    return (edge.to.y > y) - (edge.from.y > y);
}

// Only for an edge that crosses the level; a horizontal one would divide by zero.
float CrossingX(const OutlineEdge& edge, float y) {
    return Maths::Lerp(edge.from.x, edge.to.x, (y - edge.from.y) / (edge.to.y - edge.from.y));
}

// Sums the crossings to the left of the point. Any sum but 0 is inside, so strokes that overlap in
// the same direction do not cancel out.
bool Inside(std::span<const OutlineEdge> outline, Vector2 point) {
    int winding = 0;
    for (const OutlineEdge& edge : outline) {
        if ((edge.to.y > point.y) == (edge.from.y > point.y)) continue;
        if (CrossingX(edge, point.y) < point.x) winding += Crossing(edge, point.y);
    }
    return winding != 0;
}

/// Fonts build letters from overlapping strokes. An edge that lies inside another stroke would show as a
/// seam.
bool Buried(std::span<const OutlineEdge> outline, const OutlineEdge& edge) {
    // Looks 0.05 to either side of the edge's middle; a true border has the outside on one of
    // them.
    const Vector2 along = (edge.to - edge.from).Normalised() * 0.05f;
    const Vector2 middle = (edge.from + edge.to) / 2;
    const Vector2 side(-along.y, along.x);
    return Inside(outline, middle + side) && Inside(outline, middle - side);
}

/// Lowers the squared distances of the pixels within `reach` of an edge. This is the costly loop, hence plain
/// floats.
void Measure(float* squares, int width, int height, Vector2 from, Vector2 to, int reach) {
    const Vector2 low = Vector2::Min(from, to);
    const Vector2 high = Vector2::Max(from, to);
    const int beginX = std::max(Maths::FloorToInt(low.x) - reach, 0);
    const int endX = std::min(Maths::CeilToInt(high.x) + reach, width);
    const int endY = std::min(Maths::CeilToInt(high.y) + reach, height);
    const Vector2 along = to - from;
    // The lower bound keeps an edge of no length from dividing by zero; it is then measured as a
    // point.
    const float inverse = 1 / std::max(along.SqrMagnitude(), 1e-12f);
    for (int y = std::max(Maths::FloorToInt(low.y) - reach, 0); y < endY; ++y) {
        for (int x = beginX; x < endX; ++x) {
            float dx = x + 0.5f - from.x;
            float dy = y + 0.5f - from.y;
            float t = (dx * along.x + dy * along.y) * inverse;
            // Past an end, the distance is to that end. For an edge from (0, 0) to (4, 0) and the
            // pixel (5, 0), t is 1.375, cut to 1, which leaves dx 1.5, dy 0.5 and a square of 2.5.
            t = t < 0 ? 0 : t > 1 ? 1 : t;
            dx -= along.x * t;
            dy -= along.y * t;
            const float square = dx * dx + dy * dy;
            if (square < squares[y * width + x]) squares[y * width + x] = square;
        }
    }
}

/// For each pixel of a row, how much the winding number changes on reaching it from the left.
void FindTurns(std::span<const OutlineEdge> outline, Vector2 rowStart, std::vector<int>& turns) {
    std::ranges::fill(turns, 0);
    for (const OutlineEdge& edge : outline) {
        if (const int crossing = Crossing(edge, rowStart.y)) {
            // `rowStart` is the centre of pixel 0, so a crossing 2.3 to its right first counts at
            // pixel 3.
            const int x = Maths::CeilToInt(CrossingX(edge, rowStart.y) - rowStart.x);
            turns[Maths::Clamp<int>(x, 0, turns.size() - 1)] += crossing;
        }
    }
}

}  // namespace

DistanceField DistanceField::Of(std::span<const OutlineEdge> outline, int range, float spread) {
    if (outline.empty()) return {};
    Area box = Area::Nowhere();
    // The `to` ends are enough as long as each edge starts where another ends, as in closed
    // contours.
    for (const OutlineEdge& edge : outline) box.Include(edge.to);
    const int reach = range + Maths::CeilToInt(spread);
    const Vector2 corner(std::floor(box.min.x) - reach, std::floor(box.min.y) - reach);
    const int width = Maths::CeilToInt(box.max.x - corner.x) + reach;
    const int height = Maths::CeilToInt(box.max.y - corner.y) + reach;

    // A pixel that no edge reaches stays infinitely far, so only its sign matters.
    std::vector<float> squares(static_cast<std::size_t>(width) * height, Maths::Infinity);
    for (const OutlineEdge& edge : outline) {
        if (!Buried(outline, edge))
            Measure(squares.data(), width, height, edge.from - corner, edge.to - corner, reach);
    }

    DistanceField field{Bitmap(width, height, 1), corner};
    std::vector<int> turns(width);
    for (int y = 0; y < height; ++y) {
        FindTurns(outline, corner + Vector2(0.5f, y + 0.5f), turns);
        const std::span<std::uint8_t> row = field.pixels.Row(y);
        for (int x = 0, winding = 0; x < width; ++x) {
            winding += turns[x];
            // With a range of 12 and no spread, 6 pixels inside gives 191.75 before rounding, and
            // 12 outside gives 0.5.
            const float depth = std::sqrt(squares[y * width + x]) * (winding != 0 ? 1 : -1) + spread;
            row[x] = Maths::Saturate<std::uint8_t>(128 + 127.5f * depth / range);
        }
    }
    return field;
}

}  // namespace Engine
