// The street map in the window at dusk, under a virtual display: the old town around the trail's start
// seen from the orbit camera's default place, with three markers standing on the trail's corners.

#include "tests/window/WindowRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

/// The camera stands where the map's orbit camera does at its default zoom: 80 units behind the centre
/// and 83.31 up, pitched 42.5 degrees, looking north. The markers (boxes 2 wide, 6 high) stand on the
/// trail's corners north of the start: one grid step (45.5 units) and two ahead, and one east.
constexpr const char* kScene = R"({
  "objects": [
    { "name": "Camera", "transform": { "position": [0, 83.31, -80], "rotation": [42.5, 0, 0] },
      "components": [{ "type": "Camera", "fields": {
        "isMainCamera": true, "fieldOfView": 50, "nearClipPlane": 1, "farClipPlane": 3000 } }] },
    { "name": "Sun", "transform": { "rotation": [50, -30, 0] },
      "components": [{ "type": "Light", "fields": { "intensity": 0.5, "color": [0.75, 0.7, 0.9, 1] } }] },
    { "name": "Map",
      "components": [
        { "type": "StreetMap", "fields": { "centre": [10.0, 49.9985] } },
        { "type": "MarkerManager", "fields": { "items": [
          { "position": [10.0, 50.0], "markerTemplate": "templates/Obelisk" },
          { "position": [10.0, 50.0015], "markerTemplate": "templates/Obelisk" },
          { "position": [10.0025, 50.0], "markerTemplate": "templates/Obelisk" } ] } } ] }
  ]
})";

using testing_support::Picture;

class StreetMapWindowTest : public testing_support::WindowRunTest {
protected:
    void SetUp() override {
        Prepare("Town", kScene);
        if (IsSkipped())
            return;
        namespace fs = std::filesystem;
        fs::copy(GRIMSHOLT_CONTENT_BUNDLES_DIR, folder_.path() / "bundles",
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        fs::create_directories(folder_.path() / "content" / "templates");
        fs::create_directories(folder_.path() / "content" / "materials");
        std::ofstream(folder_.File("content/materials/Gold.json"))
            << R"({ "asset": "Material", "fields": { "keywords": ["_EMISSION"], "colors": [
                   { "name": "_Color", "value": [1, 0.8, 0.2, 1] },
                   { "name": "_EmissionColor", "value": [0.8, 0.6, 0.1, 1] }] } })";
        std::ofstream(folder_.File("content/templates/Obelisk.json")) << R"({ "objects": [
            { "name": "Obelisk", "transform": { "position": [0, 3, 0], "scale": [2, 6, 2] },
              "components": [{ "type": "MeshRenderer", "fields": {
                "mesh": "Box", "sharedMaterials": [{ "asset": "materials/Gold" }] } }] } ] })";
    }
};

TEST_F(StreetMapWindowTest, TheOldTownShowsAtDuskWithItsStreetsLitAndTheMarkersOnTheCorners) {
    const bool ran = RunScript("frames 30\nscreenshot \"" + folder_.File("town.png") + "\"\n");
    if (!ran && NoDisplay())
        GTEST_SKIP() << "no display can be opened:\n" << log_;
    ASSERT_TRUE(ran) << log_;
    EXPECT_EQ(log_.find("Error"), std::string::npos) << log_;
    const Picture town = Read("town.png");
    ASSERT_EQ(town.width, 540) << log_;

    // Count what the picture is made of: dark ground, lit (warm, bright) streets, green park, the gold
    // markers.
    int dark = 0, lit = 0, gold = 0;
    for (int y = 0; y < town.height; y += 2)
        for (int x = 0; x < town.width; x += 2) {
            const unsigned char* p = town.At(x, y);
            const int r = p[0], g = p[1], b = p[2];
            if (r + g + b < 120)
                ++dark;
            if (r > 150 && g > 110 && b < 140 && r > b + 50)
                ++lit;
            if (r > 200 && g > 150 && b < 80)
                ++gold;
        }
    const int samples = (town.width / 2) * (town.height / 2);
    EXPECT_GT(dark, samples / 3) << "the ground is dark";
    EXPECT_GT(lit, samples / 50) << "the streets are lit";
    EXPECT_GT(gold, 100) << "the markers stand on the map";
    // The start street (Station Approach) runs north from the centre, straight ahead at the bottom.
    const unsigned char* street = town.At(270, 300);
    EXPECT_GT(street[0], 120) << "the street ahead of the centre";
}

} // namespace
