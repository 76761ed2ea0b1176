// Rows and columns: where a vertical or horizontal layout group puts its children.

#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/ui/UiTest.h"

using namespace engine;

namespace {

class LinearLayoutGroupTest : public ui_test::UiTest {
protected:
    // A 400 x 600 panel at (340, 660) with padding 10/20/30/40 (left, right, top, bottom), spacing 5.
    VerticalLayoutGroup* MakeColumn() {
        panel = MakeElement("Panel", MakeCanvas(), {540, 960}, {400, 600});
        auto* group = panel->AddComponent<VerticalLayoutGroup>();
        group->padding = {10, 20, 30, 40};
        group->spacing = 5;
        group->childForceExpandWidth = group->childForceExpandHeight = false;
        return group;
    }
    LayoutElement* AddChild(const std::string& name, float preferredWidth, float preferredHeight) {
        GameObject* go = MakeImage(name, panel);
        auto* e = go->AddComponent<LayoutElement>();
        e->preferredWidth = preferredWidth;
        e->preferredHeight = preferredHeight;
        items.push_back(go);
        return e;
    }
    GameObject* panel = nullptr;
    std::vector<GameObject*> items;
};

TEST_F(LinearLayoutGroupTest, AColumnStacksChildrenFromTheTopInsideThePaddingAsAligned) {
    struct Case {
        TextAnchor alignment;
        float x;        // of every child
        float firstTop; // yMax of the first child
    };
    // Content is 50 wide and 3 x 100 + 2 x 5 = 310 high; the room inside the padding is 370 x 530.
    const Case cases[] = {
        {TextAnchor::UpperLeft, 350, 1230},
        {TextAnchor::MiddleCenter, 350 + 160, 1230 - 110},
        {TextAnchor::LowerRight, 350 + 320, 1230 - 220},
    };
    VerticalLayoutGroup* group = MakeColumn();
    for (int i = 0; i < 3; ++i)
        AddChild("Item" + std::to_string(i), 50, 100);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        group->childAlignment = c.alignment;
        Frames(1);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Rt(items[static_cast<size_t>(i)]).rect(),
                      Rect(c.x, c.firstTop - 100 - static_cast<float>(i) * 105, 50, 100));
    }
}

TEST_F(LinearLayoutGroupTest, SpareRoomGoesToFlexibleChildrenAndTightRoomShrinksTowardsMin) {
    VerticalLayoutGroup* group = MakeColumn();
    LayoutElement* a = AddChild("A", 50, 100);
    LayoutElement* b = AddChild("B", 50, 100);
    LayoutElement* c = AddChild("C", 50, 100);
    auto heights = [&] {
        Frames(1);
        return std::vector<float>{Rt(items[0]).rect().height, Rt(items[1]).rect().height,
                                  Rt(items[2]).rect().height};
    };
    // 600 - 70 padding - 10 spacing - 300 preferred leaves 220.
    a->flexibleHeight = 1;
    b->flexibleHeight = 2;
    std::vector<float> h = heights();
    EXPECT_NEAR(h[0], 100 + 220.0f / 3, 1e-3f);
    EXPECT_NEAR(h[1], 100 + 440.0f / 3, 1e-3f);
    EXPECT_EQ(h[2], 100);

    // Forcing expansion makes every child at least flexible 1.
    a->flexibleHeight = b->flexibleHeight = -1;
    group->childForceExpandHeight = true;
    h = heights();
    for (float v : h)
        EXPECT_NEAR(v, 100 + 220.0f / 3, 1e-3f);

    // Between the totals of min (50 each) and preferred sizes, each gets the same share of its extra.
    group->childForceExpandHeight = false;
    for (LayoutElement* e : {a, b, c})
        e->minHeight = 50;
    Rt(panel).sizeDelta.y = 305; // (305 - 80 - 150) / 150 = half way
    h = heights();
    for (float v : h)
        EXPECT_NEAR(v, 75, 1e-3f);
}

TEST_F(LinearLayoutGroupTest, InactiveAndIgnoredChildrenAreLeftOut) {
    MakeColumn();
    AddChild("A", 50, 100);
    AddChild("Hidden", 50, 100);
    AddChild("Free", 50, 100)->ignoreLayout = true;
    AddChild("B", 50, 100);
    items[1]->SetActive(false);
    Rt(items[2]).anchoredPosition = {7, 9};
    Frames(1);
    EXPECT_EQ(Rt(items[0]).rect().yMax(), 1230);
    EXPECT_EQ(Rt(items[3]).rect().yMax(), 1230 - 105);                          // right below A
    EXPECT_EQ(Rt(items[2]).rect(), Rect(340 + 7 - 50, 660 + 9 - 50, 100, 100)); // its own fields
}

TEST_F(LinearLayoutGroupTest, WithoutControlARowMovesChildrenButKeepsTheirSizes) {
    GameObject* row = MakeElement("Row", MakeCanvas(), {540, 960}, {600, 200});
    auto* group = row->AddComponent<HorizontalLayoutGroup>();
    group->childControlWidth = group->childControlHeight = false;
    group->childForceExpandWidth = group->childForceExpandHeight = false;
    group->spacing = 10;
    group->childAlignment = TextAnchor::MiddleCenter;
    GameObject* a = MakeImage("A", row, {}, {100, 40});
    GameObject* b = MakeImage("B", row, {}, {150, 80});
    Frames(1);
    // 260 wide in all, centred in 600: starts 170 in.
    EXPECT_EQ(Rt(a).rect(), Rect(240 + 170, 860 + 80, 100, 40));
    EXPECT_EQ(Rt(b).rect(), Rect(240 + 280, 860 + 60, 150, 80));
}

TEST_F(LinearLayoutGroupTest, ControlledChildrenFillTheRowsHeightWhenForcedToExpand) {
    GameObject* row = MakeElement("Row", MakeCanvas(), {540, 960}, {600, 200});
    auto* group = row->AddComponent<HorizontalLayoutGroup>();
    group->padding = {0, 0, 10, 10};
    GameObject* a = MakeImage("A", row);
    GameObject* b = MakeImage("B", row);
    Frames(1);
    // Both flexible 1 along and across: halves of the width, the full inner height.
    EXPECT_EQ(Rt(a).rect(), Rect(240, 870, 300, 180));
    EXPECT_EQ(Rt(b).rect(), Rect(540, 870, 300, 180));
}

} // namespace
