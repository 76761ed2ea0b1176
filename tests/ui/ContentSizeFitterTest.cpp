// Elements sized to their content.

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/ui/UiTest.h"

using namespace engine;

namespace {

// Adds items to a vertical list that hangs from the top centre of the canvas and checks that the
// fitter makes it as high as its content prefers and as wide as its content's minimum.
class ContentSizeFitterTest : public ui_test::UiTest {};

TEST_F(ContentSizeFitterTest, AListGrowsWithItsItemsFromItsTopEdge) {
    GameObject* list = MakeElement("List", MakeCanvas());
    RectTransform& rt = Rt(list);
    rt.anchorMin = rt.anchorMax = {0.5f, 1};
    rt.pivot = {0.5f, 1};
    rt.sizeDelta = {300, 0};
    auto* group = list->AddComponent<VerticalLayoutGroup>();
    group->spacing = 10;
    group->padding = {0, 0, 20, 20};
    auto* fitter = list->AddComponent<ContentSizeFitter>();
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    fitter->horizontalFit = ContentSizeFitter::FitMode::MinSize;
    auto addItem = [&] {
        GameObject* item = MakeImage("Item", list);
        auto* e = item->AddComponent<LayoutElement>();
        e->minWidth = 120;
        e->preferredHeight = 50;
    };
    // Padding 20 + 20, 50 for each item and 10 between neighbours: three items give 40 + 150 + 20
    // = 210. Items are kept from case to case, so the counts must rise.
    const std::pair<int, float> cases[] = {{1, 90}, {3, 210}, {4, 270}};
    int made = 0;
    for (auto [count, height] : cases) {
        while (made < count) {
            addItem();
            ++made;
        }
        Frames(1);
        // The width is the items' minimum of 120, not the 300 set above.
        EXPECT_EQ(Rt(list).rect(), Rect(540 - 60, 1920 - height, 120, height)) << count << " items";
    }
}

} // namespace
