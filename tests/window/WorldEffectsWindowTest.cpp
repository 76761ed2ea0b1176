// The sky box, particles and translucent meshes in the window, under a virtual display: a camera looks
// at the horizon of a blue-over-red-over-green sky box, with one still, long-lived particle above the
// middle of the view and, below it, a half-transparent red box in front of a white one.

#include "tests/window/WindowRun.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

/// The particle sits 1.5 m above the view axis, 5 m away: on screen about 80 pixels across around
/// 270, 729 (a 60-degree view of a 960-pixel-high window). The two boxes lie on one line of sight, seen
/// around 270, 280 against the sky's green; the translucent one comes first in the file.
constexpr const char* kScene = R"({
  "objects": [
    { "name": "Camera",
      "components": [{ "type": "Camera", "fields": { "isMainCamera": true } }] },
    { "name": "Sky", "components": [{ "type": "SetSkybox", "fields": { "skybox": { "asset": "materials/Dusk" } } }] },
    { "name": "Wisp", "transform": { "position": [0, 1.5, 5] },
      "components": [{ "type": "ParticleSystem", "fields": {
        "rateOverTime": 60, "maxParticles": 1, "startLifetime": 1000, "startSpeed": 0, "startSize": 1,
        "shapeSize": [0, 0, 0], "startColor": [1, 1, 1, 1] } }] },
    { "name": "Glass", "transform": { "position": [0, -0.72, 3], "scale": [0.5, 0.5, 0.5] },
      "components": [{ "type": "MeshRenderer", "fields": { "mesh": "Box",
                                                           "sharedMaterials": [{ "asset": "materials/Glass" }] } }] },
    { "name": "Block", "transform": { "position": [0, -1.2, 5] },
      "components": [{ "type": "MeshRenderer", "fields": { "mesh": "Box" } }] }
  ]
})";

constexpr const char* kSky = R"({
  "asset": "Material",
  "fields": {
    "colors": [{ "name": "_SkyColor", "value": [0, 0, 1, 1] }, { "name": "_HorizonColor", "value": [1, 0, 0, 1] },
               { "name": "_GroundColor", "value": [0, 1, 0, 1] }],
    "floats": [{ "name": "_Exponent", "value": 0.5 }]
  }
})";

constexpr const char* kGlass = R"({
  "asset": "Material",
  "fields": { "colors": [{ "name": "_Color", "value": [1, 0, 0, 0.5] }] }
})";

using testing_support::Picture;

class WorldEffectsWindowTest : public testing_support::WindowRunTest {
protected:
    void SetUp() override {
        Prepare("Effects", kScene);
        if (IsSkipped())
            return;
        std::filesystem::create_directories(folder_.path() / "content" / "materials");
        std::ofstream(folder_.File("content/materials/Dusk.json")) << kSky;
        std::ofstream(folder_.File("content/materials/Glass.json")) << kGlass;
    }
};

TEST_F(WorldEffectsWindowTest, DrawsTheSkyBoxBehindAGlowingParticleAndATranslucentBox) {
    const bool ran = RunScript("frames 5\nscreenshot \"" + folder_.File("frame.png") + "\"\n");
    if (!ran && NoDisplay())
        GTEST_SKIP() << "no display can be opened:\n" << log_;
    ASSERT_TRUE(ran) << log_;
    const Picture frame = Read("frame.png");
    ASSERT_EQ(frame.width, 540) << log_;

    // Looking up the sky turns from the horizon's red to blue, looking down to green.
    const unsigned char* top = frame.At(20, 950);
    EXPECT_GT(top[2], 150);
    EXPECT_GT(top[2], top[0] * 2);
    const unsigned char* horizon = frame.At(20, 480);
    EXPECT_GT(horizon[0], 200);
    EXPECT_LT(horizon[1], 30);
    EXPECT_LT(horizon[2], 30);
    const unsigned char* bottom = frame.At(20, 10);
    EXPECT_GT(bottom[1], 150);
    EXPECT_GT(bottom[1], bottom[0] * 2);

    // The particle adds its white to the sky at its centre and fades out towards its edge.
    const unsigned char* centre = frame.At(270, 729);
    EXPECT_GT(centre[0], 240);
    EXPECT_GT(centre[1], 200);
    EXPECT_GT(centre[2], 200);
    const unsigned char* edge = frame.At(270 + 35, 729);
    EXPECT_LT(edge[1], centre[1]);
    const unsigned char* beyond = frame.At(270 + 80, 729);
    EXPECT_LT(beyond[1], 10) << "the particle is larger than its size";

    // The translucent box blends over the white box behind it (ambient grey, 51), not over the sky.
    const unsigned char* glass = frame.At(270, 280);
    EXPECT_NEAR(glass[0], 51, 6);
    EXPECT_NEAR(glass[1], 25, 6);
    EXPECT_NEAR(glass[2], 25, 6);
}

} // namespace
