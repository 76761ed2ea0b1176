// Two of the creature games in the window, played by their own play-through scripts up to the middle of
// the game, with a picture there: the burial ground a few seconds into the game, with the first zombies
// out of their graves and on their feet, seen from where the player stands; and the ghost ship with the
// beam held on a skeleton pirate for nearly two seconds.

#include "tests/window/ScriptPictures.h"
#include "tests/window/WindowRun.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testing_support::Count;
using testing_support::Near;
using testing_support::Picture;

class CreatureGamesWindowTest : public testing_support::WindowRunTest {
protected:
    void SetUp() override { RequireWindow(); }

    /// Runs `script` (empty when the play-through has lost a line named) in the window: false when it
    /// did not run, with the reason in `log_`.
    bool Play(const std::string& script) {
        if (script.empty()) {
            log_ = "the play-through no longer has the lines the pictures are taken at";
            return false;
        }
        return RunShippedScript(script);
    }
};

TEST_F(CreatureGamesWindowTest, ZombiesRoamTheBurialGroundInFrontOfTheCameraImage) {
    // Five seconds after the last card, the four first zombies have climbed out (they wait up to 1.5 s,
    // then take 2.5 s to get up); the player looks at the graves from the gate.
    const std::string counter = "expect-text \"BottomToolbar/Counter\" \"Lost souls returned\\n0/8\"";
    const bool ran = Play(testing_support::ScriptWithPictures(
        "burial-ground.txt", {{counter, "seconds 5\ncam-pose 0 1.5 0 0 -15\nframes 3", "zombies.png"}},
        counter, folder_));
    if (!ran && NoDisplay())
        GTEST_SKIP() << "no display can be opened:\n" << log_;
    ASSERT_TRUE(ran) << log_;
    EXPECT_EQ(log_.find("Error: "), std::string::npos) << log_;
    const Picture shot = Read("zombies.png");
    ASSERT_EQ(shot.width, 540) << log_;
    ASSERT_EQ(shot.height, 960);

    // Behind the graveyard, the camera image's sky (#9fb4c8, veiled a little by the fog).
    EXPECT_GT(Count(shot, 0, 540, 700, 960, Near(0x9f, 0xb4, 0xc8, 25)), 20000) << "the camera image's sky";
    // The zombies' grey-green heads and hands, standing among the graves: nothing else in the scene
    // is that light a green. Several of them: some on the left of the view, the middle and the right.
    auto skin = [](int r, int g, int b) { return g > r + 8 && g > b + 20 && g > 100; };
    EXPECT_GT(Count(shot, 0, 540, 480, 860, skin), 1500) << "the zombies' skin";
    EXPECT_GT(Count(shot, 150, 290, 480, 860, skin), 150) << "a zombie on the left";
    EXPECT_GT(Count(shot, 290, 420, 480, 860, skin), 150) << "a zombie in the middle";
    EXPECT_GT(Count(shot, 420, 540, 480, 860, skin), 150) << "a zombie on the right";
}

TEST_F(CreatureGamesWindowTest, TheBeamReachesASkeletonPirateOnTheGhostShip) {
    // The touch is held and the first pirate out is followed; the picture is taken after 110 frames of
    // the beam on it, two hits in.
    const std::string track = "cam-track-child \"Crew\"";
    const bool ran = Play(testing_support::ScriptWithPictures(
        "ghost-ship.txt", {{track, "frames 110", "beam.png"}}, track, folder_));
    if (!ran && NoDisplay())
        GTEST_SKIP() << "no display can be opened:\n" << log_;
    ASSERT_TRUE(ran) << log_;
    EXPECT_EQ(log_.find("Error: "), std::string::npos) << log_;
    const Picture shot = Read("beam.png");
    ASSERT_EQ(shot.width, 540) << log_;
    ASSERT_EQ(shot.height, 960);

    // The beam's cyan-white ray, from below the view on the right up to the pirate in the middle.
    auto beam = [](int r, int g, int b) { return g > 215 && b > 215 && r > 140 && r < g - 15; };
    EXPECT_GT(Count(shot, 270, 500, 150, 500, beam), 3000) << "the beam";
    const unsigned char* end = shot.At(270, 480);
    EXPECT_TRUE(end[0] > 200 && end[1] > 200 && end[2] > 200)
        << "the beam's end is not at the middle: " << int(end[0]) << "," << int(end[1]) << "," << int(end[2]);
    // The ship: its rotten-green hull across the lower half, the pale bones of its crew on the deck.
    auto hull = [](int r, int g, int b) { return g > r + 8 && g > b + 8 && r < 110 && g < 140; };
    EXPECT_GT(Count(shot, 0, 540, 100, 400, hull), 50000) << "the ship's hull";
    auto bone = [](int r, int g, int b) { return r > 200 && g > 190 && b > 150 && r >= b; };
    EXPECT_GT(Count(shot, 40, 380, 330, 640, bone), 5000) << "the crew's bones";
}

} // namespace
