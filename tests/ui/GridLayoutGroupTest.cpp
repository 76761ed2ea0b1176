// Grids: rows first, column k mod n of row k div n.

#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "tests/ui/UiTest.h"

using namespace engine;

namespace {

// Lays out image cells in a grid and compares their rectangles with positions worked out from
// column, row and a 110-unit step. MakeGrid must run first in a test, because it sets the grid and
// cell pointers that the checks read. The layout settings are changed after that, and a frame must
// run before the new rectangles can be read.
class GridLayoutGroupTest : public ui_test::UiTest {
protected:
    // A 1000-wide grid anchored to the top of the canvas, its left edge at x 40, its top at 1920.
    GridLayoutGroup* MakeGrid(int children) {
        grid = MakeElement("Grid", MakeCanvas());
        RectTransform& rt = Rt(grid);
        rt.anchorMin = rt.anchorMax = {0, 1};
        rt.pivot = {0, 1};
        rt.anchoredPosition = {40, 0};
        rt.sizeDelta = {1000, 600};
        auto* g = grid->AddComponent<GridLayoutGroup>();
        g->cellSize = {100, 100};
        g->spacing = {10, 10};
        g->padding = {5, 0, 5, 0};
        for (int k = 0; k < children; ++k)
            cells.push_back(MakeImage("Cell" + std::to_string(k), grid));
        return g;
    }
    // Gives a cell's lower left corner, as y grows upwards: the top padding 5 and the cell height
    // 100 come off 1920, then 110 (cell plus spacing) for each row. The default startX is the
    // grid's left edge 40 plus padding 5.
    Vector2 CellOrigin(int column, int row, float startX = 45) const {
        return {startX + static_cast<float>(column) * 110, 1920 - 5 - 100 - static_cast<float>(row) * 110};
    }
    GameObject* grid = nullptr;
    std::vector<GameObject*> cells;
};

TEST_F(GridLayoutGroupTest, ChildKGoesToColumnKModCountOfRowKDivCount) {
    struct Case {
        GridLayoutGroup::Constraint constraint;
        // Columns or rows, as the constraint says: 20 children in 5 rows need 20 / 5 = 4 columns.
        int count;
        int expectedColumns;
    };
    // Flexible: (1000 - 5 + 10) / 110 = 9 columns fit.
    const Case cases[] = {
        {GridLayoutGroup::Constraint::Flexible, 0, 9},
        {GridLayoutGroup::Constraint::FixedColumnCount, 4, 4},
        {GridLayoutGroup::Constraint::FixedRowCount, 5, 4},
    };
    GridLayoutGroup* g = MakeGrid(20);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.constraint));
        g->constraint = c.constraint;
        g->constraintCount = c.count;
        Frames(1);
        for (int k : {0, 1, 3, 8, 9, 10, 19}) {
            const Vector2 at = CellOrigin(k % c.expectedColumns, k / c.expectedColumns);
            EXPECT_EQ(Rt(cells[static_cast<size_t>(k)]).rect(), Rect(at.x, at.y, 100, 100)) << "child " << k;
        }
    }
}

TEST_F(GridLayoutGroupTest, AlignmentPlacesTheBlockAndInactiveChildrenLeaveNoGap) {
    GridLayoutGroup* g = MakeGrid(6);
    g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    g->constraintCount = 4;
    g->childAlignment = TextAnchor::UpperCenter;
    cells[1]->SetActive(false);
    Frames(1);
    // Four columns are 430 wide: (1000 - 5 - 430) / 2 = 282.5 to the left of them, after the padding.
    const float startX = 40 + 5 + 282.5f;
    // Child 1 is inactive, so child 2 moves up to slot 1 and child 5 to slot 4, which is column 0
    // of row 1. That lone cell starts at the block's left edge and is not centred by itself.
    const std::pair<int, Vector2> expected[] = {
        {0, CellOrigin(0, 0, startX)}, {2, CellOrigin(1, 0, startX)}, {5, CellOrigin(0, 1, startX)}};
    for (auto& [k, at] : expected)
        EXPECT_EQ(Rt(cells[static_cast<size_t>(k)]).rect(), Rect(at.x, at.y, 100, 100)) << "child " << k;
}

TEST_F(GridLayoutGroupTest, AFitterGrowsTheGridToItsRows) {
    MakeGrid(20);
    grid->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    Frames(1);
    // 20 cells in 9 columns make 3 rows: 5 + 3 x 110 - 10.
    EXPECT_EQ(Rt(grid).rect().height, 325);
    EXPECT_EQ(Rt(grid).rect().yMax(), 1920);
}

} // namespace
