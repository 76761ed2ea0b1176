// Mesh assets that are shapes built in code (a cone or frustum, a torus), named by content: their size,
// their normals and the way their fronts turn, as the window draws them.

#include "engine/content/ContentLibrary.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderModule.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempFolder.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

using namespace engine;

namespace {

// Sends shapes through the content path: the fields become an asset file in a temporary folder,
// which the library then opens and loads.
class MeshShapeTest : public testing_support::EngineTest {
protected:
    MeshShapeTest() { RegisterRenderTypes(types); }

    // `fields` must be a complete JSON object, as it is pasted in unchanged. Each call overwrites
    // the same file and opens the library again, so the tests finish with one mesh before asking
    // for the next.
    const Mesh* Shape(const std::string& fields) {
        std::filesystem::create_directories(folder.path() / "content" / "shapes");
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the library reads it.
        std::ofstream(folder.File("content/shapes/Shape.json"))
            << R"({ "asset": "Mesh", "fields": )" << fields << " }";
        library.Open(folder.File("content"));
        return library.LoadAsset<Mesh>("shapes/Shape");
    }

    testing_support::TempFolder folder;
    ContentLibrary library{types};
};

struct ShapeCase {
    const char* name;
    const char* fields;
    Vector3 size;
};

TEST_F(MeshShapeTest, ABuiltShapeHasItsSizeUnitNormalsAndFrontsFacingOut) {
    // The torus is 1.3 across because a ring 1 wide, measured at the tube's centre, gains half of
    // the 0.3 tube on either side; its height is the tube alone.
    const ShapeCase cases[] = {
        {"cone", R"({ "shape": "Cone" })", {1, 1, 1}},
        {"frustum", R"({ "shape": "Cone", "topDiameter": 0.5 })", {1, 1, 1}},
        {"torus", R"({ "shape": "Torus", "tubeDiameter": 0.3 })", {1.3f, 0.3f, 1.3f}},
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Mesh* mesh = Shape(c.fields);
        ASSERT_NE(mesh, nullptr);
        ASSERT_TRUE(mesh->LoadMeshFile());
        ASSERT_EQ(mesh->subMeshCount(), 1);
        // The one sub-mesh must cover all the indices.
        EXPECT_EQ(mesh->subMeshes()[0].indexCount, mesh->triangleCount() * 3);
        EXPECT_NEAR(mesh->bounds().Size().x, c.size.x, 1e-4f);
        EXPECT_NEAR(mesh->bounds().Size().y, c.size.y, 1e-4f);
        EXPECT_NEAR(mesh->bounds().Size().z, c.size.z, 1e-4f);
        EXPECT_NEAR(mesh->bounds().center.y, 0, 1e-4f);
        const auto& v = mesh->vertices();
        const auto& n = mesh->normals();
        const auto& t = mesh->triangles();
        for (const Vector3& normal : n)
            EXPECT_NEAR(normal.Magnitude(), 1, 1e-4f);
        // Every front turns clockwise seen from the side its normals face, and faces away from the
        // shape's axis or its caps' centres: the side the window draws is the outside.
        for (size_t i = 0; i < t.size(); i += 3) {
            // The cross product points to the side from which the corners run clockwise: (0,0,0),
            // (0,1,0), (1,0,0) give (0,0,-1). Summing the three normals allows for corners that
            // differ on a curved side, and zero is accepted because a triangle without area has no
            // direction.
            const Vector3 face = Vector3::Cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
            EXPECT_GE(Vector3::Dot(face, n[t[i]] + n[t[i + 1]] + n[t[i + 2]]), 0) << "triangle " << i / 3;
        }
    }
    EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(MeshShapeTest, AFrustumIsNarrowerAtTheTopAndAConeEndsInAPoint) {
    const Mesh* frustum = Shape(R"({ "shape": "Cone", "topDiameter": 0.5 })");
    ASSERT_NE(frustum, nullptr);
    float widest = 0;
    // A height of 1 centred on 0 puts the top at y = 0.5, so 0.49 picks out the top's vertices. A
    // diameter of 0.5 makes their radius 0.25; finding none would leave 0 and fail.
    for (const Vector3& p : frustum->vertices())
        if (p.y > 0.49f)
            widest = std::max(widest, std::hypot(p.x, p.z));
    EXPECT_NEAR(widest, 0.25f, 1e-4f);

    const Mesh* cone = Shape(R"({ "shape": "Cone" })");
    ASSERT_NE(cone, nullptr);
    for (const Vector3& p : cone->vertices()) {
        if (p.y > 0.49f) {
            EXPECT_NEAR(std::hypot(p.x, p.z), 0, 1e-4f);
        }
    }
}

TEST_F(MeshShapeTest, AMeshWithNeitherFileNorShapeStaysEmpty) {
    const Mesh* mesh = Shape("{}");
    ASSERT_NE(mesh, nullptr);
    // Having nothing to load gives false but logs no error, unlike a named file that cannot be
    // used.
    EXPECT_FALSE(mesh->LoadMeshFile());
    EXPECT_EQ(mesh->vertexCount(), 0);
    EXPECT_EQ(log.ErrorCount(), 0);
}

} // namespace
