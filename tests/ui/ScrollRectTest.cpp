// Scroll views moved by dragging and by the wheel, kept in bounds.

#include "engine/ui/ScrollRect.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectMask.h"
#include "tests/ui/UiTest.h"

using namespace engine;

namespace {

class ScrollRectTest : public ui_test::UiTest {
protected:
    // A 400 x 400 viewport at (340, 760) showing the top of a 400 x 1000 column of ten 100-high rows.
    ScrollRectTest() {
        GameObject* view = MakeImage("View", MakeCanvas(), {540, 960}, {400, 400});
        view->AddComponent<RectMask>();
        scroll = view->AddComponent<ScrollRect>();
        scroll->horizontal = false;
        content = MakeElement("Content", view);
        RectTransform& rt = Rt(content);
        rt.anchorMin = {0, 1};
        rt.anchorMax = {1, 1};
        rt.pivot = {0.5f, 1};
        rt.sizeDelta = {0, 1000};
        scroll->content = &rt;
        for (int i = 0; i < 10; ++i) {
            GameObject* row = MakeImage("Row" + std::to_string(i), content,
                                        {200, 950 - 100.0f * static_cast<float>(i)}, {400, 100});
            row->AddComponent<Button>()->onClick.AddListener([this, i] { clicked.push_back(i); });
        }
        Frames(1);
    }
    float ContentTop() const { return Rt(content).rect().yMax(); }
    ScrollRect* scroll;
    GameObject* content;
    std::vector<int> clicked;
};

TEST_F(ScrollRectTest, DraggingScrollsTheContentWithoutClickingWhatWasPressed) {
    EXPECT_EQ(ContentTop(), 1160);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
    Drag({540, 800}, {540, 1100}); // starts on row 3
    EXPECT_EQ(ContentTop(), 1460);
    EXPECT_TRUE(clicked.empty());
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.5f);

    Drag({540, 800}, {540, 1700}); // further than the content goes: it stops at its end
    EXPECT_EQ(ContentTop(), 1760);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);

    // Rows scrolled out of the viewport are not hit, even where nothing else covers the point.
    EXPECT_EQ(PointerEvents::RaycastAll({540, 1300}).size(), 0u);
    Tap({540, 800});
    EXPECT_EQ(clicked, (std::vector<int>{9}));
}

TEST_F(ScrollRectTest, TheWheelScrollsTheViewUnderTheMouse) {
    Input::Feed().MouseMove({540, 960});
    Input::Feed().Scroll(-5); // down by five notches of 20 units
    Frames(1);
    EXPECT_EQ(ContentTop(), 1260);
    Input::Feed().Scroll(10);
    Frames(1);
    EXPECT_EQ(ContentTop(), 1160); // back at the top, and no further
    Input::Feed().MouseMove({100, 100});
    Input::Feed().Scroll(-5);
    Frames(1);
    EXPECT_EQ(ContentTop(), 1160);
    scroll->SetVerticalNormalizedPosition(0);
    Frames(1);
    EXPECT_EQ(ContentTop(), 1760);
}

} // namespace
