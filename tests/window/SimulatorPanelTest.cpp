// The device simulator panel in the game's window, under a virtual display: while a permission
// request waits, the system's permission dialog is drawn in the middle of the frame (its buttons in
// their blue), the game dimmed behind it; once the request is answered it is gone. In a script run the
// panel itself stays hidden. Skips when the program, a virtual display or a display connection is
// missing.

#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wpedantic"
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

/// A scene with nothing drawn (the frame is the ambient grey) whose notifications manager asks for the
/// notifications permission as it wakes.
constexpr const char* kScene = R"({
  "objects": [
    { "name": "Notifications", "components": [{ "type": "NotificationsManager" }] }
  ]
})";

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba; // rows from the top

    /// The pixel at (x, y) from the lower-left corner.
    const unsigned char* At(int x, int y) const {
        return rgba.data() + (static_cast<size_t>(height - 1 - y) * width + x) * 4;
    }

    /// Pixels in x0..x1 x y0..y1 (from the lower-left corner) in the dialog buttons' blue, plain,
    /// hovered or pressed.
    int CountButtonBlue(int x0, int y0, int x1, int y1) const {
        int count = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const unsigned char* p = At(x, y);
                count += p[0] >= 16 && p[0] <= 100 && p[1] >= 105 && p[1] <= 170 && p[2] >= 222;
            }
        return count;
    }
};

class SimulatorPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        const fs::path exe = fs::read_symlink("/proc/self/exe");
        program_ = exe.parent_path().parent_path() / "app" / "grimsholt";
        if (!fs::exists(program_))
            GTEST_SKIP() << "the program is not built at " << program_;
        const bool haveVirtualDisplay = std::system("command -v xvfb-run >/dev/null 2>&1") == 0;
        if (!haveVirtualDisplay && !std::getenv("DISPLAY"))
            GTEST_SKIP() << "no virtual display (xvfb-run) and no DISPLAY";
        launcher_ = haveVirtualDisplay ? "xvfb-run -a -s \"-screen 0 1280x1024x24\" " : "";
        fs::create_directories(folder_.path() / "content" / "scenes");
        std::ofstream(folder_.File("content/build.json")) << R"({ "scenes": ["scenes/Asks"] })";
        std::ofstream(folder_.File("content/scenes/Asks.json")) << kScene;
        fs::create_directories(folder_.path() / "bundles");
    }

    /// Runs `script` in the window; false (with the log in `log_`) when the run failed.
    bool RunScript(const std::string& script) {
        std::ofstream(folder_.File("script.txt")) << script;
        // Leaks reported in the display drivers are not the program's; they are not checked here.
        const std::string command =
            "ASAN_OPTIONS=detect_leaks=0 " + launcher_ + "'" + program_.string() + "' --script '" +
            folder_.File("script.txt") + "' --content '" + folder_.File("content") + "' --content-address '" +
            folder_.File("bundles") + "' --data-dir '" + folder_.File("data") + "' --cache-dir '" +
            folder_.File("cache") + "' >'" + folder_.File("log.txt") + "' 2>&1";
        const int status = std::system(command.c_str());
        std::stringstream text;
        text << std::ifstream(folder_.File("log.txt")).rdbuf();
        log_ = text.str();
        return status == 0;
    }

    bool NoDisplay() const { return log_.find("cannot open the display") != std::string::npos; }

    Picture Read(const std::string& name) const {
        Picture p;
        int channels = 0;
        unsigned char* data = stbi_load(folder_.File(name).c_str(), &p.width, &p.height, &channels, 4);
        if (data) {
            p.rgba.assign(data, data + static_cast<size_t>(p.width) * p.height * 4);
            stbi_image_free(data);
        }
        return p;
    }

    testing_support::TempFolder folder_;
    fs::path program_;
    std::string launcher_;
    std::string log_;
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
    EXPECT_GT(frame.CountButtonBlue(20, 330, 520, 630), 2000) << "no dialog buttons in the middle";
    EXPECT_EQ(frame.CountButtonBlue(0, 0, 540, 250), 0);
    EXPECT_EQ(frame.CountButtonBlue(0, 710, 540, 960), 0);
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
    EXPECT_EQ(frame.CountButtonBlue(0, 0, 540, 960), 0) << "the dialog is still drawn";
    // Nothing over the game: the whole frame, the panel's corner included, is the ambient grey.
    for (auto [x, y] : {std::pair{20, 940}, std::pair{150, 850}, std::pair{270, 480}, std::pair{500, 30}}) {
        const unsigned char* p = frame.At(x, y);
        EXPECT_NEAR(p[0], 51, 3) << x << "," << y;
        EXPECT_NEAR(p[1], 51, 3) << x << "," << y;
        EXPECT_NEAR(p[2], 51, 3) << x << "," << y;
    }
}

} // namespace
