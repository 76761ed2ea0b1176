// The roaming creature, the random spots and the spawner, on a 9 x 9 m ground built in code: the
// states and their timings, the tap rule, the banish flight into the portal, the box points with their
// centre left out, and the spawner's spacing, its failure off the mesh and its clearing.

#include "engine/anim/Animator.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshModifier.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/Scripts/AI/RandomInstantiateAwayFromPlayer.h"
#include "game/Scripts/AI/RandomNavmeshPosition.h"
#include "game/Scripts/AI/RoamingAI.h"
#include "game/Scripts/Games/Banishable.h"
#include "tests/game/GameFixture.h"

#include <cmath>

using namespace engine;
using Tovik::Games::Banishable;
using Tovik::Games::GameManager;

namespace {

// Stands in for the game and only counts the completed banishes, which shows whether an arrival is
// reported once or repeatedly.
class CountingGame : public GameManager {
public:
    void OnBanishCompleted() override { ++arrivals; }
    int arrivals = 0;
};

class Roaming : public testing_support::GameFixture {
protected:
    Roaming() {
        types.Component<CountingGame, GameManager>("CountingGame");
        game = Build<CountingGame>();
        portal->banishShrinkStartDistance = 3;
        portal->banishShrinkEndDistance = 0.3f;
        world = &content->transform().Find("World")->gameObject();
        GameObject* ground = Child(world, "Ground");
        // The plane mesh is 10 m wide, so a scale of 0.9 gives the 9 m ground, reaching 4.5 m to
        // each side of its centre.
        ground->transform().SetLocalScale({0.9f, 1, 0.9f});
        ground->AddComponent<MeshRenderer>()->mesh = MeshRenderer::Mesh::Plane;
        ground->AddComponent<NavMeshModifier>();
        wander = Child(world, "WanderArea")->AddComponent<RandomNavmeshPosition>();
        // A box of 7 m reaches 3.5 m from its centre, which leaves a 1 m margin to the edge of the
        // ground.
        wander->boxSizeX = wander->boxSizeZ = 7;
        world->AddComponent<NavMeshSurface>();
    }
    // Builds a roaming creature at a world position. The object stays inactive while its
    // components are added and set, so that they start with these values and not with their
    // defaults. With maxDelay 0 it gets up in its first frame.
    RoamingAI* Creature(Vector3 at, float maxDelay = 0) {
        GameObject* go = Child(world, "Roamer");
        go->SetActive(false);
        go->transform().SetPosition(at);
        auto* agent = go->AddComponent<NavMeshAgent>();
        agent->radius = 0.25f;
        agent->speed = 0.6f;
        agent->stoppingDistance = 0.1f;
        go->AddComponent<Animator>();
        go->AddComponent<CapsuleCollider>()->radius = 0.25f;
        auto* banishable = go->AddComponent<Banishable>();
        // The creature is its own object to disable, so after a banish the whole object goes
        // inactive.
        banishable->objectToDisable = go;
        banishable->moveToPortalDuration = 4;
        auto* ai = go->AddComponent<RoamingAI>();
        ai->maxDelayedStartTime = maxDelay;
        ai->waitWonderTimerMin = 3;
        ai->waitWonderTimerMax = 5;
        // An upper bound that is itself left out: 3 allows the idles 0, 1 and 2.
        ai->maxIdles = 3;
        go->SetActive(true);
        return ai;
    }

    CountingGame* game = nullptr;
    GameObject* world = nullptr;
    RandomNavmeshPosition* wander = nullptr;
};

TEST_F(Roaming, WithoutADelayItGetsUpInItsFirstFrameAndRoamsEightSecondsLater) {
    Place();
    RoamingAI* ai = Creature({1, 0, 2});
    int risen = 0;
    // Added before the first frame runs, because without a delay the event is raised in that
    // frame.
    ai->onGettingUp.AddListener([&] { ++risen; });
    Frames(1);
    EXPECT_EQ(ai->state, RoamingAI::State::GettingUp);
    EXPECT_EQ(risen, 1);
    EXPECT_EQ(ai->gameObject().GetComponent<NavMeshAgent>()->updatePosition, false);
    // 7.9 s and then 0.2 s more put the two checks on either side of the 8 s spent getting up.
    Seconds(7.9f);
    EXPECT_EQ(ai->state, RoamingAI::State::GettingUp);
    Seconds(0.2f);
    EXPECT_EQ(ai->state, RoamingAI::State::Roaming);
    // The first wander point is taken in the first frame of roaming, and the creature walks to it.
    EXPECT_TRUE(ai->agent->hasPath());
    const Vector3 start = ai->transform().position();
    const float remaining = ai->agent->remainingDistance();
    Seconds(2);
    // Walking 2 s at 0.6 m/s covers at most 1.2 m, and 0.3 m is enough to pass. A near wander
    // point asks for less: with 0.4 m remaining, the creature need only have moved 0.15 m.
    EXPECT_GT(Vector3::Distance(start, ai->transform().position()), std::min(0.3f, remaining - 0.25f));
    EXPECT_EQ(ai->transform().position(), ai->agent->nextPosition()) << "the body is placed from the agent";
    EXPECT_EQ(risen, 1);
}

TEST_F(Roaming, ATapBanishesOnlyWhileRoamingAndTheArrivalIsCountedOnce) {
    Place();
    RoamingAI* ai = Creature({0, 0, 2});
    // Shortens the wait after creation but before the first frame, so that the creature is roaming
    // after little more than a second.
    ai->startGetUpWait = 1;
    Frames(1);
    ai->OnPointerDown({}); // getting up
    EXPECT_EQ(log.Count("AI tapped!"), 1);
    EXPECT_EQ(log.Count("Banishing now!!!!"), 0);
    EXPECT_EQ(ai->state, RoamingAI::State::GettingUp);
    // Taps are switched off before the wait below carries the creature into roaming. The next tap
    // is then refused because of this flag and not because of the state.
    ai->allowClickBanish = false;
    Seconds(1.1f);
    ai->OnPointerDown({});
    EXPECT_EQ(log.Count("AI tapped!"), 1) << "taps off: nothing logged";
    ai->allowClickBanish = true;
    ai->OnPointerDown({});
    EXPECT_EQ(log.Count("Banishing now!!!!"), 1);
    EXPECT_EQ(ai->state, RoamingAI::State::Banished);
    // The agent has to be off during the flight, or it would go on placing the body on the mesh.
    EXPECT_FALSE(ai->agent->enabled());
    ai->BanishNow(); // a second request is ignored
    EXPECT_EQ(log.Count("Banishing now!!!!"), 1);
    // The banish moves the body (it is no longer placed from the agent) up and into the portal.
    const Vector3 before = ai->transform().position();
    Seconds(2.6f);
    EXPECT_GT(ai->transform().position().y, before.y + 0.4f);
    // Runs frame by frame for at most 8 s, twice the 4 s set for the move, and stops as soon as
    // the arrival is flagged.
    for (int i = 0; i < 8 * 60 && !ai->banishable->banished; ++i)
        Frames(1);
    EXPECT_TRUE(ai->banishable->banished);
    EXPECT_EQ(ai->state, RoamingAI::State::Hidden);
    // Longer than the 2 s before the object is hidden, and time enough for a wrongly repeated
    // arrival to show in the count.
    Seconds(3);
    EXPECT_EQ(game->arrivals, 1);
    EXPECT_FALSE(ai->gameObject().activeSelf()) << "hidden 2 s after the arrival";
}

// Samples the idle number over a long roam, then steps the engine with no time passing. The
// smoothed velocity must survive that step.
TEST_F(Roaming, AStoppedCreaturePicksAnIdleBelowMaxIdlesAndAZeroFrameTimeKeepsItsVelocity) {
    Place();
    RoamingAI* ai = Creature({0, 0, 2});
    ai->startGetUpWait = 0;
    std::set<int> idles;
    // 2400 frames are 40 s, room for several waits of 3 to 5 s between walks.
    for (int i = 0; i < 60 * 40; ++i) {
        Frames(1);
        // The idle value is read only while the creature stands still in the roaming state; the
        // set keeps each different value once.
        if (ai->state == RoamingAI::State::Roaming && !ai->moving())
            idles.insert(static_cast<int>(ai->animator->GetFloat("idle")));
    }
    for (int idle : idles)
        EXPECT_TRUE(idle >= 0 && idle < 3) << idle;
    const Vector2 smoothed = ai->smoothedVelocity;
    // With a frame time of 0, a velocity taken as distance over time would be 0/0, which is NaN,
    // and smoothing would carry that into later frames.
    engine->Step(0);
    EXPECT_FALSE(std::isnan(ai->smoothedVelocity.x));
    EXPECT_NEAR(ai->smoothedVelocity.x, smoothed.x, 1e-3f);
}

// The points are random, so the box and centre rules are tested on 200 draws. Sets are then tested
// for their spacing and for an impossible request.
TEST_F(Roaming, BoxPointsLeaveTheCentreOutUnlessItCoversTheBoxAndSetsKeepApart) {
    Place();
    Frames(1);
    wander->excludeArea = true;
    // These are full widths like the box sizes, so the centre left out reaches 1 m to each side.
    wander->excludeAreaX = 2;
    wander->excludeAreaZ = 2;
    const Vector3 centre = wander->transform().position();
    for (int i = 0; i < 200; ++i) {
        const Vector3 p = wander->GetRandomPositionInBox() - centre;
        EXPECT_LE(std::abs(p.x), 3.5f);
        EXPECT_LE(std::abs(p.z), 3.5f);
        // A point is refused only when it lies in the centre on both axes: (0.8, 2) is allowed,
        // (0.8, 0.5) is not.
        EXPECT_FALSE(std::abs(p.x) <= 1 && std::abs(p.z) <= 1) << p.ToString();
    }
    wander->excludeAreaX = wander->excludeAreaZ = 10; // larger than the box: the 100th draw is used
    const Vector3 inside = wander->GetRandomPositionInBox() - centre;
    EXPECT_LE(std::abs(inside.x), 3.5f);
    EXPECT_TRUE(wander->GetRandomPositionsInBox(0).empty());
    wander->excludeArea = false;
    wander->minDistanceFromPositions = 3;
    // Points 3 m apart are centres of discs of 1.5 m radius that don't overlap. Those discs cover
    // about 7.07 square metres each and must fit in 10 x 10 m, so at most 14 points are possible.
    // The call has to return the shorter set rather than keep trying.
    const std::vector<Vector3> set = wander->GetRandomPositionsInBox(50);
    EXPECT_LT(set.size(), 50u) << "the box cannot hold 50 points 3 m apart";
    for (size_t a = 0; a < set.size(); ++a)
        for (size_t b = a + 1; b < set.size(); ++b)
            EXPECT_GT(Vector3::Distance(set[a], set[b]), 3.0f);
}

// Adds a spawner with one template creature to the roaming setup. The creature is kept under
// Templates, apart from the world object, and the copies are to go under Zombies. Content
// placement and a first frame come before the spawner is made.
class Spawner : public Roaming {
protected:
    Spawner() {
        Place();
        Frames(1);
        GameObject* templates = Child(content, "Templates", false);
        original = Creature({0, 0, 0});
        original->transform().SetParent(&templates->transform(), false);
        spawner = Child(world, "ZombieSpawner")->AddComponent<RandomInstantiateAwayFromPlayer>();
        spawner->templateList = {&original->gameObject()};
        spawner->parent = &Child(world, "Zombies")->transform();
        spawner->randomNavmeshPosition = wander;
        // The ranges are offsets from the spawner's own position, so moving the spawner moves the
        // area it draws from.
        spawner->xRange = spawner->zRange = Vector2(-3.5f, 3.5f);
        spawner->minDistanceFromPlayer = 2;
        spawner->minDistanceBetweenObjects = 1.2f;
    }
    RoamingAI* original = nullptr;
    RandomInstantiateAwayFromPlayer* spawner = nullptr;
};

TEST_F(Spawner, SpawnsKeepApartAndAwayFromThePlayerOnTheMeshWithTheSpawnersPointSource) {
    std::vector<GameObject*> spawned;
    for (int i = 0; i < 6; ++i) {
        GameObject* go = spawner->InstantiateObject();
        ASSERT_TRUE(go);
        spawned.push_back(go);
    }
    for (size_t a = 0; a < spawned.size(); ++a) {
        const Vector3 p = spawned[a]->transform().position();
        EXPECT_GE(Vector3::Distance(p, camera->transform().position()), 2.0f);
        EXPECT_TRUE(spawned[a]->activeInHierarchy());
        // Creature() doesn't assign this reference, so the copy must have received it from the
        // spawner.
        EXPECT_EQ(spawned[a]->GetComponent<RoamingAI>()->randomNavmeshPosition.Get(), wander);
        for (size_t b = a + 1; b < spawned.size(); ++b)
            EXPECT_GE(Vector3::Distance(p, spawned[b]->transform().position()), 1.2f);
    }
    EXPECT_EQ(spawner->spawnedObjects.size(), 6u);
    spawner->DestroyAllSpawnedObjects();
    EXPECT_TRUE(spawner->spawnedObjects.empty());
    // A frame passes so that the destroyed creatures are really gone before the next spawn is
    // tried.
    Frames(1);
    EXPECT_TRUE(spawner->InstantiateObject()) << "the destroyed ones no longer count for the spacing";
}

TEST_F(Spawner, WithoutAMeshNearNothingIsSpawnedAndRangesTooNearThePlayerStillSpawnAtTheLastDraw) {
    // No point within 3.5 m ranges is 100 m from the player, so each draw is refused. The distance
    // is a preference: spawning goes ahead anyway.
    spawner->minDistanceFromPlayer = 100;
    EXPECT_TRUE(spawner->InstantiateObject()) << "the last of 21 draws is used";
    // Draws now fall between 59 and 61 m on both axes, far from the 9 m ground. Unlike the
    // distance to the player, a missing mesh stops the spawn.
    spawner->transform().SetPosition(Vector3(60, 0, 60));
    spawner->xRange = spawner->zRange = Vector2(-1, 1);
    EXPECT_EQ(spawner->InstantiateObject(), nullptr);
    // Only the first call added an object; the failed one left no null entry in the list.
    EXPECT_EQ(spawner->spawnedObjects.size(), 1u);
    spawner->templateList.clear();
    // Back over the mesh, so the null result below can come only from the empty template list.
    spawner->transform().SetPosition(Vector3(0, 0, 0));
    EXPECT_EQ(spawner->InstantiateObject(), nullptr);
    EXPECT_TRUE(log.Contains("has no template to spawn"));
}

TEST_F(Spawner, TheMeshFollowsTheContentTurnedAndMoved) {
    content->transform().SetPosition(Vector3(20, 0, -10));
    // 137 degrees is no quarter turn, so a square mesh that failed to turn with the content
    // wouldn't match the ground by chance.
    content->transform().SetEulerAngles(Vector3(0, 137, 0));
    Frames(2);
    for (int i = 0; i < 10; ++i) {
        GameObject* go = spawner->InstantiateObject();
        ASSERT_TRUE(go);
        // Brought back into the local space of the world object, the limits are again half the
        // ground, 4.5 m, whatever the turn and shift.
        const Vector3 local = world->transform().InverseTransformPoint(go->transform().position());
        EXPECT_LE(std::abs(local.x), 4.5f) << local.ToString();
        EXPECT_LE(std::abs(local.z), 4.5f) << local.ToString();
        // The content now lies about 22 m from the origin, so a point within 1 m of it would be a
        // zero result or one from the old place.
        const Vector3 wanderPoint = wander->GetPositionOnNavmesh();
        EXPECT_GT(Vector3::Distance(wanderPoint, Vector3::Zero()), 1.0f) << "a point of the moved mesh";
    }
}

} // namespace
