// The game's map in the window: a new player plays from launch to the map with one experience already
// completed, and the map at its default zoom shows the lit streets, the completed experience's gold
// obelisk, the dark obelisks of the others and the player's ring.

#include "tests/window/WindowRun.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using testing_support::Picture;

/// From launch to the map, "Music Man" (3, one grid step north of the start) completed, the avatar
/// chosen and the three first-run guides closed.
std::string ToTheMap(const std::string& picture) {
    return "permission android.permission.POST_NOTIFICATIONS granted\n"
           "set-setting experience:3 \"True\"\n"
           "wait-log \"connected:True\" 5\n"
           "click \"StartButton\"\n"
           "wait-log \"Nothing in Queue to download\" 60\n"
           "frames 5\n"
           "click-label \"I am 13 or older\"\n"
           "click-label \"Allow\"\n"
           "click-label \"I agree\"\n"
           "click-label \"Let's go\"\n"
           "frames 5\n"
           "permission android.permission.ACCESS_FINE_LOCATION granted\n"
           "click \"AllowLocationButton\"\n"
           "frames 3\n"
           "permission android.permission.CAMERA granted\n"
           "click \"AllowCameraButton\"\n"
           "frames 5\n"
           "click-label \"Play without an account\"\n"
           "frames 30\n"
           "click-label \"Choose\"\n"
           "seconds 3\n"
           "click \"MapScreen/Guide0/GotIt\"\n"
           "frames 2\n"
           "click \"CardClose\"\n"
           "click \"MapScreen/Guide2/GotIt\"\n"
           "seconds 3\n"
           "expect-active \"Map/ExperienceMarker/LockedIcon\" true\n"
           "screenshot \"" +
           picture + "\"\n";
}

int Count(const Picture& p, int y0, int y1, const std::function<bool(int, int, int)>& test) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = 0; x < p.width; ++x) {
            const unsigned char* c = p.At(x, y);
            n += test(c[0], c[1], c[2]);
        }
    return n;
}

class MapScreenWindowTest : public testing_support::WindowRunTest {
protected:
    void SetUp() override { RequireWindow(); }
};

TEST_F(MapScreenWindowTest, TheMapShowsTheStreetsAGoldAndADarkObeliskAndThePlayersRing) {
    const bool ran = RunShippedScript(ToTheMap(folder_.File("map.png")));
    if (!ran && NoDisplay())
        GTEST_SKIP() << "no display can be opened:\n" << log_;
    ASSERT_TRUE(ran) << log_;
    EXPECT_EQ(log_.find("Error: "), std::string::npos) << log_;
    const Picture map = Read("map.png");
    ASSERT_EQ(map.width, 540) << log_;
    ASSERT_EQ(map.height, 960);

    // The map lies between the top bar and the bottom bar; the markers stand north of the player, in
    // the upper half of the map, and the player's ring at the centre of its lower half.
    const int top = 900, middle = 480, bottom = 120;
    auto lit = [](int r, int g, int b) { return r > 150 && g > 110 && b < 140 && r > b + 50; };
    // Gold is deeper than the yellow of the main streets, whose blue stays above 100.
    auto gold = [](int r, int g, int b) { return r > 220 && g > 170 && b < 96; };
    auto violet = [](int r, int g, int b) { return b > 110 && b > r + 25 && r > g + 15; };
    auto cyan = [](int r, int g, int b) { return r < 120 && g > 160 && b > 160; };
    EXPECT_GT(Count(map, bottom, top, lit), 8000) << "the streets are lit";
    EXPECT_GT(Count(map, middle, top, gold), 60) << "the completed experience's obelisk is gold";
    EXPECT_GT(Count(map, middle, top, violet), 150) << "the other obelisks are dark with a violet glow";
    EXPECT_GT(Count(map, bottom, middle, cyan), 150) << "the player's ring";
    EXPECT_EQ(Count(map, middle, top, cyan), 0) << "one player only, at the map's centre";
}

} // namespace
