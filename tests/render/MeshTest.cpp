// Mesh assets read from glTF files: what a file gives (vertices, triangles, sub-meshes, bounds, node
// transforms applied), the files that cannot be used, and mesh assets named by content, packed into
// a bundle and read back.

#include "engine/render/Mesh.h"
#include "engine/content/ContentBundles.h"
#include "engine/content/ContentLibrary.h"
#include "tools/content_packer/ContentPacker.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Texture.h"
#include "tests/render/GltfFixture.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

using namespace engine;
using render_test::GltfFixture;
using ::testing::HasSubstr;

namespace {

/// A shrine: a unit quad with normals, texture coordinates and indices, and a triangle without
/// normals or indices, in one mesh that a node turned 90 degrees about y and scaled by 2 places below
/// a node moved by (1, 2, 3). The default scene is the second; the first places the mesh bare. A lines
/// primitive is left out.
GltfFixture Shrine() {
    // Accessors are numbered in call order, from quad at 0 to triangle at 4. The test of unusable
    // files names accessor 1, the normals, by number, so a new call must go after these.
    GltfFixture f;
    const int quad = f.Floats({0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0}, "VEC3");
    const int normals = f.Floats({0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1}, "VEC3");
    const int uv = f.Floats({0, 0, 1, 0, 1, 1, 0, 1}, "VEC2");
    const int corners = f.Indices({0, 1, 2, 0, 2, 3});
    const int triangle = f.Floats({0, 0, 0, 0, 1, 0, 0, 0, 1}, "VEC3");
    // A primitive without a "mode" is triangles by glTF's default; mode 1 is lines.
    f.document["meshes"] = {{{"name", "Shrine"},
                             {"primitives",
                              {{{"attributes", {{"POSITION", quad}, {"NORMAL", normals}, {"TEXCOORD_0", uv}}},
                                {"indices", corners}},
                               {{"attributes", {{"POSITION", triangle}}}},
                               {{"attributes", {{"POSITION", triangle}}}, {"mode", 1}}}}}};
    // glTF matrices are stored by column, so the move is in the last row of numbers here.
    // Rotations are x, y, z, w quaternions: 0.70710678 is both the sine and the cosine of 45
    // degrees, half of the 90 degree turn.
    f.document["nodes"] = {{{"matrix", {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1, 2, 3, 1}}, {"children", {1}}},
                           {{"rotation", {0, 0.70710678, 0, 0.70710678}}, {"scale", {2, 2, 2}}, {"mesh", 0}},
                           {{"mesh", 0}}};
    // Scene 0 uses node 2, which has no transform, so a loader that ignored "scene" would give
    // different positions and be caught.
    f.document["scenes"] = {{{"nodes", {2}}}, {{"nodes", {0}}}};
    f.document["scene"] = 1;
    return f;
}

// The tolerance absorbs float rounding and the rotation's eight decimals, which an exact
// comparison would not.
void ExpectNear(Vector3 got, Vector3 want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 1e-5f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-5f) << what;
    EXPECT_NEAR(got.z, want.z, 1e-5f) << what;
}

class MeshTest : public testing_support::EngineTest {
protected:
    MeshTest() { RegisterRenderTypes(types); }

    testing_support::TempFolder folder;
};

// The parameter is the file extension. It also picks the format Write uses, so both formats must
// pass the same checks.
class MeshFile : public MeshTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(MeshFile, GivesTheTrianglesOfItsSceneMovedByTheNodesIntoMeshSpace) {
    const std::string path = folder.File(std::string("Shrine") + GetParam());
    Shrine().Write(path);
    std::string error;
    const std::unique_ptr<Mesh> mesh = Mesh::Load(path, error);
    ASSERT_NE(mesh, nullptr) << error;
    EXPECT_EQ(mesh->name(), "Shrine");
    // One successful load makes the version 1; the assets that fail to load in the next test stay
    // at 0.
    EXPECT_EQ(mesh->Version(), 1);

    // The quad's four corners and the triangle's three of its own (flat normals), in two sub-meshes.
    ASSERT_EQ(mesh->vertexCount(), 7);
    EXPECT_EQ(mesh->triangleCount(), 3);
    ASSERT_EQ(mesh->subMeshCount(), 2);
    EXPECT_EQ(mesh->subMeshes()[0].indexStart, 0);
    EXPECT_EQ(mesh->subMeshes()[0].indexCount, 6);
    // The second sub-mesh starts right after the quad's six indices in the shared index list.
    EXPECT_EQ(mesh->subMeshes()[1].indexStart, 6);
    EXPECT_EQ(mesh->subMeshes()[1].indexCount, 3);

    // Scaled by 2, x turned to -z, moved by (1, 2, 3), then x mirrored into the engine's space.
    const std::vector<Vector3>& v = mesh->vertices();
    ExpectNear(v[0], {-1, 2, 3}, "quad corner 0");
    // Traced through: (1,0,0) is scaled to (2,0,0), turned to (0,0,-2), moved to (1,2,1) and
    // mirrored to (-1,2,1).
    ExpectNear(v[1], {-1, 2, 1}, "quad corner 1");
    ExpectNear(v[2], {-1, 4, 1}, "quad corner 2");
    ExpectNear(v[3], {-1, 4, 3}, "quad corner 3");
    // The file's normal (0,0,1) turns to (1,0,0) and is mirrored to (-1,0,0). It must keep length
    // 1 in spite of the node's scale of 2.
    for (int i = 0; i < 4; ++i)
        ExpectNear(mesh->normals()[i], {-1, 0, 0}, "quad normal " + std::to_string(i));
    // glTF counts v down from the top of the image, so v becomes 1 - v: (0,0) reads back as (0,1)
    // and (1,1) as (1,0).
    EXPECT_EQ(mesh->uv()[0], Vector2(0, 1)) << "v runs up from the image's bottom row";
    EXPECT_EQ(mesh->uv()[2], Vector2(1, 0));
    // Mirroring one axis reverses the winding, so two corners of each triangle trade places: 0,1,2
    // becomes 0,2,1 and 0,2,3 becomes 0,3,2. The triangle without indices keeps 4,5,6 in order,
    // and its vertices are stored as a, c, b instead.
    EXPECT_EQ(mesh->triangles(), (std::vector<uint32_t>{0, 2, 1, 0, 3, 2, 4, 5, 6}));
    ExpectNear(v[4], {-1, 2, 3}, "triangle corner a");
    ExpectNear(v[5], {-3, 2, 3}, "triangle corner c");
    ExpectNear(v[6], {-1, 4, 3}, "triangle corner b");
    // Worked out from the corners, as the file gives none: the edges to b (0,1,0) and c (0,0,1)
    // have the cross product (1,0,0), which the turn takes to (0,0,-1). The mirror in x leaves
    // that as it is.
    for (int i = 4; i < 7; ++i)
        ExpectNear(mesh->normals()[i], {0, 0, -1}, "flat normal " + std::to_string(i));

    // Every front turns clockwise seen from the side its normals face, as the engine draws fronts.
    const std::vector<uint32_t>& t = mesh->triangles();
    // The first corner's normal is enough here, since the corners of each triangle share one
    // direction.
    for (size_t i = 0; i < t.size(); i += 3) {
        const Vector3 face = Vector3::Cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
        EXPECT_GT(Vector3::Dot(face, mesh->normals()[t[i]]), 0) << "triangle " << i / 3;
    }

    // The quad lies at x = -1 with z from 1 to 3, and the triangle reaches x = -3; both span y
    // from 2 to 4. That makes a box of 2 on each side around (-2, 3, 2).
    ExpectNear(mesh->bounds().center, {-2, 3, 2}, "bounds centre");
    ExpectNear(mesh->bounds().Size(), {2, 2, 2}, "bounds size");
    EXPECT_EQ(log.ErrorCount(), 0);
}

// The suffix drops the dot because GoogleTest does not accept one in a test name.
INSTANTIATE_TEST_SUITE_P(TextAndBinary, MeshFile, ::testing::Values(".gltf", ".glb"),
                         [](const auto& info) { return std::string(info.param).substr(1); });

TEST_F(MeshTest, AFileThatCannotBeUsedIsAnErrorNamingItAndMakesNoGeometry) {
    struct Case {
        const char* file;
        const char* reason;
    };
    {
        std::ofstream(folder.File("Note.gltf")) << "a lantern, drawn by hand";
        GltfFixture lines = Shrine();
        // Erasing index 0 twice removes the quad and then the triangle that moved into its place,
        // which leaves only the lines.
        lines.document["meshes"][0]["primitives"].erase(0);
        lines.document["meshes"][0]["primitives"].erase(0);
        lines.Write(folder.File("Lines.gltf"));
        GltfFixture bare = Shrine();
        // Accessor 1 exists and is a valid normal list, so the missing POSITION is the only thing
        // for the loader to object to.
        bare.document["meshes"][0]["primitives"][1]["attributes"] = {{"NORMAL", 1}};
        bare.Write(folder.File("Bare.glb"));
    }
    // Missing.gltf is deliberately not among the files written above.
    const Case cases[] = {
        {"Missing.gltf", "no such file"},
        {"Note.gltf", "not a glTF file"},
        {"Lines.gltf", "no triangles"},
        {"Bare.glb", "primitive 1 of mesh 0 (\"Shrine\") has no POSITION"},
    };
    // The assets below give bare file names; this is the folder they are found in, and the log
    // must show the full path.
    Texture::SetContentFolder(folder.path().string());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        std::string error;
        EXPECT_EQ(Mesh::Load(folder.File(c.file), error), nullptr);
        EXPECT_THAT(error, HasSubstr(folder.File(c.file)));
        EXPECT_THAT(error, HasSubstr(c.reason));

        // As an asset: one error naming the mesh and the file; the mesh stays empty.
        log.Clear();
        Mesh asset;
        asset.SetKey("models/Broken");
        asset.file = c.file;
        EXPECT_FALSE(asset.LoadMeshFile());
        EXPECT_EQ(asset.vertexCount(), 0);
        EXPECT_EQ(asset.subMeshCount(), 0);
        EXPECT_EQ(asset.Version(), 0);
        EXPECT_EQ(asset.bounds().Size(), Vector3::Zero());
        ASSERT_EQ(log.ErrorCount(), 1);
        EXPECT_TRUE(log.Contains("Mesh \"models/Broken\"", LogLevel::Error));
        EXPECT_TRUE(log.Contains(folder.File(c.file), LogLevel::Error));
        EXPECT_TRUE(log.Contains(c.reason, LogLevel::Error));
    }
}

/// A content folder with the shrine as a mesh asset and a statue template whose renderer names it,
/// each in a bundle of its own.
class MeshContent : public MeshTest {
protected:
    // The model lies in the media folder and the JSON that names it in the content folder, so the
    // asset's "file" is resolved against media. Both folders are static settings on Texture, which
    // meshes use too, and must be set before a mesh is loaded.
    MeshContent() {
        namespace fs = std::filesystem;
        fs::create_directories(folder.path() / "content" / "models");
        fs::create_directories(folder.path() / "content" / "templates");
        fs::create_directories(folder.path() / "media");
        Shrine().Write(folder.File("media/Shrine.gltf"));
        std::ofstream(folder.File("content/models/Shrine.json"))
            << R"({ "asset": "Mesh", "fields": { "file": "Shrine.gltf" } })";
        std::ofstream(folder.File("content/templates/Statue.json")) << R"({ "objects": [
            { "name": "Statue", "transform": { "position": [10, 0, 0] },
              "components": [{ "type": "MeshRenderer", "fields": { "meshAsset": { "asset": "models/Shrine" } } }] }
        ] })";
        // Mesh and statue are in separate bundles so that loading the statue has to bring in a
        // second one.
        std::ofstream(folder.File("content/bundles.json")) << R"({ "bundles": [
            { "name": "models", "entries": ["models/Shrine"] },
            { "name": "statues", "entries": ["templates/Statue"] } ] })";
        Texture::SetContentFolder(folder.File("content"));
        Texture::SetMediaFolder(folder.File("media"));
    }

    // Runs frames until the operation is done, sleeping between them to give work on other threads
    // time. The limit of 10000 frames, at least 5 seconds of sleep, turns a stuck load into a
    // false result, not a hang.
    template <class Op>
    bool Wait(const Op& op) {
        for (int frame = 0; frame < 10000 && !op.isDone(); ++frame) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        return op.isDone();
    }

    ContentLibrary library{types};
};

TEST_F(MeshContent, ARendererNamesItsMeshAssetAndBothComeBackFromTheirBundles) {
    std::string error;
    // Packing must come first, as the service is pointed at the packed folder as its address.
    ASSERT_TRUE(tools::ContentPacker::Pack(folder.File("content"), folder.File("packed"), error)) << error;
    ContentBundles& service = engine->Service<ContentBundles>();
    ContentBundles::Options options;
    options.address = folder.File("packed");
    options.cacheFolder = folder.File("cache");
    options.library = &library;
    service.Start(options);

    auto load = service.LoadTemplate("templates/Statue");
    ASSERT_TRUE(Wait(load));
    ASSERT_TRUE(load.succeeded()) << load.error();
    // Only the template was requested, so this file in the cache shows that the reference to the
    // mesh was followed into the other bundle.
    EXPECT_TRUE(std::filesystem::exists(folder.File("cache/models.bundle"))) << "the mesh came in its bundle";
    GameObject* statue = load.Result()->Instantiate();
    ASSERT_NE(statue, nullptr);
    auto* renderer = statue->GetComponent<MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    ASSERT_TRUE(renderer->meshAsset);
    EXPECT_EQ(renderer->meshAsset->key(), "models/Shrine");
    EXPECT_EQ(renderer->meshAsset->vertexCount(), 7);
    EXPECT_EQ(renderer->meshAsset->subMeshCount(), 2);
    // The renderer's box is the mesh's, moved with the object.
    ExpectNear(renderer->localBounds().center, {-2, 3, 2}, "local bounds");
    // The local centre (-2, 3, 2) plus the statue's position (10, 0, 0) gives (8, 3, 2); without
    // rotation or scale the size stays the same.
    ExpectNear(renderer->bounds().center, {8, 3, 2}, "world bounds");
    ExpectNear(renderer->bounds().Size(), {2, 2, 2}, "world bounds size");
    EXPECT_EQ(log.ErrorCount(), 0);
}

#ifdef GRIMSHOLT_MEDIA_DIR
// Built only where the media folder macro is defined. The content folder comes from the
// environment, or else from the current directory, so without the variable the test must run from
// the source root.
TEST_F(MeshContent, TheShippedLanternIsASmallModelOfAFrameAndItsGlass) {
    ASSERT_TRUE(library.Open(
        std::string(std::getenv("GRIMSHOLT_SOURCE_DIR") ? std::getenv("GRIMSHOLT_SOURCE_DIR") : ".") +
        "/content"));
    Texture::SetContentFolder(library.Root());
    Texture::SetMediaFolder(GRIMSHOLT_MEDIA_DIR);
    const Mesh* lantern = library.LoadAsset<Mesh>("models/Lantern");
    ASSERT_NE(lantern, nullptr);
    ASSERT_TRUE(lantern->LoadMeshFile());
    EXPECT_EQ(lantern->subMeshCount(), 2);
    // The bounds on the count let the model be reworked a little while still catching an empty or
    // a far heavier one.
    EXPECT_GT(lantern->triangleCount(), 100);
    EXPECT_LE(lantern->triangleCount(), 300);
    const Vector3 size = lantern->bounds().Size();
    EXPECT_NEAR(size.x, 0.24f, 0.005f);
    EXPECT_NEAR(size.y, 0.51f, 0.005f);
    EXPECT_NEAR(size.z, 0.24f, 0.005f);
    EXPECT_NEAR(lantern->bounds().Min().y, 0, 1e-6f) << "it stands on its origin";
    EXPECT_EQ(log.ErrorCount(), 0);
}
#endif

} // namespace
