// A material that shows only inside a spotlight's cone, in the window under a virtual display: two red
// boxes stand side by side 5 m ahead of the camera, and the spotlight from the camera points at the
// left one only.

#include "tests/window/WindowRun.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace {

/// The boxes' centres are 1 m left and right of the view axis, 5 m away: on screen about 166 pixels
/// either side of the middle of a 540 x 960 view with a 60-degree field.
constexpr const char* kScene = R"({
  "objects": [
    { "name": "Camera",
      "components": [{ "type": "Camera", "fields": { "isMainCamera": true } }] },
    { "name": "Left", "transform": { "position": [-1, 0, 5], "scale": [0.8, 0.8, 0.8] },
      "components": [{ "type": "MeshRenderer", "fields": { "mesh": "Box",
                                                           "sharedMaterials": [{ "asset": "materials/Reveal" }] } }] },
    { "name": "Right", "transform": { "position": [1, 0, 5], "scale": [0.8, 0.8, 0.8] },
      "components": [{ "type": "MeshRenderer", "fields": { "mesh": "Box",
                                                           "sharedMaterials": [{ "asset": "materials/Reveal" }] } }] }
  ]
})";

constexpr const char* kReveal = R"({
  "asset": "Material",
  "fields": {
    "colors": [{ "name": "_Color", "value": [1, 0, 0, 0.9] },
               { "name": "_EmissionColor", "value": [0.6, 0, 0, 1] }],
    "keywords": ["_EMISSION", "_REVEAL"],
    "floats": [{ "name": "_SpotlightAngle", "value": 8 }, { "name": "_SpotlightRange", "value": 10 },
               { "name": "_MinimumAlpha", "value": 0 }],
    "vectors": [{ "name": "_SpotlightPosition", "value": [0, 0, 0, 0] },
                { "name": "_SpotlightDirection", "value": [-1, 0, 5, 0] }]
  }
})";

using testing_support::Picture;

class RevealWindowTest : public testing_support::WindowRunTest {
protected:
    void SetUp() override {
        Prepare("Reveal", kScene);
        if (IsSkipped())
            return;
        std::filesystem::create_directories(folder_.path() / "content" / "materials");
        std::ofstream(folder_.File("content/materials/Reveal.json")) << kReveal;
    }
};

TEST_F(RevealWindowTest, AMaterialShowsOnlyInsideItsSpotlight) {
    const bool ran = RunScript("frames 5\nscreenshot \"" + folder_.File("frame.png") + "\"\n");
    if (!ran && NoDisplay())
        GTEST_SKIP() << "no display can be opened:\n" << log_;
    ASSERT_TRUE(ran) << log_;
    const Picture frame = Read("frame.png");
    ASSERT_EQ(frame.width, 540) << log_;

    const unsigned char* background = frame.At(270, 800);
    const unsigned char* lit = frame.At(270 - 166, 480);
    const unsigned char* dark = frame.At(270 + 166, 480);
    // The box in the cone glows red over the background...
    EXPECT_GT(lit[0], background[0] + 80);
    EXPECT_GT(lit[0], lit[2] + 80);
    // ... and the one outside it does not show at all.
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(dark[c], background[c], 3) << "channel " << c;
}

} // namespace
