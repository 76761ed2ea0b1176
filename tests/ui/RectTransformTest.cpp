// Where an element's rectangle ends up from its anchors, pivot, position and size, and when.

#include "engine/ui/CanvasScaler.h"
#include "tests/ui/UiTest.h"

using namespace engine;

namespace {

// Checks how anchors, pivot, position, size delta, scale and the canvas scaler turn into
// rectangles. The tests build elements on a 1080 x 1920 canvas, run a frame so that layout
// happens, then read the results. Rectangles are in canvas units, while corners and screen centres
// are in pixels. The last test pins the timing: a rectangle is empty until a layout pass has run,
// either at the end of a frame or when forced.
class RectTransformTest : public ui_test::UiTest {};

TEST_F(RectTransformTest, AnchorsPivotPositionAndSizePlaceTheRectangleInItsParent) {
    struct Case {
        const char* what;
        Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        Rect expected;
    };
    // The size is the anchor span plus sizeDelta, and the pivot sits at anchoredPosition from the
    // anchors. For the middle half, the anchors span 270 to 810, so the width is 540 + 0, and a
    // left pivot moved by 10 starts it at 280. For the inset corner, the pivot is at (1060, 1890),
    // and taking off 100 x 50 gives (960, 1840).
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {440, 910, 200, 100}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-100, -200}, {50, 100, 980, 1720}},
        {"upper-right corner, inset", {1, 1}, {1, 1}, {1, 1}, {-20, -30}, {100, 50}, {960, 1840, 100, 50}},
        {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 150}, {0, 1770, 1080, 150}},
        {"middle half, pivot lower-left",
         {0.25f, 0.5f},
         {0.75f, 0.5f},
         {0, 0},
         {10, 0},
         {0, 100},
         {280, 960, 540, 100}},
    };
    GameObject* canvas = MakeCanvas();
    std::vector<GameObject*> made;
    for (const Case& c : cases) {
        GameObject* go = MakeElement(c.what, canvas);
        RectTransform& rt = Rt(go);
        rt.anchorMin = c.anchorMin;
        rt.anchorMax = c.anchorMax;
        rt.pivot = c.pivot;
        rt.anchoredPosition = c.anchoredPosition;
        rt.sizeDelta = c.sizeDelta;
        made.push_back(go);
    }
    // One frame lays out all the elements together, so the cases must not depend on each other;
    // they are siblings that overlap freely.
    Frames(1);
    for (size_t i = 0; i < made.size(); ++i)
        EXPECT_EQ(Rt(made[i]).rect(), cases[i].expected)
            << cases[i].what << ": " << Rt(made[i]).rect().ToString();
    EXPECT_EQ(Rt(canvas).rect(), Rect(0, 0, 1080, 1920));
}

TEST_F(RectTransformTest, ChildrenFollowTheirParentAndItsScale) {
    GameObject* canvas = MakeCanvas();
    GameObject* panel = MakeElement("Panel", canvas, {540, 960}, {400, 400});
    // The centre is measured from the panel's lower-left corner, so a 100 x 100 child centred at
    // (50, 50) starts exactly at that corner.
    GameObject* child = MakeElement("Child", panel, {50, 50}, {100, 100});
    Frames(1);
    EXPECT_EQ(Rt(panel).rect(), Rect(340, 760, 400, 400));
    EXPECT_EQ(Rt(child).rect(), Rect(340, 760, 100, 100));

    // Scaled about its pivot (the centre), with its children.
    panel->transform().SetLocalScale({0.5f, 0.5f, 1});
    Frames(1);
    EXPECT_EQ(Rt(panel).rect(), Rect(440, 860, 200, 200));
    // The child's corner lies 200 left of and below the panel's pivot; halved, that is 100, which
    // gives (440, 860).
    EXPECT_EQ(Rt(child).rect(), Rect(440, 860, 50, 50));
    EXPECT_EQ(Rt(child).size(), Vector2(100, 100)); // layout size is unscaled
}

TEST_F(RectTransformTest, CornersAreInScreenPixels) {
    GameObject* canvas = MakeCanvas();
    auto* scaler = canvas->AddComponent<CanvasScaler>();
    scaler->referenceResolution = {540, 960}; // half the screen: two pixels per canvas unit
    GameObject* box = MakeElement("Box", canvas, {100, 50}, {40, 20});
    Frames(1);
    std::array<Vector3, 4> corners;
    Rt(box).GetWorldCorners(corners);
    // The order is lower-left, upper-left, upper-right, lower-right. The box spans 80 to 120 by 40
    // to 60 canvas units, and doubling gives 160 to 240 by 80 to 120 pixels.
    EXPECT_EQ(corners[0], Vector3(160, 80, 0));
    EXPECT_EQ(corners[1], Vector3(160, 120, 0));
    EXPECT_EQ(corners[2], Vector3(240, 120, 0));
    EXPECT_EQ(corners[3], Vector3(240, 80, 0));
    EXPECT_EQ(UiQuery::CenterOnScreen(*box), Vector2(200, 100));
}

TEST_F(RectTransformTest, SizeHelpersKeepOrSetTheAnchors) {
    GameObject* canvas = MakeCanvas();
    GameObject* bar = MakeElement("Bar", canvas);
    Rt(bar).anchorMin = {0, 0.5f};
    Rt(bar).anchorMax = {1, 0.5f};
    GameObject* side = MakeElement("Side", canvas);
    Frames(1);

    // The anchors stay stretched from 0 to 1, so the 500 has to come from a negative size delta:
    // 500 - 1080 = -580.
    Rt(bar).SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 500);
    // Each call settles one axis, so two are needed to pin the corner: x is 1080 - 10 - 200 = 870
    // and y is 1920 - 20 - 60 = 1840.
    Rt(side).SetInsetAndSizeFromParentEdge(RectTransform::Edge::Right, 10, 200);
    Rt(side).SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 20, 60);
    Frames(1);
    EXPECT_EQ(Rt(bar).rect().width, 500);
    EXPECT_EQ(Rt(bar).anchorMax.x, 1);
    EXPECT_EQ(Rt(side).rect(), Rect(870, 1840, 200, 60));
}

// Makes an element in its Update and reports what its rectangle was at LateUpdate.
class Spawner : public Behaviour {
public:
    GameObject* parent = nullptr;
    GameObject* made = nullptr;
    // Starts as true so that the false expected later can only come from LateUpdate having run.
    bool laidOutInLateUpdate = true;
    void Update() override {
        if (made)
            return;
        made = GameObject::Create("Spawned");
        made->transform().SetParent(&parent->transform(), false);
        made->AddComponent<RectTransform>()->sizeDelta = {10, 10};
    }
    // Relies on Update having run first in the frame, since `made` is null before that.
    void LateUpdate() override { laidOutInLateUpdate = made->GetComponent<RectTransform>()->IsLaidOut(); }
};

TEST_F(RectTransformTest, AnObjectMadeDuringAFrameIsPlacedByThatFramesLayout) {
    GameObject* canvas = MakeCanvas();
    auto* spawner = GameObject::Create("Spawner")->AddComponent<Spawner>();
    spawner->parent = canvas;
    Frames(1);
    EXPECT_FALSE(spawner->laidOutInLateUpdate);
    // Only the size was set, so this also pins the default placement: centred in the parent, 540 -
    // 5 by 960 - 5.
    EXPECT_EQ(Rt(spawner->made).rect(), Rect(535, 955, 10, 10));

    // Made between frames, so no layout has reached it: its rectangle is empty and it has no
    // screen centre until the forced update.
    GameObject* later = MakeElement("Later", canvas, {5, 5}, {10, 10});
    EXPECT_FALSE(Rt(later).IsLaidOut());
    EXPECT_EQ(Rt(later).rect(), Rect());
    EXPECT_FALSE(UiQuery::CenterOnScreen(*later));
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(Rt(later).rect(), Rect(0, 0, 10, 10));
}

} // namespace
