// The trail's main road in the window, as the headless play-through plays it (the same script, up to
// the doors' end screen), with a picture at three points: the AR scene once the sweep has found the
// floor (the camera image with the found plane over it), the doors placed and one of them aimed at from
// the middle of their circle, and the end screen with the doors' reward awake on its pedestal.

#include "tests/window/ScriptPictures.h"
#include "tests/window/WindowRun.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

using testing_support::Count;
using testing_support::Near;
using testing_support::Picture;

class MainRoadWindowTest : public testing_support::WindowRunTest {
protected:
    void SetUp() override { RequireWindow(); }
};

TEST_F(MainRoadWindowTest, TheScanTheDoorsAndTheEndScreenWithItsRewardAreDrawn) {
    // The player holds still a moment where a person would look: at the footprint once it has grown to
    // its size, at the door in front, and, at the end, down at the reward beyond the circle's middle.
    const std::string script =
        ScriptWithPictures("main-road.txt",
                           {{"sweep -25 -22 25 -42 31", "frames 1", "plane.png"},
                            {"cam-pose 0 1.5 0 0 -30", "seconds 1.5", "scan.png"},
                            {"cam-track \"Door_A1/Hit\"", "frames 2", "doors.png"},
                            {"wait-active \"RewardHolder/DoorsReward/World/Creature\" true",
                             "seconds 1.5\ncam-pose 0 1.5 2.6 0 -40\nframes 3", "end.png"}},
                           "wait-active \"RewardHolder/DoorsReward/World/Creature\" true", folder_);
    ASSERT_FALSE(script.empty()) << "the main road no longer has the lines the pictures are taken at";
    const bool ran = RunShippedScript(script);
    if (!ran && NoDisplay())
        GTEST_SKIP() << "no display can be opened:\n" << log_;
    ASSERT_TRUE(ran) << log_;
    EXPECT_EQ(log_.find("Error: "), std::string::npos) << log_;

    // The scan: the camera image's floor (#6b6b60, its flagstones a shade lighter or darker), the found
    // plane's light fill over it as the sweep ends, and then on the plane, in the middle of the
    // screen, the doors' cyan footprint, 4 x 4 m, where the tap will place them.
    const Picture plane = Read("plane.png");
    ASSERT_EQ(plane.width, 540) << log_;
    auto planeFill = [](int r, int g, int b) {
        return r > 140 && r < 200 && std::abs(r - g) < 6 && b < r && b > r - 16;
    };
    EXPECT_GT(Count(plane, 0, 540, 0, 960, planeFill), 20000) << "the found plane";
    const Picture scan = Read("scan.png");
    ASSERT_EQ(scan.width, 540) << log_;
    ASSERT_EQ(scan.height, 960);
    EXPECT_GT(Count(scan, 0, 540, 0, 960, Near(0x6b, 0x6b, 0x60, 10)), 20000) << "the camera image's floor";
    auto footprint = [](int r, int g, int b) { return g > r + 35 && b > r + 40; };
    EXPECT_GT(Count(scan, 170, 370, 380, 580, footprint), 30000) << "the footprint at the middle";

    // The doors: from the middle of the circle the aimed door's panel fills the middle of the screen
    // in one of the door colours (oak, iron, blue or red, lit or in shade), never the camera image.
    const Picture doors = Read("doors.png");
    auto doorColour = [](int r, int g, int b) {
        const bool warm = r > b + 30 && r > g + 20; // oak and red
        const bool blue = b > r + 25 && r < 0x70;   // blue, not the sky
        const bool iron = std::abs(r - g) < 12 && b >= r && b < r + 25 && r > 40 && r < 140; // grey-blue
        return warm || blue || iron;
    };
    const unsigned char* centre = doors.At(270, 480);
    EXPECT_TRUE(doorColour(centre[0], centre[1], centre[2]))
        << "no door at the middle: " << int(centre[0]) << "," << int(centre[1]) << "," << int(centre[2]);
    EXPECT_GT(Count(doors, 170, 370, 200, 760, doorColour), 80000) << "the aimed door's panel";

    // The end screen: the completed screen's dark panel at the top, and below it, in the clear middle
    // of the view, the reward facing the player: its pale door spirit and its little wooden door.
    const Picture end = Read("end.png");
    auto panel = [](int r, int g, int b) { return r < 45 && g < 40 && b < 55 && b > r; };
    EXPECT_GT(Count(end, 40, 500, 600, 880, panel), 60000) << "the completed screen's panel";
    auto spirit = [](int r, int g, int b) { return b > 200 && g > 170 && r > 110 && b > r + 50; };
    auto wood = [](int r, int g, int b) { return r > g + 30 && g > b + 20 && r > 80; };
    EXPECT_GT(Count(end, 150, 390, 232, 580, spirit), 300) << "the reward's spirit";
    EXPECT_GT(Count(end, 150, 390, 232, 580, wood), 1000) << "the reward's little door";
}

} // namespace
