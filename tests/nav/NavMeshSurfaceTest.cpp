// The surface's mesh: where points are found, paths around what is not walkable, a content placed
// turned and moved, rebuilds on re-enable and under obstacles.

#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshWorld.h"
#include "tests/nav/NavTest.h"

#include <cmath>

using namespace engine;

namespace {

// Queries a navigation mesh built over a small content and checks what it returns before and after
// that content changes. Each test starts with BurialGround(), which adds the surface last, so the
// mesh is built from finished objects and can be queried without running a frame. The queries are
// static calls on NavMesh and name no surface; they answer from the meshes that exist at that
// moment. Switching a surface on or off takes effect at once, while a moved content or a changed
// obstacle waits for the next navigation step, hence the Frames(1) calls.
class NavMeshSurfaceTest : public nav_test::NavTest {};

// One query and its outcome. The expected point and tolerance are read only when found is true, so
// the misses leave them empty.
struct SampleCase {
    const char* name;
    Vector3 point;
    float maxDistance;
    bool found;
    Vector3 expected; // where found
    float tolerance;
};

TEST_F(NavMeshSurfaceTest, SamplingFindsTheNearestWalkablePointWithinTheRadius) {
    NavMeshSurface* surface = BurialGround();
    ASSERT_TRUE(surface->hasNavMesh());
    // The ground spans -4.5..4.5; the mesh keeps the 0.25 m agent radius (and up to a voxel more) from
    // its edge and from the obstacles (stones 0.12 m thick, the mausoleum 1.6 m square around (0, -3)).
    const SampleCase cases[] = {
        {"open ground, from above", {1.8f, 0.5f, 1.8f}, 1, true, {1.8f, 0, 1.8f}, 0.05f},
        {"open ground, outside the radius", {1.8f, 0.5f, 1.8f}, 0.4f, false, {}, 0},
        {"beside the ground, too far", {6, 0, 0}, 1, false, {}, 0},
        {"beside the ground, within reach", {6, 0, 0.5f}, 2, true, {4.2f, 0, 0.5f}, 0.15f},
        {"on a gravestone", {2.4f, 0, 0}, 0.1f, false, {}, 0},
        {"inside the mausoleum", {0, 0, -3}, 0.9f, false, {}, 0},
        {"on the mausoleum's roof", {0, 2, -3}, 0.5f, false, {}, 0},
        {"in front of the mausoleum", {0, 0, -1.9f}, 0.5f, true, {0, 0, -1.9f}, 0.1f},
        {"a negative radius", {1.8f, 0, 1.8f}, -1, false, {}, 0},
    };
    // The radii follow from the clearances. The mausoleum's centre is at least 0.8 + 0.25 = 1.05 m
    // from any mesh, so 0.9 finds nothing. Beside the ground the mesh ends near x 4.25, about 1.75
    // m from x 6: beyond a radius of 1, within a radius of 2.
    for (const SampleCase& c : cases) {
        NavMeshHit hit;
        EXPECT_EQ(NavMesh::SamplePosition(c.point, hit, c.maxDistance), c.found) << c.name;
        EXPECT_EQ(hit.hit, c.found) << c.name;
        // Without a hit there is no position to compare; a wrong result has already been reported
        // above.
        if (!c.found || !hit.hit)
            continue;
        EXPECT_NEAR(hit.position.x, c.expected.x, c.tolerance) << c.name;
        EXPECT_NEAR(hit.position.y, c.expected.y, c.tolerance) << c.name;
        EXPECT_NEAR(hit.position.z, c.expected.z, c.tolerance) << c.name;
        // The distance is measured in three dimensions from the query point, so height counts: the
        // point 0.5 m above open ground is found with a radius of 1 but not with 0.4.
        EXPECT_NEAR(hit.distance, Vector3::Distance(c.point, hit.position), 1e-4f) << c.name;
    }
    // A point on the gravestone's spot is found off its footprint, at least the agent radius from it.
    NavMeshHit hit;
    ASSERT_TRUE(NavMesh::SamplePosition({2.4f, 0, 0}, hit, 1));
    // Child 4 is the fifth stone made, the one at (2.4, 0, 0). The margin of 0.2 is a little under
    // the 0.25 agent radius, which leaves some slack.
    EXPECT_FALSE(
        nav_test::InsideFootprint(graves->transform().GetChild(4)->gameObject(), hit.position, 0.2f));
}

TEST_F(NavMeshSurfaceTest, APathLeadsAroundTheMausoleum) {
    BurialGround();
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({-2, 0, -3}, {2, 0, -3}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPath::Status::PathComplete);
    // The straight line crosses the mausoleum, so there must be at least one turn between the two
    // ends.
    ASSERT_GE(path.corners.size(), 3u);
    EXPECT_NEAR(path.corners.front().x, -2, 0.01f);
    EXPECT_NEAR(path.corners.back().x, 2, 0.01f);
    // Straight across would be 4 m. Rounding the corners at about (1.05, 1.05) from the
    // mausoleum's centre takes 1.42 + 2.1 + 1.42, about 4.9 m.
    EXPECT_GT(path.Length(), 4.5f);
    // Corners alone could be clear while a leg between them cuts through the block, so points are
    // tested along each leg in steps of a twentieth.
    for (size_t i = 1; i < path.corners.size(); ++i)
        for (float t = 0; t <= 1; t += 0.05f) {
            const Vector3 p = Vector3::Lerp(path.corners[i - 1], path.corners[i], t);
            EXPECT_FALSE(nav_test::InsideFootprint(*mausoleum, p, 0.2f)) << p.ToString();
        }
    // A point off the mesh gives no path.
    EXPECT_FALSE(NavMesh::CalculatePath({-2, 0, -3}, {20, 0, 0}, NavMesh::AllAreas, path));
    // The path object still held the earlier route, so a failed call has to reset both its status
    // and its corners.
    EXPECT_EQ(path.status, NavMeshPath::Status::PathInvalid);
    EXPECT_TRUE(path.corners.empty());
}

TEST_F(NavMeshSurfaceTest, TheMeshFollowsAContentPlacedTurnedAndMoved) {
    // Built where it is placed: 10 m off and turned a quarter.
    NavMeshSurface* surface = BurialGround({10, 0, 5}, 90);
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition(At({0, 0, -3}), hit, 0.9f)) << "the mausoleum, where it stands";
    ASSERT_TRUE(NavMesh::SamplePosition(At({2, 0, -3}), hit, 0.1f)) << "beside it";
    // At() converts from the content's own space, so the same local points serve wherever the
    // content stands.
    EXPECT_LT(Vector3::Distance(hit.position, At({2, 0, -3})), 0.05f);
    EXPECT_FALSE(NavMesh::SamplePosition({2, 0, -3}, hit, 0.5f)) << "where it would be unplaced";

    // Moved again: it builds at the navigation step of the next frame.
    content->transform().SetPosition({-6, 0, 2});
    Frames(1);
    // One build when the surface was added and one for the move.
    EXPECT_EQ(surface->buildCount(), 2);
    EXPECT_FALSE(NavMesh::SamplePosition(At({0, 0, -3}), hit, 0.9f));
    EXPECT_TRUE(NavMesh::SamplePosition(At({2, 0, -3}), hit, 0.1f));
    EXPECT_FALSE(NavMesh::SamplePosition({12, 0, 5}, hit, 0.5f)) << "the old place is gone";
    Frames(3);
    EXPECT_EQ(surface->buildCount(), 2) << "standing still, it does not build again";
}

TEST_F(NavMeshSurfaceTest, ReEnabledItBuildsAgainFromWhatIsBelowItNow) {
    NavMeshSurface* surface = BurialGround();
    NavMeshHit hit;
    surface->SetEnabled(false);
    // No frame runs in between: disabling drops the mesh immediately.
    EXPECT_FALSE(surface->hasNavMesh());
    EXPECT_FALSE(NavMesh::SamplePosition({1.8f, 0, 1.8f}, hit, 1)) << "a disabled surface has no mesh";
    // The block has no modifier of its own; it goes under the graves object, whose modifier marks
    // it not walkable.
    nav_test::NavTest::Block(*graves, "NewGrave", {3, 0, 3}, {0.6f, 0.8f, 0.6f});
    EXPECT_FALSE(NavMesh::SamplePosition({3, 0, 3}, hit, 0.2f)) << "still no mesh";

    surface->SetEnabled(true);
    // Enabling builds within the call, again without a frame.
    EXPECT_EQ(surface->buildCount(), 2);
    EXPECT_TRUE(surface->hasNavMesh());
    // The grave's half width of 0.3 plus the 0.25 agent radius keeps the mesh at least 0.55 m
    // away, beyond the 0.4 searched.
    EXPECT_FALSE(NavMesh::SamplePosition({3, 0, 3}, hit, 0.4f)) << "the new grave is cut out";
    EXPECT_TRUE(NavMesh::SamplePosition({1.8f, 0, 1.8f}, hit, 0.1f));
}

TEST_F(NavMeshSurfaceTest, AnEnabledObstacleIsCutOutAndDisabledGivesTheGroundBack) {
    BurialGround();
    // The obstacle is on a separate root object, not below the surface, and still cuts its mesh.
    GameObject* trap = GameObject::Create("TrapArea");
    trap->transform().SetPosition({3, 0, -3});
    auto* obstacle = trap->AddComponent<NavMeshObstacle>();
    obstacle->size = {1, 1, 1};
    NavMeshHit hit;
    EXPECT_TRUE(NavMesh::SamplePosition({3, 0, -3}, hit, 0.1f)) << "cut at the next navigation step";
    Frames(1);
    // Half the obstacle's size plus the agent radius is 0.75 m, so a radius of 0.6 cannot reach
    // the rim of the hole.
    EXPECT_FALSE(NavMesh::SamplePosition({3, 0, -3}, hit, 0.6f));
    obstacle->SetEnabled(false);
    Frames(1);
    EXPECT_TRUE(NavMesh::SamplePosition({3, 0, -3}, hit, 0.1f));
}

TEST_F(NavMeshSurfaceTest, QueriesSeeTheUnionOfEverySurface) {
    BurialGround();
    GameObject* other = GameObject::Create("OtherContent");
    other->transform().SetPosition({30, 0, 0});
    GameObject* ground = GameObject::Create("Ground");
    ground->transform().SetParent(&other->transform(), false);
    ground->AddComponent<MeshRenderer>()->mesh = MeshRenderer::Mesh::Plane;
    ground->AddComponent<NavMeshModifier>();
    // Added after the ground is in place, since the surface builds as it is added.
    other->AddComponent<NavMeshSurface>();
    // Each of these two surfaces contributes one tile.
    EXPECT_EQ(NavMeshWorld::Current().tileCount(), 2);
    NavMeshHit hit;
    EXPECT_TRUE(NavMesh::SamplePosition({1.8f, 0, 1.8f}, hit, 0.1f));
    EXPECT_TRUE(NavMesh::SamplePosition({30, 0, 0}, hit, 0.1f));
    NavMeshPath path;
    // Both ends lie on a mesh, so the call succeeds although the 20.5 m gap between the grounds
    // cannot be crossed; an end off the mesh would make it return false.
    ASSERT_TRUE(NavMesh::CalculatePath({1.8f, 0, 1.8f}, {30, 0, 0}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPath::Status::PathPartial) << "surfaces are not joined";
}

} // namespace
