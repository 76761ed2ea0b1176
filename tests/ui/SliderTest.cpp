// Sliders: the value kept in range, set by pressing and dragging along the track.

#include "engine/ui/Slider.h"
#include "tests/ui/UiTest.h"

using namespace engine;

namespace {

// Checks a slider's value both when set from code and when driven by touches on its track. The
// first test needs no frame, because SetValue clamps and notifies at once. The second lays out the
// track and fill first, since a press is turned into a value by its place along the laid-out
// track.
class SliderTest : public ui_test::UiTest {};

TEST_F(SliderTest, ASliderKeepsItsValueInRangeAndReportsChanges) {
    auto* slider = MakeImage("Slider", MakeCanvas())->AddComponent<Slider>();
    std::vector<float> reported;
    slider->onValueChanged.AddListener([&](float v) { reported.push_back(v); });
    slider->minValue = 10;
    slider->maxValue = 20;
    const std::pair<float, float> cases[] = {{15, 15}, {25, 20}, {25, 20}, {-3, 10}, {12.5f, 12.5f}};
    for (auto [set, expected] : cases) {
        slider->SetValue(set);
        EXPECT_EQ(slider->value(), expected);
    }
    // Five sets give four reports: the second 25 clamps to 20 again, which is no change.
    EXPECT_EQ(reported, (std::vector<float>{15, 20, 10, 12.5f}));
    slider->SetValueWithoutNotify(18);
    slider->wholeNumbers = true;
    slider->SetValue(16.4f);
    EXPECT_EQ(slider->value(), 16);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.6f);
    // Only the rounded 16 was added; the silent 18 was not reported.
    EXPECT_EQ(reported.size(), 5u);
}

TEST_F(SliderTest, PressingAndDraggingAlongTheTrackSetsTheValueAndTheFill) {
    GameObject* canvas = MakeCanvas();
    GameObject* track = MakeImage("Slider", canvas, {540, 500}, {400, 40});
    GameObject* fill = MakeImage("Fill", track);
    // With no size delta the fill's width comes from its anchors alone: 0.75 of 400 is 300.
    Rt(fill).anchorMin = {0, 0};
    Rt(fill).anchorMax = {0, 1};
    Rt(fill).sizeDelta = {0, 0};
    auto* slider = track->AddComponent<Slider>();
    slider->fillRect = &Rt(fill);
    Frames(1);

    // The track runs from x = 340 to 740, so 100 along it is 100 / 400 = 0.25.
    Input::Feed().TouchDown(1, {340 + 100, 500});
    Frames(1);
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    Input::Feed().TouchMove(1, {340 + 300, 510});
    Frames(1);
    EXPECT_FLOAT_EQ(slider->value(), 0.75f);
    Input::Feed().TouchMove(1, {2000, 510}); // past the end
    Input::Feed().TouchUp(1, {2000, 510});
    Frames(1);
    EXPECT_FLOAT_EQ(slider->value(), 1);
    slider->SetValue(0.75f);
    Frames(1);
    EXPECT_EQ(Rt(fill).rect(), Rect(340, 480, 300, 40));

    slider->interactable = false;
    // On a working slider this press would give 10 / 400 = 0.025.
    Tap({350, 500});
    EXPECT_FLOAT_EQ(slider->value(), 0.75f);
}

} // namespace
