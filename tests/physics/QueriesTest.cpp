// Ray and sphere casts: what each collider kind gives under rotation and scale, the order of hits,
// layer masks and the triggers switch.

#include "engine/content/ContentLibrary.h"
#include "engine/physics/LayerMask.h"
#include "tests/physics/PhysicsTest.h"

#include <cmath>
#include <functional>

using namespace engine;

namespace {

// Cases share the engine and the Place helpers of the base fixture. Quad adds the one shape that
// has a front and a back.
class QueriesTest : public physics_test::PhysicsTest {
protected:
    /// A square of two triangles, 1 x 1 on the object's xy plane, its front towards -z.
    MeshCollider* Quad(Vector3 position, Vector3 euler, Vector3 scale) {
        auto* quad = Place<MeshCollider>("C", position, euler, scale);
        // The order 0, 1, 2 sets the front: (0, 1, 0) x (1, 1, 0) = (0, 0, -1), so it faces a ray
        // going along +z. Reversing the indices would turn the front away.
        quad->SetTriangles({{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}},
                           {0, 1, 2, 0, 2, 3});
        return quad;
    }
};

// Compares each component by itself; `what` tells in a failure whether the point or the normal was
// off.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

// One row of the table. `place` has to name its object "C", since the loop finds, checks and
// destroys it by that name. In a row with `hits` false the point, normal, distance and tolerance
// are not read.
struct CastCase {
    const char* name;
    std::function<void()> place; // places one collider
    Ray ray;
    float radius; // 0: a ray
    bool hits;
    Vector3 point, normal;
    // For a sphere cast this is how far the sphere's centre travels, not how far the touched point
    // is: radius 0.5 against a face at 7 gives 6.5.
    float distance;
    float tolerance;
};

TEST_F(QueriesTest, EachColliderKindIsHitWhereItsTransformPutsIt) {
    const Ray alongZ({0, 0, 0}, {0, 0, 1});
    // Half the diagonal of a unit square, 0.7071, and also each component of a unit normal at 45
    // degrees.
    const float s = std::sqrt(2.0f) / 2;
    const CastCase cases[] = {
        {"box scaled (2, 4, 6)",
         [this] {
             // The depth of 6 puts the near face at 10 - 3 = 7.
             Place<BoxCollider>("C", {0, 0, 10}, {}, {2, 4, 6});
         },
         alongZ,
         0,
         true,
         {0, 0, 7},
         {0, 0, -1},
         7,
         1e-4f},
        {"box scaled (2, 4, 6), turned 90 degrees about y",
         [this] {
             // Scale applies in the box's own axes before the turn, so the width of 2 now lies
             // along z and the face is at 10 - 1 = 9.
             Place<BoxCollider>("C", {0, 0, 10}, {0, 90, 0}, {2, 4, 6});
         },
         alongZ,
         0,
         true,
         {0, 0, 9},
         {0, 0, -1},
         9,
         1e-4f},
        {"box turned 45 degrees about y: its edge first",
         [this] {
             // The edge is at z 10 - s = 9.293. The ray runs 0.1 beside it, because on the edge
             // itself two faces meet and the normal would be ambiguous. On a 45-degree face, 0.1
             // sideways is also 0.1 deeper.
             Place<BoxCollider>("C", {0, 0, 10}, {0, 45, 0});
         },
         Ray({0.1f, 0, 0}, {0, 0, 1}),
         0,
         true,
         {0.1f, 0, 10 - s + 0.1f},
         {s, 0, -s},
         10 - s + 0.1f,
         1e-4f},
        {"box centre and size fields",
         [this] {
             // The object's scale applies to both fields: the centre moves 1 * 2 to z 12 and the
             // depth becomes 1 * 2, so the near face is at 12 - 1 = 11.
             auto* b = Place<BoxCollider>("C", {0, 0, 10}, {}, {1, 1, 2});
             b->center = {0, 0, 1};
             b->size = {1, 1, 1};
         },
         alongZ,
         0,
         true,
         {0, 0, 11},
         {0, 0, -1},
         11,
         1e-4f},
        {"sphere takes the largest scale",
         [this] {
             // A sphere stays round, so its radius is 0.5 * 3 = 1.5 on every axis. At x 0.9 the
             // surface is sqrt(1.5² - 0.9²) = 1.2 before the centre, and the normal is (0.9, 0,
             // -1.2) / 1.5.
             Place<SphereCollider>("C", {0, 0, 10}, {}, {1, 3, 2});
         },
         Ray({0.9f, 0, 0}, {0, 0, 1}),
         0,
         true,
         {0.9f, 0, 8.8f},
         {0.6f, 0, -0.8f},
         8.8f,
         1e-4f},
        {"capsule along x, turned to lie along z: its cap",
         [this] {
             // Height counts the caps too, so the tip is 4 / 2 = 2 before the centre, at z 8.
             auto* c = Place<CapsuleCollider>("C", {0, 0, 10}, {0, 90, 0});
             c->direction = CapsuleCollider::Direction::X;
             c->height = 4;
         },
         alongZ,
         0,
         true,
         {0, 0, 8},
         {0, 0, -1},
         8,
         1e-4f},
        {"capsule scaled 2: its side",
         [this] {
             // Scaled, the radius is 1 and the height 6. The straight part reaches 6 / 2 - 1 = 2
             // above the centre, so y 1.5 meets the side at x -1.
             auto* c = Place<CapsuleCollider>("C", {0, 0, 10}, {}, {2, 2, 2});
             c->height = 3;
         },
         Ray({-10, 1.5f, 10}, {1, 0, 0}),
         0,
         true,
         {-1, 1.5f, 10},
         {-1, 0, 0},
         9,
         1e-4f},
        {"capsule scaled 2: above its straight part, its cap",
         [this] {
             // The upper cap is centred at y 2. The ray passes 0.6 above that, so it meets the cap
             // at x -sqrt(1 - 0.36) = -0.8, 9.2 from its start.
             auto* c = Place<CapsuleCollider>("C", {0, 0, 10}, {}, {2, 2, 2});
             c->height = 3;
         },
         Ray({-10, 2.6f, 10}, {1, 0, 0}),
         0,
         true,
         {-0.8f, 2.6f, 10},
         {-0.8f, 0.6f, 0},
         9.2f,
         1e-4f},
        {"mesh scaled 4: its front",
         [this] {
             // Scaled, the quad reaches 2 from its centre; unscaled it would reach 0.5 and be
             // missed. The ray also lands on the diagonal shared by the two triangles, where
             // neither may let it slip through.
             Quad({0, 0, 10}, {}, {4, 4, 1});
         },
         Ray({1.5f, 1.5f, 0}, {0, 0, 1}),
         0,
         true,
         {1.5f, 1.5f, 10},
         {0, 0, -1},
         10,
         1e-4f},
        {"mesh turned 180 degrees: its back is not hit",
         [this] {
             Quad({0, 0, 10}, {0, 180, 0}, {4, 4, 1});
         },
         alongZ,
         0,
         false,
         {},
         {},
         0,
         0},
        {"mesh mirrored by a negative scale: its front turns away",
         [this] {
             // Negating one axis reverses the winding as the ray sees it, so the normal becomes +z
             // without any rotation.
             Quad({0, 0, 10}, {}, {-4, 4, 1});
         },
         alongZ,
         0,
         false,
         {},
         {},
         0,
         0},
        {"mesh sloping at 45 degrees, stretched along z: the stretched surface's normal",
         [this] {
             // These triangles replace the flat ones. Locally z = x, and the scale makes it z =
             // 2x. A normal scales by the inverse: (1, 0, -1) becomes (1, 0, -0.5), which is (2,
             // 0, -1) normalized. Scaling it like a point would wrongly give (1, 0, -2).
             Quad({0, 0, 10}, {}, {1, 1, 2})
                 ->SetTriangles(
                     {{-0.5f, -0.5f, -0.5f}, {-0.5f, 0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, {0.5f, -0.5f, 0.5f}},
                     {0, 1, 2, 0, 2, 3});
         },
         alongZ,
         0,
         true,
         {0, 0, 10},
         Vector3(2, 0, -1).Normalized(),
         10,
         1e-4f},
        {"sphere cast against a box",
         [this] {
             Place<BoxCollider>("C", {0, 0, 10}, {}, {2, 4, 6});
         },
         alongZ,
         0.5f,
         true,
         {0, 0, 7},
         {0, 0, -1},
         6.5f,
         1e-4f},
        {"sphere cast against the rounded edge of a box",
         [this] {
             // The centre line passes 0.2 outside the box, so only the sphere's flank touches the
             // edge at (1, 0, 9). The centre is then sqrt(0.5² - 0.2²) = 0.458258 before the edge,
             // at 8.541742, and the normal points from the edge to the centre: (0.2, 0, -0.458258)
             // / 0.5.
             Place<BoxCollider>("C", {0, 0, 10}, {}, {2, 2, 2});
         },
         Ray({1.2f, 0, 0}, {0, 0, 1}),
         0.5f,
         true,
         {1, 0, 9},
         {0.4f, 0, -0.916515f},
         8.541742f,
         1e-4f},
        {"sphere cast against a scaled sphere",
         [this] {
             // The target's radius is 1.5, so its near point is at 8.5 and the moving centre stops
             // 0.5 earlier, at 8.
             Place<SphereCollider>("C", {0, 0, 10}, {}, {1, 3, 2});
         },
         alongZ,
         0.5f,
         true,
         {0, 0, 8.5f},
         {0, 0, -1},
         8,
         1e-4f},
        {"sphere cast against a capsule's cap",
         [this] {
             auto* c = Place<CapsuleCollider>("C", {0, 0, 10}, {0, 90, 0});
             c->direction = CapsuleCollider::Direction::X;
             c->height = 4;
         },
         alongZ,
         0.5f,
         true,
         {0, 0, 8},
         {0, 0, -1},
         7.5f,
         1e-4f},
        {"sphere cast against a mesh",
         [this] {
             // The mesh case is allowed a wider tolerance than the others.
             Quad({0, 0, 10}, {}, {4, 4, 1});
         },
         alongZ,
         0.5f,
         true,
         {0, 0, 10},
         {0, 0, -1},
         9.5f,
         2e-3f},
        {"a ray that starts inside a box does not hit it",
         [this] {
             // The far face at z 1 is not reported either.
             Place<BoxCollider>("C", {0, 0, 0}, {}, {2, 2, 2});
         },
         alongZ,
         0,
         false,
         {},
         {},
         0,
         0},
        {"a sphere that starts overlapping a sphere does not hit it",
         [this] {
             // The centres are 0.8 apart and the radii add up to 1, so the two overlap before the
             // cast moves.
             Place<SphereCollider>("C", {0, 0, 0.8f});
         },
         alongZ,
         0.5f,
         false,
         {},
         {},
         0,
         0},
    };
    for (const CastCase& c : cases) {
        SCOPED_TRACE(c.name);
        c.place();
        RaycastHit hit;
        const bool hits =
            c.radius > 0 ? Physics::SphereCast(c.ray, c.radius, hit) : Physics::Raycast(c.ray, hit);
        // A failed assertion leaves the whole test, as the fields of `hit` mean nothing when the
        // outcome differs; later rows then do not run.
        ASSERT_EQ(hits, c.hits);
        if (hits) {
            EXPECT_EQ(hit.gameObject()->name(), "C");
            ExpectNear(hit.point, c.point, c.tolerance, "point");
            ExpectNear(hit.normal, c.normal, c.tolerance, "normal");
            EXPECT_NEAR(hit.distance, c.distance, c.tolerance);
        }
        // Removes the collider at once, so that the next row's cast and its lookup of "C" meet
        // only the new object.
        Engine::DestroyImmediate(Engine::Find("C"));
    }
}

TEST_F(QueriesTest, AMeshAssetsTrianglesMakeTheShape) {
    Mesh mesh;
    Mesh::Geometry g;
    g.vertices = {{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}};
    g.normals.assign(4, {0, 0, -1});
    g.uv.assign(4, {0, 0});
    g.triangles = {0, 1, 2, 0, 2, 3};
    g.subMeshes = {{0, 6}};
    mesh.SetGeometry(g);
    // The scale makes the wall reach 5 to each side of the ray.
    auto* collider = Place<MeshCollider>("Wall", {0, 0, 10}, {}, {10, 10, 1});
    collider->sharedMesh = &mesh;
    EXPECT_EQ(FirstAlongZ(), "Wall");

    // Scaled by 10 the square now starts at x 20 and y 20, far from the ray. The collider is not
    // touched: it has to notice the change through the mesh it refers to.
    g.vertices = {{2, 2, 0}, {2, 3, 0}, {3, 3, 0}, {3, 2, 0}}; // moved aside: the mesh is read again
    mesh.SetGeometry(g);
    EXPECT_EQ(FirstAlongZ(), "");
}

// The boxes are created out of order, so hits listed in order of creation would fail.
TEST_F(QueriesTest, AllHitsComeNearestFirstAndTheFirstHitIsTheNearest) {
    Box("Middle", {0, 0, 10});
    Box("Far", {0, 0, 15});
    Box("Near", {0, 0, 5});
    Box("Aside", {5, 0, 10});
    // Writes each hit as name@tenths, 4.5 giving "Near@45". Rounding keeps 4.4999 from becoming
    // 44.
    auto names = [](const std::vector<RaycastHit>& hits) {
        std::vector<std::string> out;
        for (const RaycastHit& h : hits)
            out.push_back(h.gameObject()->name() + "@" +
                          std::to_string(static_cast<int>(std::lround(h.distance * 10))));
        return out;
    };
    const Ray ray({0, 0, 0}, {0, 0, 1});
    EXPECT_EQ(names(Physics::RaycastAll(ray)), (std::vector<std::string>{"Near@45", "Middle@95", "Far@145"}));
    // Far's face at 14.5 lies beyond the limit of 12.
    EXPECT_EQ(names(Physics::RaycastAll(ray, 12)), (std::vector<std::string>{"Near@45", "Middle@95"}));
    EXPECT_EQ(names(Physics::SphereCastAll(ray, 0.2f, 20)),
              (std::vector<std::string>{"Near@43", "Middle@93", "Far@143"}));
    EXPECT_EQ(FirstAlongZ(), "Near");
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast(ray, hit, 4));
    // The sphere spans x 0.4 to 4.6, so it touches both Near, which ends at 0.5, and Aside, which
    // starts at 4.5. Near is met first because its face is at z 4.5 against 9.5.
    EXPECT_TRUE(Physics::SphereCast(Ray({2.5f, 0, 0}, {0, 0, 1}), 2.1f, hit));
    EXPECT_EQ(hit.gameObject()->name(), "Near");
}

// Three boxes stand in line at 3, 6 and 9, each on another layer, so the name hit first shows
// which layers the mask let through.
TEST_F(QueriesTest, LayerMasksChooseWhatACastSees) {
    ContentLibrary library(types); // the layer names come from the engine's content
    library.Layers().Set(8, "ExperienceIcons");
    // Has to come before the first lookup of a layer name below.
    engine->SetSceneSource(&library);

    Box("Ignored", {0, 0, 3})->gameObject().SetLayer(LayerMask::NameToLayer("Ignore Raycast"));
    Box("Icon", {0, 0, 6})->gameObject().SetLayer(LayerMask::NameToLayer("ExperienceIcons"));
    Box("Plain", {0, 0, 9});

    LayerMask named;
    // A name without a layer adds no bit and does not spoil the others: the result is 1 << 8
    // alone.
    named.layers = {"ExperienceIcons", "NoSuchLayer"};
    struct Case {
        const char* mask;
        int bits;
        const char* first;
    } const cases[] = {
        {"default (every layer but Ignore Raycast)", Physics::kDefaultRaycastLayers, "Icon"},
        {"every layer", Physics::kAllLayers, "Ignored"},
        {"ExperienceIcons by name", LayerMask::GetMask({"ExperienceIcons"}), "Icon"},
        {"a layer-mask record naming ExperienceIcons", named.bits(), "Icon"},
        {"Default", LayerMask::GetMask({"Default"}), "Plain"},
        {"no layer", 0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FirstAlongZ(c.bits), c.first) << c.mask;
    EXPECT_EQ(LayerMask::LayerToName(8), "ExperienceIcons");
    EXPECT_EQ(named.bits(), 1 << 8);
}

// The trigger stands in front of the solid box. Hit and Ignore decide by themselves; only Default
// follows the switch.
TEST_F(QueriesTest, TriggersAreHitOnlyWhenTheQueryOrTheSwitchSaysSo) {
    Box("Portal", {0, 0, 5})->isTrigger = true;
    Box("Creature", {0, 0, 10});
    using T = Physics::Triggers;
    struct Case {
        bool switchOn;
        T triggers;
        const char* first;
    } const cases[] = {
        {false, T::Default, "Creature"}, {false, T::Hit, "Portal"}, {false, T::Ignore, "Creature"},
        {true, T::Default, "Portal"},    {true, T::Hit, "Portal"},  {true, T::Ignore, "Creature"},
    };
    // Checked before the loop, which changes the switch.
    EXPECT_FALSE(Physics::queriesHitTriggers()); // off by default
    for (const Case& c : cases) {
        Physics::SetQueriesHitTriggers(c.switchOn);
        EXPECT_EQ(FirstAlongZ(Physics::kDefaultRaycastLayers, c.triggers), c.first)
            << "switch " << c.switchOn << ", triggers " << static_cast<int>(c.triggers);
    }
}

TEST_F(QueriesTest, EverySceneLoadSwitchesTriggerHitsOff) {
    scenes.Add("First", [](Engine&) {});
    scenes.Add("Second", [](Engine&) {});
    // The first scene is loaded before the switch is turned on, since a load would turn it off
    // again.
    ASSERT_TRUE(engine->LoadSceneNow(0));
    Physics::SetQueriesHitTriggers(true);
    Frames(1);
    EXPECT_TRUE(Physics::queriesHitTriggers()); // it stays on within a scene

    engine->LoadScene(1);
    Frames(1);
    EXPECT_FALSE(Physics::queriesHitTriggers());

    Physics::SetQueriesHitTriggers(true);
    // An additive load keeps the scenes already there, yet resets the switch as well.
    engine->LoadScene(0, LoadSceneMode::Additive);
    Frames(1);
    EXPECT_FALSE(Physics::queriesHitTriggers());
}

} // namespace
