/*
 * Turns a child count and a width into columns and rows, and places each child in its cell one
 * axis at a time. ColumnCount is the rule that both the size request and the placement go through.
 * The vertical request reads the grid's own width, so the horizontal axis has to be set before the
 * vertical one is asked for.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

int CeilDiv(int a, int b) {
    // Rounds up for positive values: 7 children in rows of 3 give (7 + 2) / 3 = 3 rows.
    return (a + b - 1) / b;
}

} // namespace

void GridLayoutGroup::Register(TypeRegistry& r) {
    r.Enum<Corner>("GridLayoutGroup.Corner")
        .Value("UpperLeft", Corner::UpperLeft)
        .Value("UpperRight", Corner::UpperRight)
        .Value("LowerLeft", Corner::LowerLeft)
        .Value("LowerRight", Corner::LowerRight);
    r.Enum<Constraint>("GridLayoutGroup.Constraint")
        .Value("Flexible", Constraint::Flexible)
        .Value("FixedColumnCount", Constraint::FixedColumnCount)
        .Value("FixedRowCount", Constraint::FixedRowCount);
    r.Component<GridLayoutGroup, LayoutGroup>("GridLayoutGroup")
        .Field("startCorner", &GridLayoutGroup::startCorner)
        .Field("cellSize", &GridLayoutGroup::cellSize)
        .Field("spacing", &GridLayoutGroup::spacing)
        .Field("constraint", &GridLayoutGroup::constraint)
        .Field("constraintCount", &GridLayoutGroup::constraintCount);
}

int GridLayoutGroup::ColumnCount(float width, int childCount) const {
    // A count of 0 or less acts as 1, which also keeps CeilDiv from dividing by zero.
    const int count = std::max(1, constraintCount);
    switch (constraint) {
    case Constraint::FixedColumnCount:
        return count;
    case Constraint::FixedRowCount:
        return std::max(1, CeilDiv(childCount, count));
    case Constraint::Flexible:
        break;
    }
    const float inner = width - static_cast<float>(padding.horizontal());
    // Columns take columns * step less one spacing, so the return below adds one spacing back: an
    // inner width of 320 with cells of 100 and spacing 10 gives 330 / 110 = 3.
    const float step = cellSize.x + spacing.x;
    // A step of 0 or less cannot be divided by meaningfully; all children then share one row.
    if (step <= 0)
        return std::max(1, childCount);
    // A small tolerance keeps a width that fits exactly from losing a column to rounding.
    return std::max(1, static_cast<int>(std::floor((inner + spacing.x + 0.001f) / step)));
}

LayoutSize GridLayoutGroup::CalculateLayoutInput(int axis, std::span<RectTransform* const> children) {
    const int n = static_cast<int>(children.size());
    if (axis == 0) {
        int minColumns = 1, preferredColumns = 1;
        if (constraint == Constraint::Flexible) {
            preferredColumns = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n)))));
        } else {
            // The fixed constraints ignore the width, so 0 can stand in before it is known.
            minColumns = preferredColumns = ColumnCount(0, n);
        }
        // The gap after the last column is taken off: 3 columns of 100 with spacing 10 ask 3 * 110
        // - 10 = 320 plus padding.
        auto width = [&](int columns) {
            return static_cast<float>(padding.horizontal()) +
                   static_cast<float>(columns) * (cellSize.x + spacing.x) - spacing.x;
        };
        return {width(minColumns), width(preferredColumns), -1};
    }
    const RectTransform* self = gameObject().GetComponent<RectTransform>();
    // An empty grid still asks for one row in the flexible and fixed-column cases, because n is
    // raised to 1.
    const int rows = constraint == Constraint::FixedRowCount
                         ? std::max(1, constraintCount)
                         : CeilDiv(std::max(n, 1), ColumnCount(self ? self->size(0) : 0, n));
    const float height = static_cast<float>(padding.vertical()) +
                         static_cast<float>(rows) * (cellSize.y + spacing.y) - spacing.y;
    return {height, height, -1};
}

void GridLayoutGroup::SetLayout(int axis, const RectTransform& self,
                                std::span<RectTransform* const> children) {
    const int n = static_cast<int>(children.size());
    if (n == 0)
        return;
    const int columns = ColumnCount(self.size(0), n);
    // Only occupied columns count for alignment, so 2 children in a grid 5 columns wide are
    // aligned as a pair.
    const int usedColumns = std::min(columns, n);
    const int rows = CeilDiv(n, columns);
    const float cell = axis == 0 ? cellSize.x : cellSize.y;
    const float gap = axis == 0 ? spacing.x : spacing.y;
    const int cells = axis == 0 ? usedColumns : rows;
    const float required = static_cast<float>(cells) * (cell + gap) - gap;
    const float start = StartOffset(axis, required, self.size(axis));
    const bool flipX = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    const bool flipY = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    for (int k = 0; k < n; ++k) {
        int index = axis == 0 ? k % columns : k / columns;
        // Mirrors inside the used block: with 3 used columns, child 0 lands in column 2.
        if (axis == 0 && flipX)
            index = usedColumns - 1 - index;
        if (axis == 1 && flipY)
            index = rows - 1 - index;
        SetChildAlongAxis(*children[static_cast<size_t>(k)], axis,
                          start + static_cast<float>(index) * (cell + gap), cell);
    }
}

} // namespace engine
