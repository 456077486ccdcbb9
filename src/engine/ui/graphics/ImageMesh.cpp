/*
 * Builds the quads of an image: one stretched quad, nine slices, repeated tiles or a partial fill.
 * Each builder clears the mesh first. Slicing and tiling fit the border to the rectangle and split
 * both axes into three strips, and each quad pairs a column strip with a row strip; tiling also
 * repeats the middle strips, with larger tiles when there would be too many. Filling cuts
 * positions and texture coordinates by the same shares, so the picture stays in place as it is
 * uncovered.
 */
#include "engine/ui/graphics/ImageMesh.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr float SmallestFill = 0.001f;
constexpr float QuarterTurn = 1.5707964f;
constexpr double MostQuads = 16250;

using Quad = std::array<Vector2, 4>;

Area PartOf(const Area& whole, const Area& shares) {
    return {{Maths::LerpUnclamped(whole.min.x, whole.max.x, shares.min.x),
             Maths::LerpUnclamped(whole.min.y, whole.max.y, shares.min.y)},
            {Maths::LerpUnclamped(whole.min.x, whole.max.x, shares.max.x),
             Maths::LerpUnclamped(whole.min.y, whole.max.y, shares.max.y)}};
}

/// The part of `rectangle` that is left when the sprite's trimmed margin is taken off.
Area DrawingArea(const Rect& rectangle, const SpriteShape& sprite) {
    // At least 1, so a sprite without a size does not divide by zero. A left padding of 16 on a
    // width of 64 takes a quarter off the rectangle, however large that is.
    const float width = std::max(1.0f, std::nearbyint(sprite.size.x));
    const float height = std::max(1.0f, std::nearbyint(sprite.size.y));
    const Edges& padding = sprite.padding;
    return {{rectangle.x + rectangle.width * (padding.left / width),
             rectangle.y + rectangle.height * (padding.bottom / height)},
            {rectangle.x + rectangle.width * ((width - padding.right) / width),
             rectangle.y + rectangle.height * ((height - padding.top) / height)}};
}

// Scales a border pair along with the pixel snapping, then shrinks both in proportion if they
// overlap: 30 and 10 in a length of 20 become 15 and 5, which leaves no middle.
void FitBorderPair(float& low, float& high, float unsnappedLength, float length) {
    if (unsnappedLength != 0) {
        low *= length / unsnappedLength;
        high *= length / unsnappedLength;
    }
    const float sum = low + high;
    if (sum != 0 && sum > length) {
        low *= length / sum;
        high *= length / sum;
    }
}

/// A stretch of one axis, with the stretch of texture that it shows.
struct Strip {
    float from, to, uvFrom, uvTo;
};

void AddCell(UiMesh& mesh, const ImageMesh& image, const Strip& column, const Strip& row) {
    // Strips are measured from the rectangle's lower left corner, so its origin is added here.
    const Rect& within = image.rectangle;
    mesh.AddQuad(
        Area{{column.from + within.x, row.from + within.y}, {column.to + within.x, row.to + within.y}},
        Area{{column.uvFrom, row.uvFrom}, {column.uvTo, row.uvTo}}, image.colour);
}

/// The near border, the middle and the far border of both axes.
struct Slices {
    explicit Slices(const ImageMesh& image, const Edges& margin) {
        const Edges border = image.FittedBorder();
        const Area& outer = image.sprite.outerUv;
        const Area& inner = image.sprite.innerUv;
        const float width = image.rectangle.width, height = image.rectangle.height;
        // The margin only shortens the outer strips; the middle starts at the border whatever the
        // margin is.
        columns = {{{margin.left, border.left, outer.min.x, inner.min.x},
                    {border.left, width - border.right, inner.min.x, inner.max.x},
                    {width - border.right, width - margin.right, inner.max.x, outer.max.x}}};
        rows = {{{margin.bottom, border.bottom, outer.min.y, inner.min.y},
                 {border.bottom, height - border.top, inner.min.y, inner.max.y},
                 {height - border.top, height - margin.top, inner.max.y, outer.max.y}}};
    }

    std::array<Strip, 3> columns, rows;
};

/// The repeats of the sprite's middle along one axis. The last one is cut short.
struct Tiles {
    // Without a positive tile length, one tile covers the whole span. A span of 100 with tiles of
    // 30 gives 4 tiles, and the last shows a third of the texture. An empty or negative span gives
    // none.
    Tiles(const Strip& middle, float tileLength)
        : region(middle), length(tileLength > 0 ? tileLength : Span()) {
        count = Span() > 0 ? std::max(1.0f, std::ceil(Span() / length)) : 0;
    }

    float Span() const { return region.to - region.from; }
    int Count() const { return Maths::Saturate<int>(count); }

    // Sets a whole number of tiles, at least one, and stretches them to fill the span exactly, so
    // none is cut short any more.
    void Coarsen(double wanted, double most) {
        if (count == 0) return;
        count = wanted >= 1 ? std::floor(std::min(wanted, most)) : 1;
        length = Span() / static_cast<float>(count);
    }

    Strip operator[](int index) const {
        Strip tile = region;
        tile.from = region.from + static_cast<float>(index) * length;
        tile.to = region.from + static_cast<float>(index + 1) * length;
        if (tile.to > region.to) {
            tile.uvTo = Maths::LerpUnclamped(region.uvFrom, region.uvTo,
                                             (region.to - tile.from) / (tile.to - tile.from));
            tile.to = region.to;
        }
        return tile;
    }

    // Must be declared before the length, whose initialiser reads it through Span.
    Strip region;
    float length;
    // A double, as tiny tiles can give more than an int holds; Count saturates it for the loops.
    double count;
};

/// Enlarges the tiles when there would be too many, keeping their proportions. False when it had to.
bool KeepWithinLimit(Tiles& columns, Tiles& rows, bool fillCentre, bool hasBorder) {
    // A border adds a strip at either end of each axis, which counts towards the quads.
    const double frame = hasBorder ? 2 : 0;
    if (fillCentre) {
        if ((columns.count + frame) * (rows.count + frame) <= MostQuads) return true;
        const double ratio = (columns.count + frame) / (rows.count + frame);
        // Solves for a grid of the same proportions at the limit. Without a border, 400 columns by
        // 100 rows have a ratio of 4 and a height of 63.7, which makes 254 by 63.
        const double high = std::sqrt(MostQuads / ratio);
        // The second argument leaves room for one column: with a border, rows stop at 5414, and
        // 16250 / 5416 - 2 is still just over 1.
        rows.Coarsen(high - frame, MostQuads / (1 + frame) - frame);
        columns.Coarsen(high * ratio - frame, MostQuads / (rows.count + frame) - frame);
        return false;
    }
    // A hollow frame has four corners, and each row or column tile is drawn twice, once per side.
    // That allows 8123 rows and columns together.
    const double mostPerHalf = (MostQuads - 4) / 2;
    const double wanted = columns.count + rows.count;
    if (wanted <= mostPerHalf) return true;
    rows.Coarsen(rows.count * mostPerHalf / wanted, mostPerHalf - 1);
    columns.Coarsen(columns.count * mostPerHalf / wanted, mostPerHalf - rows.count);
    return false;
}

/// Cuts a quad along a ray from `corner`. `reach` is where the ray leaves it, as shares of its sides.
void CutAlongRay(Quad& quad, int corner, Vector2 reach, bool inverted) {
    // Without `inverted`, the part between the corner's horizontal side and the ray is kept; with
    // it, the part beside the vertical side. One neighbour of the corner moves to the ray's end
    // and the opposite corner slides along one axis. The end is worked out before the opposite
    // corner changes.
    const Vector2 origin = quad[corner];
    Vector2& opposite = quad[(corner + 2) % 4];
    const Vector2 end{Maths::LerpUnclamped(origin.x, opposite.x, reach.x),
                      Maths::LerpUnclamped(origin.y, opposite.y, reach.y)};
    const bool movesNext = (corner % 2 == 0) != inverted;
    quad[(corner + (movesNext ? 1 : 3)) % 4] = end;
    if (inverted) {
        opposite.x = end.x;
    } else {
        opposite.y = end.y;
    }
}

void AddSector(UiMesh& mesh, const Area& area, const Area& uv, Colour32 colour, float fill, bool clockwise,
               int corner) {
    // The fill is relative to this sector, so it can be negative for one not reached yet and above
    // 1 for one already passed.
    if (fill < SmallestFill) return;
    fill = std::min(fill, 1.0f);
    Quad positions = area.Corners(), uvs = uv.Corners();
    // The sweep starts at the vertical side when this is true, as it does clockwise from corner 0.
    const bool inverted = clockwise != (corner % 2 == 1);
    if (inverted || fill <= 1 - SmallestFill) {
        const float angle = (inverted ? 1 - fill : fill) * QuarterTurn;
        const float cosine = std::max(0.0f, std::cos(angle)), sine = std::sin(angle);
        // Dividing by the larger part puts the ray's end on the quad's edge: half a fill is 45
        // degrees, which reaches (1, 1), the opposite corner. A full inverted sector has an angle
        // of 0 and is left whole.
        const Vector2 reach{cosine / std::max(cosine, sine), sine / std::max(cosine, sine)};
        CutAlongRay(positions, corner, reach, inverted);
        CutAlongRay(uvs, corner, reach, inverted);
    }
    mesh.AddQuad(positions, uvs, colour);
}

Area KeptShare(const ImageFill& fill) {
    // Origin 1 keeps the far end: an amount of 0.3 gives 0.7 to 1.
    const float from = fill.origin == 1 ? 1 - fill.amount : 0;
    const float to = fill.origin == 1 ? 1 : fill.amount;
    return fill.method == FillMethod::Horizontal ? Area{{from, 0}, {to, 1}} : Area{{0, from}, {1, to}};
}

Area HalfShare(int side, int origin) {
    // Side 0 is the half that a clockwise sweep meets first: the left one from origin 0, the right
    // one from origin 2.
    const bool first = side == (origin > 1 ? 1 : 0);
    if (origin % 2 == 0) return first ? Area{{0, 0}, {0.5f, 1}} : Area{{0.5f, 0}, {1, 1}};
    return first ? Area{{0, 0.5f}, {1, 1}} : Area{{0, 0}, {1, 0.5f}};
}

Area QuarterShare(int quarter) {
    // Quarters run clockwise from the lower left.
    const float x = quarter < 2 ? 0 : 0.5f, y = quarter == 0 || quarter == 3 ? 0 : 0.5f;
    return {{x, y}, {x + 0.5f, y + 0.5f}};
}

}  // namespace

void ImageFill::Repair() {
    const bool linear = method == FillMethod::Horizontal || method == FillMethod::Vertical;
    // Linear fills have two origins and radial ones four; an origin outside its range falls back
    // to 0.
    if (origin < 0 || origin > (linear ? 1 : 3)) origin = 0;
    amount = std::clamp(amount, 0.0f, 1.0f);
}

Rect ImageMesh::FittedRectangle() const {
    Rect fitted = rectangle;
    if (!preserveAspect || sprite.size.x <= 0 || sprite.size.y <= 0) return fitted;
    // Compares the proportions by cross-multiplying, so a flat rectangle causes no division by
    // zero. A 200 by 100 sprite in a 100 by 100 rectangle gets a height of 50, and a pivot of 0.5
    // moves it up by 25.
    if (sprite.size.x * rectangle.height > sprite.size.y * rectangle.width) {
        fitted.height = rectangle.width * sprite.size.y / sprite.size.x;
        fitted.y += (rectangle.height - fitted.height) * pivot.y;
    } else {
        fitted.width = rectangle.height * sprite.size.x / sprite.size.y;
        fitted.x += (rectangle.width - fitted.width) * pivot.x;
    }
    return fitted;
}

Edges ImageMesh::FittedBorder() const {
    Edges border = sprite.border / pixelsPerUnit;
    FitBorderPair(border.left, border.right, unsnappedSize.x, rectangle.width);
    FitBorderPair(border.bottom, border.top, unsnappedSize.y, rectangle.height);
    return border;
}

void ImageMesh::BuildSimple(UiMesh& mesh, const Area& uv) const {
    mesh.Clear();
    mesh.AddQuad(DrawingArea(FittedRectangle(), sprite), uv, colour);
}

void ImageMesh::BuildSliced(UiMesh& mesh, const Area& plainUv) const {
    mesh.Clear();
    // Without a border there are no slices, and fillCentre has no say.
    if (!sprite.HasBorder()) return mesh.AddQuad(DrawingArea(rectangle, sprite), plainUv, colour);
    const Slices slices(*this, sprite.padding / pixelsPerUnit);
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row) {
            if (!fillCentre && column == 1 && row == 1) continue;
            AddCell(mesh, *this, slices.columns[column], slices.rows[row]);
        }
    }
}

bool ImageMesh::BuildTiled(UiMesh& mesh) const {
    mesh.Clear();
    const bool hasBorder = sprite.HasBorder();
    // With neither centre nor border there is nothing to draw, which does not count as exceeding
    // the limit.
    if (!fillCentre && !hasBorder) return true;
    const Slices slices(*this, Edges{});
    // Only the part between the borders repeats: 64 pixels with borders of 8 and 8, at 2 pixels
    // per unit, make tiles of 24.
    Tiles columns(slices.columns[1], (sprite.size.x - sprite.border.Horizontal()) / pixelsPerUnit);
    Tiles rows(slices.rows[1], (sprite.size.y - sprite.border.Vertical()) / pixelsPerUnit);

    if (!hasBorder && sprite.textureRepeats) {
        // A repeating texture needs one quad whatever the number of tiles: 2.5 repeats of a
        // texture range from 0 to 1 run to 2.5.
        const auto whole = [](const Tiles& tiles) {
            const float repeats = tiles.Span() / tiles.length;
            return Strip{tiles.region.from, tiles.region.to, tiles.region.uvFrom * repeats,
                         tiles.region.uvTo * repeats};
        };
        if (columns.count > 0 && rows.count > 0) AddCell(mesh, *this, whole(columns), whole(rows));
        return true;
    }

    // Must come before the loops, because it changes the count and length of the tiles on both
    // axes.
    const bool withinLimit = KeepWithinLimit(columns, rows, fillCentre, hasBorder);
    for (int row = 0; fillCentre && row < rows.Count(); ++row) {
        for (int column = 0; column < columns.Count(); ++column)
            AddCell(mesh, *this, columns[column], rows[row]);
    }
    if (!hasBorder) return withinLimit;
    for (int row = 0; row < rows.Count(); ++row) {
        // The side borders use the same row tiles as the centre, so their seams line up.
        for (const int side : {0, 2}) AddCell(mesh, *this, slices.columns[side], rows[row]);
    }
    for (int column = 0; column < columns.Count(); ++column) {
        for (const int side : {0, 2}) AddCell(mesh, *this, columns[column], slices.rows[side]);
    }
    for (const int row : {0, 2}) {
        for (const int column : {0, 2}) AddCell(mesh, *this, slices.columns[column], slices.rows[row]);
    }
    return withinLimit;
}

void ImageMesh::BuildFilled(UiMesh& mesh, const ImageFill& fill) const {
    mesh.Clear();
    if (fill.amount < SmallestFill) return;
    const Area area = DrawingArea(FittedRectangle(), sprite);
    const Area& uv = sprite.outerUv;
    // A full image is one quad for every method, so the cases below deal only with partial
    // amounts.
    if (fill.amount >= 1) return mesh.AddQuad(area, uv, colour);

    const int origin = fill.origin & 3;
    const auto addSector = [&](const Area& share, int turn, int turns, int corner) {
        // `turn` is a sector's place in a clockwise sweep; the other direction counts from the
        // end. An amount of 0.6 over four turns is 2.4: two sectors are full, the third gets 0.4
        // and the last, at -0.6, is skipped.
        const int before = fill.clockwise ? turn : turns - 1 - turn;
        AddSector(mesh, PartOf(area, share), PartOf(uv, share), colour,
                  static_cast<float>(turns) * fill.amount - static_cast<float>(before), fill.clockwise,
                  corner % 4);
    };
    switch (fill.method) {
        case FillMethod::Horizontal:
        case FillMethod::Vertical:
            mesh.AddQuad(PartOf(area, KeptShare(fill)), PartOf(uv, KeptShare(fill)), colour);
            break;
        case FillMethod::Radial90: addSector({{0, 0}, {1, 1}}, 0, 1, origin); break;
        case FillMethod::Radial180:
            for (int side = 0; side < 2; ++side)
                addSector(HalfShare(side, origin), side, 2, side + origin + 3);
            break;
        case FillMethod::Radial360:
            for (int quarter = 0; quarter < 4; ++quarter) {
                // Corner `quarter + 2` is the one at the image's centre, which all four sectors
                // turn around. Origin 0 starts with the lower left quarter, origin 1 with the
                // lower right.
                addSector(QuarterShare(quarter), (quarter + origin) % 4, 4, quarter + 2);
            }
            break;
    }
}

std::string ImageMesh::TooManyTilesMessage(std::string_view objectName) {
    return fmt::format(
        "Too many sprite tiles on Image \"{}\". The tile size will be increased. To remove the limit on the "
        "number of tiles, set the Wrap mode to Repeat in the Image Import Settings",
        objectName);
}

}  // namespace Engine
