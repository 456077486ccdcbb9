#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace Engine {

/// Puts its children in cells of one size, row by row from the top left.
class GridLayoutGroup : public LayoutGroup {
public:
    static void Describe(Type<GridLayoutGroup>& type);

    Vector2 CellSize() const { return cellSize; }
    void SetCellSize(Vector2 value) { SetForLayout(cellSize, value); }
    Vector2 Spacing() const { return spacing; }
    void SetSpacing(Vector2 value) { SetForLayout(spacing, value); }
    /// Fixes the number of columns or, failing that, of rows. With both 0 there are as many columns as fit.
    void SetColumns(int value) { SetForLayout(columns, value); }
    void SetRows(int value) { SetForLayout(rows, value); }

    void Measure(Axis axis) override;
    void Arrange(Axis axis) override;

private:
    int MemberCount() const { return static_cast<int>(Members().size()); }
    int ColumnCount() const;
    int RowCount() const;
    float LengthOf(Axis axis, int cells) const;

    Vector2 cellSize{100, 100};
    Vector2 spacing;
    int columns = 0;
    int rows = 0;
};

}  // namespace Engine
