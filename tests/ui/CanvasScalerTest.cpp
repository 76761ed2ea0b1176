// How the canvas's units follow the screen.

#include "engine/ui/CanvasScaler.h"
#include "engine/input/Screen.h"
#include "tests/ui/UiTest.h"

using namespace engine;

namespace {

// Resizes the screen under a canvas with a scaler and checks the resulting factor, the canvas's
// size in its own units and a button's place in pixels, then checks the size again with a factor
// set by hand.
class CanvasScalerTest : public ui_test::UiTest {};

TEST_F(CanvasScalerTest, ScalesADesignForTheReferenceResolutionToTheScreen) {
    struct Case {
        int screenWidth, screenHeight;
        float match;
        float expectedFactor;
    };
    // Match 0 takes the width ratio to 1080 and match 1 the height ratio to 1920. At 0.5 the two
    // combine as a geometric mean: 2160 x 960 gives 2 and 0.5, hence 1, where a plain average
    // would give 1.25.
    const Case cases[] = {
        {1080, 1920, 0, 1}, {540, 960, 0, 0.5f},  {2160, 1920, 0, 2},
        {2160, 1920, 1, 1}, {2160, 960, 0.5f, 1}, {720, 1280, 0.5f, 2.0f / 3.0f},
    };
    GameObject* canvas = MakeCanvas();
    auto* scaler = canvas->AddComponent<CanvasScaler>();
    GameObject* button = MakeImage("Button", canvas, {540, 100}, {200, 100});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screenWidth << "x" << c.screenHeight << " match " << c.match);
        Screen::SetSize(c.screenWidth, c.screenHeight);
        scaler->matchWidthOrHeight = c.match;
        Frames(1);
        const float f = canvas->GetComponent<Canvas>()->scaleFactor();
        EXPECT_NEAR(f, c.expectedFactor, 1e-5f);
        // The canvas covers the screen in canvas units, and the button keeps its design position.
        EXPECT_NEAR(Rt(canvas).rect().width, static_cast<float>(c.screenWidth) / f, 1e-3f);
        EXPECT_NEAR(Rt(canvas).rect().height, static_cast<float>(c.screenHeight) / f, 1e-3f);
        const Rect onScreen = Rt(button).ScreenRect();
        EXPECT_NEAR(onScreen.width, 200 * f, 1e-3f);
        // The button's centre is 100 units up and it is 100 high, so its lower edge is at 50
        // units.
        EXPECT_NEAR(onScreen.yMin(), 50 * f, 1e-3f);
    }
}

TEST_F(CanvasScalerTest, ConstantPixelSizeUsesItsOwnFactor) {
    GameObject* canvas = MakeCanvas();
    auto* scaler = canvas->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
    scaler->scaleFactor = 3;
    Frames(1);
    EXPECT_EQ(Rt(canvas).rect(), Rect(0, 0, 360, 640));
}

} // namespace
