#pragma once
// Places its children in a grid of equal cells, rows first: child k goes to column k mod columnCount
// of row k div columnCount, counted from startCorner. Every child is sized to cellSize. The column
// count is fixed (FixedColumnCount), follows from a fixed row count (FixedRowCount), or is as many
// cells as fit in the width (Flexible, at least 1). The block of used cells sits where childAlignment
// puts it inside the padding.
//
// As a layout element the grid asks: Flexible, at least one cell's width and preferably a square
// arrangement (ceil(sqrt(n)) columns); fixed counts, exactly their columns. Its height is that of the
// rows the width leads to.

#include "engine/math/Vector2.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

class TypeRegistry;

class GridLayoutGroup : public LayoutGroup {
public:
    static void Register(TypeRegistry& registry);
    GridLayoutGroup() = default;

    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Corner startCorner = Corner::UpperLeft;
    /// Canvas units.
    Vector2 cellSize{100, 100};
    /// Canvas units between cells (x between columns, y between rows).
    Vector2 spacing;
    Constraint constraint = Constraint::Flexible;
    /// The column or row count of the fixed constraints (at least 1).
    int constraintCount = 2;

    /// The number of columns for a rectangle `width` units wide holding `childCount` children.
    int ColumnCount(float width, int childCount) const;

    LayoutSize CalculateLayoutInput(int axis, std::span<RectTransform* const> children) override;
    void SetLayout(int axis, const RectTransform& self, std::span<RectTransform* const> children) override;
};

} // namespace engine
