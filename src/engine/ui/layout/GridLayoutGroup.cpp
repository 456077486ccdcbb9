/*
 * Works out a column and row count, then derives both the requested size and the cell positions
 * from them. When neither count is fixed, the columns depend on the width at hand, so the
 * horizontal axis must be arranged before the vertical one is measured.
 */
#include "engine/ui/layout/GridLayoutGroup.h"

namespace Engine {
namespace {

int DivideRoundingUp(int count, int divisor) {
    return (count + divisor - 1) / divisor;
}

}  // namespace

void GridLayoutGroup::Describe(Type<GridLayoutGroup>& type) {
    type.Base<LayoutGroup>()
        .Property("cellSize", &GridLayoutGroup::CellSize, &GridLayoutGroup::SetCellSize)
        .Property("spacing", &GridLayoutGroup::Spacing, &GridLayoutGroup::SetSpacing)
        .Property(
            "columns", [](const GridLayoutGroup& grid) { return grid.columns; }, &GridLayoutGroup::SetColumns)
        .Property(
            "rows", [](const GridLayoutGroup& grid) { return grid.rows; }, &GridLayoutGroup::SetRows);
}

int GridLayoutGroup::ColumnCount() const {
    if (columns > 0) return columns;
    if (rows > 0) return std::max(1, DivideRoundingUp(MemberCount(), rows));
    constexpr float RoundingSlack = 0.001f;
    // A row has one gap fewer than cells, so one spacing is added to the room: with cells of 100
    // and gaps of 10, 320 fits 330 / 110 = 3. The slack saves a column that rounding would lose.
    const int fitting =
        Maths::FloorToInt((Room(AxisX) + spacing.x + RoundingSlack) / (cellSize.x + spacing.x));
    // At least 1 even when empty, as RowCount and Arrange divide by it.
    return std::max(1, std::min(fitting, MemberCount()));
}

int GridLayoutGroup::RowCount() const {
    return columns <= 0 && rows > 0 ? rows : DivideRoundingUp(MemberCount(), ColumnCount());
}

float GridLayoutGroup::LengthOf(Axis axis, int cells) const {
    return cells > 0 ? static_cast<float>(cells) * (cellSize[axis] + spacing[axis]) - spacing[axis] : 0;
}

void GridLayoutGroup::Measure(Axis axis) {
    LayoutGroup::Measure(axis);
    // A grid that wraps can be one cell wide, and would like to be square.
    const bool wraps = axis == AxisX && columns <= 0 && rows <= 0;
    const int least = wraps ? 1 : axis == AxisX ? ColumnCount() : RowCount();
    // Five members would like 3 columns, the square root rounded up.
    const int wanted = wraps ? Maths::CeilToInt(std::sqrt(MemberCount())) : least;
    const float margin = Padding().Along(axis);
    // A negative size counts as no opinion when sizes are gathered, so the grid does not ask to
    // stretch.
    SetTotals(axis, {margin + LengthOf(axis, least), margin + LengthOf(axis, wanted), -1});
}

void GridLayoutGroup::Arrange(Axis axis) {
    const int perRow = ColumnCount();
    // A first row that is not full is aligned by the cells it has.
    const int cells = axis == AxisX ? std::min(perRow, MemberCount()) : RowCount();
    const float start = AlignedStart(axis, LengthOf(axis, cells));
    for (int i = 0; i < MemberCount(); ++i) {
        // With 3 in a row, member 4 lands in column 1 of row 1.
        const auto cell = static_cast<float>(axis == AxisX ? i % perRow : i / perRow);
        Place(*Members()[i], axis, start + cell * (cellSize[axis] + spacing[axis]), cellSize[axis]);
    }
}

}  // namespace Engine
