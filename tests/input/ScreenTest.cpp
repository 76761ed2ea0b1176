// The screen size and density the driver sets.

#include "engine/input/Screen.h"
#include "engine/core/Engine.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class ScreenTest : public testing_support::EngineTest {};

TEST_F(ScreenTest, APhoneHeldUprightUntilTheDriverSetsItOtherwise) {
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(Screen::height(), 1920);
    EXPECT_EQ(Screen::dpi(), 400);

    Screen::SetSize(1280, 720);
    Screen::SetDpi(0);
    EXPECT_EQ(Screen::width(), 1280);
    EXPECT_EQ(Screen::height(), 720);
    EXPECT_EQ(Screen::dpi(), 0);
    EXPECT_EQ(Screen::dpiOrFallback(), 160); // unknown reads as the baseline density
    Screen::SetDpi(432);
    EXPECT_EQ(Screen::dpiOrFallback(), 432);

    // Each side is raised to at least 1, so 0 and -5 both become 1 and a division by width or
    // height never meets a zero from here.
    Screen::SetSize(0, -5);
    EXPECT_EQ(Screen::width(), 1);
    EXPECT_EQ(Screen::height(), 1);

    // The size lasts as long as its engine: the next one starts at the default width again, not at
    // the 1 set above.
    engine.reset();
    engine = std::make_unique<Engine>();
    EXPECT_EQ(Screen::width(), 1080);
}

} // namespace
