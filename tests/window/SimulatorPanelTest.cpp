// The device simulator panel in the game's window, under a virtual display: while a permission
// request waits, the system's permission dialog is drawn in the middle of the frame (its buttons in
// their blue), the game dimmed behind it; once the request is answered it is gone. In a script run the
// panel itself stays hidden. Skips when the program, a virtual display or a display connection is
// missing.

#include "tests/window/WindowRun.h"

#include <gtest/gtest.h>

#include <string>

namespace {

/// A scene with nothing drawn (the frame is the ambient grey) whose notifications manager asks for the
/// notifications permission as it wakes.
constexpr const char* kScene = R"({
  "objects": [
    { "name": "Notifications", "components": [{ "type": "NotificationsManager" }] }
  ]
})";

using testing_support::Picture;

/// Pixels in x0..x1 x y0..y1 (from the lower-left corner) in the dialog buttons' blue, plain, hovered
/// or pressed.
int CountButtonBlue(const Picture& picture, int x0, int y0, int x1, int y1) {
    int count = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const unsigned char* p = picture.At(x, y);
            count += p[0] >= 16 && p[0] <= 100 && p[1] >= 105 && p[1] <= 170 && p[2] >= 222;
        }
    return count;
}

class SimulatorPanelTest : public testing_support::WindowRunTest {
protected:
    void SetUp() override { Prepare("Asks", kScene); }
};

TEST_F(SimulatorPanelTest, DrawsThePermissionDialogWhileARequestWaits) {
    const bool ran = RunScript("frames 5\nscreenshot \"" + folder_.File("asking.png") + "\"\n");
    if (!ran && NoDisplay())
        GTEST_SKIP() << "no display can be opened:\n" << log_;
    ASSERT_TRUE(ran) << log_;
    const Picture frame = Read("asking.png");
    ASSERT_EQ(frame.width, 540) << log_;
    ASSERT_EQ(frame.height, 960);

    // The two buttons sit in the middle band of the frame, and nowhere near the top or the bottom.
    EXPECT_GT(CountButtonBlue(frame, 20, 330, 520, 630), 2000) << "no dialog buttons in the middle";
    EXPECT_EQ(CountButtonBlue(frame, 0, 0, 540, 250), 0);
    EXPECT_EQ(CountButtonBlue(frame, 0, 710, 540, 960), 0);
    // The game behind the dialog is dimmed: darker than the ambient grey.
    const unsigned char* corner = frame.At(500, 900);
    EXPECT_LT(corner[0], 40);
    EXPECT_EQ(corner[0], corner[2]);
}

TEST_F(SimulatorPanelTest, TheDialogGoesOnceTheRequestIsAnsweredAndThePanelStaysHidden) {
    const bool ran =
        RunScript("frames 2\npermission android.permission.POST_NOTIFICATIONS granted\nframes 5\n"
                  "screenshot \"" +
                  folder_.File("answered.png") + "\"\n");
    if (!ran && NoDisplay())
        GTEST_SKIP() << "no display can be opened:\n" << log_;
    ASSERT_TRUE(ran) << log_;
    const Picture frame = Read("answered.png");
    ASSERT_EQ(frame.width, 540) << log_;
    EXPECT_EQ(CountButtonBlue(frame, 0, 0, 540, 960), 0) << "the dialog is still drawn";
    // Nothing over the game: the whole frame, the panel's corner included, is the ambient grey.
    for (auto [x, y] : {std::pair{20, 940}, std::pair{150, 850}, std::pair{270, 480}, std::pair{500, 30}}) {
        const unsigned char* p = frame.At(x, y);
        EXPECT_NEAR(p[0], 51, 3) << x << "," << y;
        EXPECT_NEAR(p[1], 51, 3) << x << "," << y;
        EXPECT_NEAR(p[2], 51, 3) << x << "," << y;
    }
}

} // namespace
