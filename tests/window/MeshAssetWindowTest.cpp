// A mesh asset in the window, under a virtual display: the shipped lantern (its glTF file read from
// the media folder the build made), its frame drawn in material slot 0 and its glass in slot 1, seen
// from the front.

#include "tests/window/WindowRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

/// The lantern stands on the origin, 0.24 m wide and 0.51 m high, 1.2 m in front of the camera: on
/// screen it spans about x = 178..362; its glass (0.17 m wide, 0.05..0.30 m up) about 207..333 x
/// 331..517 and its base (0.04 m high) about y = 288..318. Its primitive mesh, a sphere of 1 m, would
/// cover the whole width.
constexpr const char* kScene = R"({
  "objects": [
    { "name": "Camera", "transform": { "position": [0, 0.25, -1.2] },
      "components": [{ "type": "Camera", "fields": { "isMainCamera": true } }] },
    { "name": "Sun", "transform": { "rotation": [30, 0, 0] },
      "components": [{ "type": "Light", "fields": { "intensity": 1 } }] },
    { "name": "Lantern",
      "components": [{ "type": "MeshRenderer", "fields": {
        "mesh": "Sphere", "meshAsset": { "asset": "models/Lantern" },
        "sharedMaterials": [{ "asset": "materials/Iron" }, { "asset": "materials/Glass" }] } }] }
  ]
})";

using testing_support::Picture;

class MeshAssetWindowTest : public testing_support::WindowRunTest {
protected:
    void SetUp() override {
        Prepare("Lantern", kScene);
        if (IsSkipped())
            return;
        namespace fs = std::filesystem;
        fs::create_directories(folder_.path() / "content" / "materials");
        fs::create_directories(folder_.path() / "content" / "models");
        std::ofstream(folder_.File("content/models/Lantern.json"))
            << R"({ "asset": "Mesh", "fields": { "file": "Lantern.gltf" } })";
        std::ofstream(folder_.File("content/materials/Iron.json"))
            << R"({ "asset": "Material", "fields": { "colors": [{ "name": "_Color", "value": [1, 0, 0, 1] }] } })";
        std::ofstream(folder_.File("content/materials/Glass.json"))
            << R"({ "asset": "Material", "fields": { "colors": [{ "name": "_Color", "value": [0, 1, 0, 1] }] } })";
    }
};

TEST_F(MeshAssetWindowTest, DrawsEachSubMeshOfTheAssetInItsOwnMaterial) {
    const bool ran = RunScript("frames 3\nscreenshot \"" + folder_.File("frame.png") + "\"\n");
    if (!ran && NoDisplay())
        GTEST_SKIP() << "no display can be opened:\n" << log_;
    ASSERT_TRUE(ran) << log_;
    const Picture frame = Read("frame.png");
    ASSERT_EQ(frame.width, 540) << log_;
    ASSERT_EQ(frame.height, 960);

    // The glass in slot 1's green and the base in slot 0's red, both facing the light.
    const unsigned char* glass = frame.At(270, 424);
    EXPECT_GT(glass[1], 200);
    EXPECT_LT(glass[0], 20);
    const unsigned char* base = frame.At(270, 303);
    EXPECT_GT(base[0], 200);
    EXPECT_LT(base[1], 20);
    // Beside it the ambient background: the asset is drawn instead of the primitive mesh.
    for (int x : {60, 480}) {
        const unsigned char* beside = frame.At(x, 424);
        EXPECT_NEAR(beside[0], 51, 3) << x;
        EXPECT_NEAR(beside[1], 51, 3) << x;
    }
}

} // namespace
