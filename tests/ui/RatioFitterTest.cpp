// Elements kept at an aspect ratio.

#include "engine/ui/RatioFitter.h"
#include "tests/ui/UiTest.h"

using namespace engine;

namespace {

// Lays out a 200 x 50 child under each aspect mode with a ratio of 2 and compares its rectangle
// after one frame. Each case builds its own parent and child on a shared canvas.
class RatioFitterTest : public ui_test::UiTest {};

TEST_F(RatioFitterTest, AspectModesKeepTheRatio) {
    using Mode = RatioFitter::AspectMode;
    struct Case {
        Mode mode;
        Rect expected; // in a 400 x 300 parent at (340, 810), for a 200 x 50 element at its centre
    };
    // Width over height is 2, and the centre stays at (540, 960). FitInParent takes the full width
    // of 400, as 200 high fits in 300; EnvelopeParent takes the full height of 300 and overhangs
    // with 600.
    const Case cases[] = {
        {Mode::None, {440, 935, 200, 50}},
        {Mode::WidthControlsHeight, {440, 910, 200, 100}},
        {Mode::HeightControlsWidth, {490, 935, 100, 50}},
        {Mode::FitInParent, {340, 860, 400, 200}},
        {Mode::EnvelopeParent, {240, 810, 600, 300}},
    };
    GameObject* canvas = MakeCanvas();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        GameObject* parent = MakeElement("Parent", canvas, {540, 960}, {400, 300});
        GameObject* child = MakeImage("Child", parent, {200, 150}, {200, 50});
        auto* fitter = child->AddComponent<RatioFitter>();
        fitter->aspectMode = c.mode;
        fitter->aspectRatio = 2;
        Frames(1);
        EXPECT_EQ(Rt(child).rect(), c.expected) << Rt(child).rect().ToString();
        Engine::Destroy(parent);
    }
}

} // namespace
