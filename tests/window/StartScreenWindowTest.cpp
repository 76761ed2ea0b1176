// The game's own start scene in its window: the frame a player sees, and a click that goes through the
// system's event queue to the start button. Skips when the program or a display is missing.

#include "tests/window/WindowRun.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using testing_support::Picture;

class StartScreenWindow : public testing_support::WindowRunTest {
protected:
    void SetUp() override { RequireWindow(); }
};

/// Pixels in x0..x1 x y0..y1 (from the lower-left corner) for which `test` holds.
template <class Test>
int Count(const Picture& p, int x0, int y0, int x1, int y1, Test test) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            n += test(p.At(x, y));
    return n;
}

TEST_F(StartScreenWindow, TheStartButtonIsDrawnWithItsLabelAndAClickStartsTheDownload) {
    const bool ran = RunShippedScript("permission android.permission.POST_NOTIFICATIONS granted\n"
                                      "frames 10\n"
                                      "screenshot \"" +
                                      folder_.File("start.png") +
                                      "\"\n"
                                      "window-click \"StartButton\"\n"
                                      "wait-log \"Loading Panel: start\" 60\n");
    if (!ran && NoDisplay())
        GTEST_SKIP() << "no display can be opened:\n" << log_;
    ASSERT_TRUE(ran) << log_;
    const Picture frame = Read("start.png");
    ASSERT_EQ(frame.width, 540) << log_;
    ASSERT_EQ(frame.height, 960);

    // Not blank: the frame has many colours.
    std::set<unsigned> colours;
    for (size_t i = 0; i + 3 < frame.rgba.size(); i += 4 * 37)
        colours.insert(frame.rgba[i] << 16 | frame.rgba[i + 1] << 8 | frame.rgba[i + 2]);
    EXPECT_GT(colours.size(), 8u);

    // The start button (640 x 150 at the reference 1080 x 1920, 250 below the centre) is half that
    // in this 540 x 960 window: 110..430 x 317..393 from the lower left. It is drawn in its purple,
    // with the light pixels of its "Start" label in its middle, and nothing of it is above or below.
    auto purple = [](const unsigned char* c) {
        return c[0] > 70 && c[0] < 120 && c[1] < 70 && c[2] > 85 && c[2] < 130;
    };
    auto light = [](const unsigned char* c) { return c[0] > 190 && c[1] > 190 && c[2] > 190; };
    EXPECT_GT(Count(frame, 115, 322, 425, 388, purple), 15000);
    EXPECT_GT(Count(frame, 220, 335, 320, 375, light), 150);
    EXPECT_EQ(Count(frame, 115, 410, 425, 470, purple), 0);

    // The click came through the window's events and reached the button.
    EXPECT_NE(log_.find("Device is connected..."), std::string::npos) << log_;
    EXPECT_NE(log_.find("Loading Panel: start"), std::string::npos);
}

} // namespace
