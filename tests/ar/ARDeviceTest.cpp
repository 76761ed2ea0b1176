// The simulated AR device over the shipped world: the world file and what a bad one says, the world
// started over at every load of an AR scene, planes found as the camera sweeps, the detection modes,
// known places tracked and lost, world mesh chunks that physics rays hit, and the hands that turn and
// walk the device.

#include "engine/ar/ARDevice.h"
#include "engine/ar/ARLocationAnchor.h"
#include "engine/ar/ARLocationManager.h"
#include "engine/ar/ARMeshManager.h"
#include "engine/ar/ARPlaneManager.h"
#include "engine/ar/ARSession.h"
#include "engine/ar/ARTrackedPoseDriver.h"
#include "engine/ar/ARWorld.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/Transform.h"
#include "engine/location/GreatCircle.h"
#include "engine/location/LocationService.h"
#include "engine/modules/EngineModules.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace {

using engine::ARDevice;
using engine::ARPlaneManager;
using engine::ARWorld;
using engine::GameObject;
using engine::Vector3;
using Mode = ARPlaneManager::DetectionMode;

// The content path hangs on GRIMSHOLT_SOURCE_DIR. When the variable is unset the working directory
// stands in, so the tests then find their files only if run from the source root.
std::string ContentFolder() {
    const char* source = std::getenv("GRIMSHOLT_SOURCE_DIR");
    return std::string(source ? source : ".") + "/content";
}

// Loads the shipped world once per test but leaves the scene to BuildScene, so a test can first
// move the device or choose a mode. A world that fails to load leaves the pointer null, which the
// first test below asserts before reading it.
class ARDeviceTest : public testing_support::EngineTest {
protected:
    ARDeviceTest() {
        // The library was built over the type registry before this body ran, so the types have to
        // be registered here, ahead of the first asset that names one.
        engine::RegisterEngineTypes(types);
        library.Open(ContentFolder());
        world = library.LoadAsset<ARWorld>("ar/ar_world");
    }

    /// The AR scene's objects: "AR Session", "XR Origin" (plane manager) with "Camera Offset/AR Camera"
    /// (tracked-pose driver).
    void BuildScene(Mode mode) {
        // The session object is held inactive until its world is assigned. Activating it is what
        // puts the device at the world's start pose, so the world has to be there first.
        GameObject* sessionObject = Inactive("AR Session");
        sessionObject->AddComponent<engine::ARSession>()->world = world;
        sessionObject->SetActive(true);
        origin = engine->CreateGameObject("XR Origin");
        planes = origin->AddComponent<ARPlaneManager>();
        planes->requestedDetectionMode = mode;
        // The listener is attached before any frame runs, so the report of the very first plane is
        // recorded too.
        planes->planesChanged.AddListener(
            [this](const ARPlaneManager::PlanesChanged& c) { changes.push_back(c); });
        GameObject* offset = engine->CreateGameObject("Camera Offset");
        // The camera hangs two levels below the origin with identity poses between them, so its
        // world position equals the device's pose as long as the origin stays at zero.
        offset->transform().SetParent(&origin->transform(), false);
        camera = engine->CreateGameObject("AR Camera");
        camera->transform().SetParent(&offset->transform(), false);
        camera->AddComponent<engine::ARTrackedPoseDriver>();
    }
    GameObject* Inactive(std::string name) {
        GameObject* go = engine->CreateGameObject(std::move(name));
        go->SetActive(false);
        return go;
    }
    ARDevice& Device() { return engine->Service<ARDevice>(); }
    /// Points the device from (0, 1.5, 0) at the floor point (x, z).
    void LookAt(Vector3 at, Vector3 from = {0, 1.5f, 0}) {
        const Vector3 d = at - from;
        // Yaw is measured from +z towards +x and pitch is negative downwards. For the floor point
        // (2, 0, 4) the offset is (2, -1.5, 4), which gives a yaw of about 26.6 and a pitch of
        // about -18.5 degrees.
        Device().SetPose(from, std::atan2(d.x, d.z) * 57.29578f,
                         std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z)) * 57.29578f);
    }

    engine::ContentLibrary library{types};
    ARWorld* world = nullptr;
    GameObject* origin = nullptr;
    GameObject* camera = nullptr;
    ARPlaneManager* planes = nullptr;
    // Collects reports across the whole test; a test that counts from some later moment has to
    // clear it there.
    std::vector<ARPlaneManager::PlanesChanged> changes;
};

TEST_F(ARDeviceTest, TheShippedWorldHasTheRoomThePondAndTheBurialGround) {
    ASSERT_TRUE(world) << (log.Lines().empty() ? "" : log.Lines().back());
    ASSERT_EQ(world->surfaces.size(), 3u);
    // The floor lists the pond as a hole. The meshing test relies on it: a ray at (3, 1) falls
    // through the floor chunk until the pond itself is seen.
    EXPECT_EQ(world->surfaces[0].holes, std::vector<std::string>{"Pond"});
    const ARWorld::Surface& pond = world->surfaces[world->FindSurface("Pond")];
    EXPECT_EQ(pond.kind, ARWorld::Surface::Kind::Water);
    EXPECT_EQ(pond.depth, 0.8f);
    const ARWorld::Anchor* anchor = world->FindAnchor("Anchor_BurialGround");
    ASSERT_TRUE(anchor);
    // LocationTest stands the simulated walker around this same longitude, so moving the anchor in
    // the world file means changing StandNorthOfThePlace as well.
    EXPECT_EQ(anchor->lng, 10.0025);
    EXPECT_EQ(anchor->pose.pos, Vector3(0, 0, 5));
    EXPECT_EQ(world->camera.start.pitch, -30);
    // The file's colour bytes are expected as exact fractions of 255, for example 0x9f is 159 /
    // 255, about 0.624.
    EXPECT_EQ(world->passthrough.sky, engine::Color(0x9f / 255.0f, 0xb4 / 255.0f, 0xc8 / 255.0f));
}

// One row of the table below. The fields text is pasted between the braces of an otherwise valid
// asset, so the fault named by the row is the one thing wrong with the file.
struct BadWorld {
    const char* what;
    const char* fields;  // inside "fields"
    const char* message; // after "<file>: "
};

// GoogleTest finds this overload by argument lookup and prints the row's description; without it a
// failure would show the raw bytes of three pointers.
void PrintTo(const BadWorld& bad, std::ostream* out) {
    *out << bad.what;
}

class BadWorldTest : public ARDeviceTest, public ::testing::WithParamInterface<BadWorld> {};

TEST_P(BadWorldTest, IsRefusedWithTheFileAndThePlaceInIt) {
    testing_support::TempFolder folder;
    std::filesystem::create_directories(folder.path() / "ar");
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before the library opens the folder.
    std::ofstream(folder.File("ar/bad.json"))
        << R"({"asset": "ARWorld", "fields": {)" << GetParam().fields << "}}";
    ASSERT_TRUE(library.Open(folder.path().string()));
    // Drops whatever opening the folder logged, so the count of one below belongs to the load
    // alone.
    log.Clear();
    EXPECT_FALSE(library.LoadAsset("ar/bad"));
    ASSERT_EQ(log.ErrorCount(), 1);
    // The whole text is compared, not a part of it: the file, a colon, then the path to the field
    // with its array indices.
    EXPECT_EQ(log.entries().back().text, library.FileOf("ar/bad") + ": " + GetParam().message);
}

// Each row breaks a different rule of the world file. The indices in a message point at the
// offending entry: with two surfaces called Floor it is surfaces[1] that is refused, while
// surfaces[0] is named as the earlier holder. The rectangle [2, 0, 1, 1] fails because its xmin of
// 2 is above its xmax of 1.
const BadWorld kBadWorlds[] = {
    {"surface named twice",
     R"("surfaces": [{"name": "Floor", "rect": [0, 0, 1, 1]}, {"name": "Floor", "rect": [0, 0, 1, 1]}])",
     R"(fields.surfaces[1].name: "Floor" is already the name of surfaces[0])"},
    {"hole that is no surface", R"("surfaces": [{"name": "Floor", "rect": [0, 0, 1, 1], "holes": ["Pond"]}])",
     R"(fields.surfaces[0].holes[0]: no other surface named "Pond")"},
    {"empty rectangle", R"("surfaces": [{"name": "Floor", "rect": [2, 0, 1, 1]}])",
     "fields.surfaces[0].rect: [xmin, zmin, xmax, zmax] needs xmin < xmax and zmin < zmax"},
    {"water without depth", R"("surfaces": [{"name": "Pond", "kind": "water", "rect": [0, 0, 1, 1]}])",
     "fields.surfaces[0].depth: water needs a depth above 0, not 0"},
    {"anchor with no view cone", R"("anchors": [{"name": "A", "viewConeDeg": 0}])",
     "fields.anchors[0].viewConeDeg: an angle above 0 and at most 180 degrees, not 0"},
    {"plane ray of no length", R"("plane": {"maxRayM": 0})",
     "fields.plane.maxRayM: a distance above 0 metres, not 0"},
    {"unknown surface kind", R"("surfaces": [{"name": "Wall", "kind": "vertical", "rect": [0, 0, 1, 1]}])",
     R"(fields.surfaces[0].kind: unknown value "vertical" of ARWorld.SurfaceKind (it has horizontal and water))"},
};
// The cases are numbered by their place in the table, so a row put in the middle shifts the test
// names of those after it.
INSTANTIATE_TEST_SUITE_P(Files, BadWorldTest, ::testing::ValuesIn(kBadWorlds));

// Reads the bundle list as plain JSON, without an engine. Whichever bundle carries the AR scene
// must also carry the world its session refers to.
TEST(ARWorldContent, TheWorldTravelsInTheBundleOfTheARScene) {
    std::ifstream file(ContentFolder() + "/bundles.json");
    const nlohmann::json list = nlohmann::json::parse(file);
    int found = 0;
    for (const nlohmann::json& bundle : list.at("bundles")) {
        const std::vector<std::string> entries = bundle.at("entries").get<std::vector<std::string>>();
        if (std::find(entries.begin(), entries.end(), "scenes/ARScene") == entries.end())
            continue;
        ++found;
        EXPECT_NE(std::find(entries.begin(), entries.end(), "ar/ar_world"), entries.end())
            << bundle.at("name").get<std::string>();
    }
    // Exactly one bundle may hold the scene. The count also keeps the test from passing on a list
    // where the scene is in no bundle and the loop checked nothing.
    EXPECT_EQ(found, 1);
}

/// An AR scene of content files: its session's world is the file "ar/world".
class ARSceneTest : public ARDeviceTest {
protected:
    // Writes the scene but not the world it names. A test has to call WriteWorld before loading
    // the scene, since that call both supplies the file and opens the library on this folder.
    ARSceneTest() {
        std::filesystem::create_directories(folder.path() / "ar");
        std::filesystem::create_directories(folder.path() / "scenes");
        std::ofstream(folder.File("scenes/ARFixture.json")) << R"({"objects": [
          {"name": "AR Session", "components": [{"type": "ARSession", "fields": {"world": {"asset": "ar/world"}}}]},
          {"name": "XR Origin",
           "components": [{"type": "ARPlaneManager", "fields": {"requestedDetectionMode": "Horizontal"}}]}]})";
        engine->SetSceneSource(&library);
    }
    void WriteWorld(const std::string& text) {
        std::ofstream(folder.File("ar/world.json")) << text;
        // Opening again after the write is what points the library at the temporary folder instead
        // of the shipped content. A failed assertion here leaves this helper only; the calling
        // test goes on.
        ASSERT_TRUE(library.Open(folder.path().string()));
    }
    // Copies the real world file as text, so the scene tests depend on its start pose, floor and
    // table. An unopened file yields an empty string.
    static std::string ShippedWorld() {
        std::ifstream in(ContentFolder() + "/ar/ar_world.json");
        return {std::istreambuf_iterator<char>(in), {}};
    }

    testing_support::TempFolder folder;
};

TEST_F(ARSceneTest, EveryLoadOfTheSceneStartsTheWorldOver) {
    WriteWorld(ShippedWorld());
    ASSERT_TRUE(engine->LoadSceneNow("scenes/ARFixture"));
    Frames(1);
    std::vector<engine::ARPlane*> first = engine::Engine::FindObjectsByType<engine::ARPlane>();
    // One frame at the start pose is enough: the camera looks down at bare floor and nothing else.
    ASSERT_EQ(first.size(), 1u);
    const int firstId = first[0]->trackableId();
    // From 1.5 m up, a pitch of -89 meets the 0.75 m high table top about 1 cm ahead of the
    // device, so this adds a second plane beside the floor's.
    Device().SetPose({-2.5f, 1.5f, 2}, 0, -89); // over the table
    Frames(1);
    ASSERT_EQ(engine::Engine::FindObjectsByType<engine::ARPlane>().size(), 2u);

    engine->LoadScene("scenes/ARFixture");
    Frames(1); // the load takes effect at the end of this frame
    // The start pose is back although the device was left over the table, so the reload has reset
    // the device as well as the scene's objects.
    EXPECT_EQ(Device().position(), Vector3(0, 1.5f, 0));
    EXPECT_EQ(Device().pitch(), -30);
    Frames(1);
    const std::vector<engine::ARPlane*> again = engine::Engine::FindObjectsByType<engine::ARPlane>();
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0]->surface(), "Floor");
    // Ids go on counting across loads, so a plane of the new scene can't be mistaken for one
    // remembered from the old scene.
    EXPECT_GT(again[0]->trackableId(), firstId);
}

TEST_F(ARSceneTest, ABadWorldFileRefusesTheSceneNamingTheFileAndTheField) {
    WriteWorld(R"({"asset": "ARWorld", "fields": {"meshing": {"chunkCell": -2}}})");
    log.Clear();
    EXPECT_FALSE(engine->LoadSceneNow("scenes/ARFixture"));
    ASSERT_GE(log.ErrorCount(), 1);
    // Only the last entry is searched, and for parts of its text, so the message may carry more
    // around the file and the field.
    const std::string error = log.entries().back().text;
    EXPECT_NE(error.find(library.FileOf("ar/world")), std::string::npos) << error;
    EXPECT_NE(error.find("fields.meshing.chunkCell: a cell above 0 metres, not -2"), std::string::npos)
        << error;
    // A refused scene must leave nothing half built behind, so not one session may be found.
    EXPECT_TRUE(engine::Engine::FindObjectsByType<engine::ARSession>(true).empty());
}

TEST_F(ARDeviceTest, TheSessionStartsTheDeviceAtTheWorldsStartPoseAndTheCameraFollowsIt) {
    // Moves the device off the start pose first; otherwise the checks after BuildScene could pass
    // without the session having done anything.
    Device().SetPose({4, 4, 4}, 10, 10);
    BuildScene(Mode::None);
    // No frame has run yet: the pose is set when the session object is activated. The camera, by
    // contrast, is checked after a frame.
    EXPECT_EQ(Device().position(), Vector3(0, 1.5f, 0));
    EXPECT_EQ(Device().pitch(), -30);
    EXPECT_EQ(origin->transform().Find("Camera Offset/AR Camera"), &camera->transform());
    Device().SetPose({1, 1.2f, -2}, 90, 0);
    Frames(1);
    EXPECT_EQ(camera->transform().position(), Vector3(1, 1.2f, -2));
    // A yaw of 90 turns the forward axis from +z to +x; the small distance allows for rounding in
    // the rotation.
    EXPECT_LT(Vector3::Distance(camera->transform().forward(), Vector3(1, 0, 0)), 1e-5f);
}

TEST_F(ARDeviceTest, AFloorPlaneIsAddedThenGrowsInReportedStepsAsTheCameraSweeps) {
    BuildScene(Mode::Horizontal);
    Frames(1);
    ASSERT_EQ(changes.size(), 1u);
    ASSERT_EQ(changes[0].added.size(), 1u);
    engine::ARPlane* plane = changes[0].added[0];
    EXPECT_EQ(plane->gameObject().name(), "ARPlane_Floor");
    EXPECT_EQ(plane->transform().parent(), origin->transform().Find("Trackables"));
    // A single ray hit has no size of its own, so the plane is the hit plus a margin of 0.25 m on
    // each side, 0.5 m across.
    EXPECT_NEAR(plane->size().x, 0.5f, 1e-5f);
    EXPECT_NEAR(plane->size().y, 0.5f, 1e-5f);
    EXPECT_NEAR(plane->center().z, 1.5f * std::sqrt(3.0f), 1e-4f); // 1.5 m up, 30 degrees down

    // The rectangle is xmin, zmin, xmax, zmax. This copy is the last reported one and moves on
    // only when a new report arrives.
    engine::Vector4 last = plane->rect();
    // Four pitches times 51 yaws make 204 frames. The centre ray meets the floor between about 3.2
    // m away at -25 degrees and 1.8 m at -40.
    for (float pitch = -25; pitch >= -40; pitch -= 5)
        for (float yaw = -25; yaw <= 25; yaw += 1) {
            Device().SetPose({0, 1.5f, 0}, yaw, pitch);
            const size_t before = changes.size();
            Frames(1);
            // A frame without a report is allowed, as the plane may have grown too little or not
            // at all.
            if (changes.size() == before)
                continue;
            ASSERT_EQ(changes.size(), before + 1);
            EXPECT_TRUE(changes.back().added.empty());
            ASSERT_EQ(changes.back().updated, std::vector<engine::ARPlane*>{plane});
            const engine::Vector4 now = plane->rect();
            // The four differences are the outward growth of each side since the last report. At
            // least one has to reach 0.05 m; the bound is a little lower to absorb float rounding.
            EXPECT_GE(std::max({last.x - now.x, last.y - now.y, now.z - last.z, now.w - last.w}), 0.0499f);
            last = now;
        }
    EXPECT_GT(changes.size(), 10u);
    // Extents are half the size, so 0.75 stands for a plane 1.5 m wide.
    EXPECT_GE(plane->extents().x, 0.75f);
    EXPECT_GE(plane->extents().y, 0.75f);
    const auto* box = plane->gameObject().GetComponent<engine::BoxCollider>();
    // The collider follows the grown plane as a slab 1 cm thick. The plane's size is
    // two-dimensional, so its y becomes the box's z.
    EXPECT_EQ(box->size, Vector3(plane->size().x, 0.01f, plane->size().y));
    EXPECT_EQ(planes->trackables(), std::vector<engine::ARPlane*>{plane});
}

TEST_F(ARDeviceTest, TheScanSweepGrowsTheFloorPlanePastTheExperienceGateInAReportedStep) {
    BuildScene(Mode::Horizontal);
    // What a gate of 1.5 x 1.5 reads: the extents of the planes listed, when they are listed.
    int passed = 0;
    // Measures inside the event on purpose. Growth that no report announced would not count, just
    // as a listener waiting for a large enough plane would never learn of it.
    planes->planesChanged.AddListener([&](const ARPlaneManager::PlanesChanged& c) {
        for (const auto* list : {&c.added, &c.updated})
            for (engine::ARPlane* p : *list)
                passed += p->extents().x >= 0.75f && p->extents().y >= 0.75f;
    });
    // Yaw runs from -25 to 25 while pitch falls from -22 to -42, a diagonal over the floor. The
    // first hit lies near (-1.57, 3.37) and the last near (0.70, 1.51), which gives the spans used
    // below.
    for (int k = 0; k <= 30; ++k) {
        Device().SetPose({0, 1.5f, 0}, -25 + 50.0f * k / 30, -22 - 20.0f * k / 30);
        Frames(1);
    }
    const std::vector<engine::ARPlane*> found = planes->trackables();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->surface(), "Floor");
    // The hits span about 2.3 x 1.9 m; each side a margin more.
    EXPECT_NEAR(found[0]->size().x, 2.27f + 0.5f, 0.1f);
    EXPECT_NEAR(found[0]->size().y, 1.85f + 0.5f, 0.1f);
    EXPECT_GE(passed, 1);

    // Its picture is drawn only: a translucent fill with an edge, and no collider but the plane's own.
    const engine::Transform* visual = found[0]->transform().Find("Visual");
    // The visual is a child of the plane, so it is looked up by name and asserted before its
    // components are read.
    ASSERT_TRUE(visual);
    const auto* fill = visual->gameObject().GetComponent<engine::MeshRenderer>();
    ASSERT_TRUE(fill && fill->sharedMaterial());
    EXPECT_LT(fill->sharedMaterial()->color().a, 1);
    EXPECT_FALSE(visual->gameObject().GetComponent<engine::Collider>());
}

TEST_F(ARDeviceTest, TheTableTopPlaneNeverOutgrowsTheTable) {
    BuildScene(Mode::Horizontal);
    // The grid covers about 2.2 by 1.8 m, more than the 1.2 by 0.8 m table, looking almost
    // straight down. Hits close to an edge plus their margin would reach beyond the table if the
    // plane were not cut to its surface.
    for (float x = -3.6f; x <= -1.4f; x += 0.1f)
        for (float z = 1.1f; z <= 2.9f; z += 0.1f) {
            Device().SetPose({x, 1.5f, z}, 0, -89);
            Frames(1);
        }
    const std::vector<engine::ARPlane*> found = planes->trackables();
    // The sweep can find the floor as well, so the table's plane is picked by its surface name and
    // not by its place in the list.
    const auto table =
        std::find_if(found.begin(), found.end(), [](auto* p) { return p->surface() == "TableTop"; });
    ASSERT_NE(table, found.end());
    EXPECT_NEAR((*table)->size().x, 1.2f, 1e-4f);
    EXPECT_NEAR((*table)->size().y, 0.8f, 1e-4f);
    EXPECT_NEAR((*table)->center().y, 0.75f, 1e-6f);
}

TEST_F(ARDeviceTest, DetectionFollowsTheRequestedModeChangedAtRunTime) {
    const struct {
        // Vertical finds nothing because a world surface is either horizontal or water. Horizontal
        // has to stay the last case, since the rest of the test goes on with the plane it leaves.
        Mode mode;
        size_t planes;
    } cases[] = {{Mode::None, 0}, {Mode::Vertical, 0}, {Mode::Horizontal, 1}};
    for (const auto& c : cases) {
        Restart();
        // The restart does not touch this fixture field, so reports of the previous mode have to
        // be dropped by hand. BuildScene then replaces the pointers to origin, camera and plane
        // manager.
        changes.clear();
        BuildScene(c.mode);
        Frames(3);
        EXPECT_EQ(planes->trackables().size(), c.planes) << static_cast<int>(c.mode);
    }
    // Switched on, then off again: the plane stays as it was, and nothing more is reported.
    planes->requestedDetectionMode = Mode::None;
    changes.clear();
    Frames(1);
    planes->requestedDetectionMode = Mode::Horizontal;
    // This point lies well outside the half-metre plane around the start hit, so the floor has to
    // grow and report once.
    LookAt({2, 0, 4});
    Frames(1);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].updated.size(), 1u);
    planes->requestedDetectionMode = Mode::None;
    // Keeps a copy taken after the mode went off. The next look is again outside the rectangle, so
    // any detection still running would change it.
    const engine::Vector4 kept = planes->trackables()[0]->rect();
    LookAt({-2, 0, 1});
    Frames(2);
    EXPECT_EQ(changes.size(), 1u);
    EXPECT_EQ(planes->trackables()[0]->rect(), kept);

    planes->SetTrackablesActive(false);
    EXPECT_FALSE(planes->trackables()[0]->gameObject().activeSelf());
    planes->SetTrackablesActive(true);
    // Checks the whole chain of parents too, so a plane that is switched on under an inactive
    // parent would fail.
    EXPECT_TRUE(planes->trackables()[0]->gameObject().activeInHierarchy());
}

// Adds location and an anchor to the AR scene. Tests steer two separate things: where the walker
// is on the globe, and where the device stands and looks in the room.
class LocationTest : public ARDeviceTest {
protected:
    LocationTest() {
        BuildScene(Mode::None);
        location().Start();
        GameObject* holder = engine->CreateGameObject("AR Location");
        manager = holder->AddComponent<engine::ARLocationManager>();
        manager->trackingStateChanged.AddListener(
            [this](const engine::ARLocationManager::TrackingStateChanged& e) {
                events.push_back(e.tracking);
                EXPECT_EQ(e.anchor, anchor);
            });
        GameObject* anchorObject = engine->CreateGameObject("Anchor_BurialGround");
        anchorObject->transform().SetParent(&holder->transform(), false);
        // Parked far below the floor, so a test can tell from its position whether tracking has
        // placed it.
        anchorObject->transform().SetPosition({0, -100, 0});
        anchor = anchorObject->AddComponent<engine::ARLocationAnchor>();
    }
    engine::LocationService& location() { return engine->Service<engine::LocationService>(); }
    /// The simulated position `north` metres north of the burial ground.
    void StandNorthOfThePlace(double north) {
        double lat = 50.0, lng = 10.0025;
        // The offset rewrites both coordinates in place; they start at the place itself, so 0
        // metres means standing on it.
        engine::GreatCircle::Offset(lat, lng, north, 0);
        location().simulated()->SetPosition(lat, lng);
    }

    engine::ARLocationManager* manager = nullptr;
    engine::ARLocationAnchor* anchor = nullptr;
    std::vector<bool> events;
};

TEST_F(LocationTest, APlaceIsTrackedWhereTheDeviceStandsAndLooksAndLostFarAway) {
    Frames(3); // at the trail's start, far from the place
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(anchor->transform().position(), Vector3(0, -100, 0));

    StandNorthOfThePlace(0);
    // At the right spot on the globe, but the anchor at (0, 0, 5) is behind the device and so
    // outside its view cone.
    Device().SetPose({0, 1.5f, 0}, 180, -30); // looking away
    Frames(3);
    EXPECT_TRUE(events.empty());
    Device().SetPose({0, 1.5f, -15}, 0, -30); // looking at it, 20 m away
    Frames(2);
    EXPECT_TRUE(events.empty());
    Device().SetPose({0, 1.5f, 0}, 30, -30); // 5 m ahead, 30 degrees off
    Frames(3);
    EXPECT_EQ(events, std::vector<bool>{true});
    // Being tracked moves the anchor from its parked spot to the pose the world file gives it.
    EXPECT_EQ(anchor->transform().position(), Vector3(0, 0, 5));
    EXPECT_NEAR(anchor->transform().eulerAngles().y, 90, 1e-3f);
    EXPECT_TRUE(manager->IsTracking(*anchor));

    StandNorthOfThePlace(45); // beyond the radius, not by the margin
    Frames(2);
    EXPECT_EQ(events.size(), 1u);
    // Tracking held at 45 m and ends at 55, so the distance for losing a place is wider than the
    // one for finding it. Without that gap a walker at the border would flicker between the two.
    StandNorthOfThePlace(55);
    Frames(2);
    EXPECT_EQ(events, (std::vector<bool>{true, false}));
    StandNorthOfThePlace(30);
    // The device has not turned since it found the place, so coming back within range is enough
    // for one frame to find it again.
    Frames(1);
    EXPECT_EQ(events, (std::vector<bool>{true, false, true}));
}

TEST_F(LocationTest, LosingTrackingOnDemandIsFollowedByFindingThePlaceAgainWhenSeen) {
    StandNorthOfThePlace(0);
    Frames(2);
    ASSERT_EQ(events, std::vector<bool>{true});
    // Turns away first; otherwise the next frame would see the place again and add a third event.
    Device().SetPose({0, 1.5f, 0}, 120, 0);
    EXPECT_TRUE(manager->LoseTracking("Anchor_BurialGround"));
    // The return value says whether something was lost: true for the tracked anchor, false once it
    // is already lost, and false for a name that no anchor has.
    EXPECT_FALSE(manager->LoseTracking("Anchor_BurialGround"));
    EXPECT_FALSE(manager->LoseTracking("Anchor_Elsewhere"));
    Frames(3);
    EXPECT_EQ(events, (std::vector<bool>{true, false}));
    Device().SetPose({0, 1.5f, 0}, 0, 0);
    Frames(1);
    EXPECT_EQ(events, (std::vector<bool>{true, false, true}));
    // Disabled and enabled again: the place is reported afresh.
    manager->SetEnabled(false);
    Frames(1);
    manager->SetEnabled(true);
    Frames(1);
    // Two finds stand in a row because disabling reports no loss. A listener can't assume that
    // found and lost strictly alternate.
    EXPECT_EQ(events, (std::vector<bool>{true, false, true, true}));
}

TEST_F(ARDeviceTest, MeshChunksAreHitByPhysicsRaysAndThePondHasItsDepth) {
    BuildScene(Mode::None);
    GameObject* meshing = Inactive("AR Meshing");
    auto* mesher = meshing->AddComponent<engine::ARMeshManager>();
    // The origin is given by hand here; the next test leaves it unset.
    mesher->origin = origin;
    Frames(2);
    EXPECT_TRUE(origin->transform().Find("Trackables") == nullptr); // inactive: nothing meshed
    meshing->SetActive(true);
    Frames(2); // the start pose sees the floor 2.6 m ahead: cell (0, 1)
    ASSERT_EQ(mesher->meshes().size(), 1u);
    // Chunks are named by their cell's x and z index. The hit at about (0, 2.6) is in cell 0 along
    // x and cell 1 along z.
    EXPECT_EQ(mesher->meshes()[0]->gameObject().name(), "Chunk_0_1");
    EXPECT_EQ(mesher->meshes()[0]->transform().parent(), origin->transform().Find("Trackables"));
    EXPECT_EQ(mesher->meshes()[0]->bounds().extents.y, 0);

    // Casts from 5 m up over 10 m, far enough to pass the pond's bottom. The result joins the
    // collider's name and the hit height with six decimals, so one comparison checks both.
    const auto down = [](float x, float z) {
        engine::RaycastHit hit;
        const bool any = engine::Physics::Raycast({{x, 5, z}, {0, -1, 0}}, hit, 10);
        return any ? hit.collider->gameObject().name() + "@" + std::to_string(hit.point.y)
                   : std::string("none");
    };
    EXPECT_EQ(down(1, 3), "Chunk_0_1@0.000000");
    // Cell (-1, 1) has not been looked at, and only seen cells get a chunk, so the ray finds
    // nothing there.
    EXPECT_EQ(down(-1, 3), "none");

    LookAt({2.2f, 0, 1}); // the floor cell (1, 0), which the pond cuts
    Frames(1);
    EXPECT_EQ(down(2.2f, 1), "Chunk_1_0@0.000000");
    // The pond begins at x = 2.5, so this ray goes through the gap cut in the floor. The same ray
    // hits the pond further down, once its chunk exists.
    EXPECT_EQ(down(3, 1), "none");

    LookAt({5, 0, 3});
    Frames(1);
    ASSERT_EQ(mesher->meshes().back()->gameObject().name(), "Chunk_Pond");
    const engine::Bounds box = mesher->meshes().back()->bounds();
    // Extents are half sizes: the pond is 5 by 7 m and 0.8 m deep. Its centre is at -0.4 because
    // it reaches from the surface at 0 down to -0.8.
    EXPECT_LT(Vector3::Distance(box.extents, {2.5f, 0.4f, 3.5f}), 1e-5f);
    EXPECT_LT(Vector3::Distance(box.center, {5, -0.4f, 3}), 1e-5f);
    EXPECT_EQ(down(3, 1), "Chunk_Pond@0.000000");
    // The pond comes as one chunk, not cell by cell, so the total is two floor cells and the pond.
    EXPECT_EQ(mesher->meshes().size(), 3u);
}

TEST_F(ARDeviceTest, ThePondChunkGoesUnderTheSessionOriginAndIsDrawnAsAWireframe) {
    BuildScene(Mode::None);
    // Neither an origin nor an inactive start this time: the chunk must still end up under the XR
    // Origin's Trackables.
    auto* mesher = engine->CreateGameObject("AR Meshing")->AddComponent<engine::ARMeshManager>();
    Device().SetPose({0, 1.5f, 0}, 60, -20); // the centre ray meets the pond at about (3.6, 0, 2.1)
    Frames(1);
    ASSERT_EQ(mesher->meshes().size(), 1u);
    engine::MeshCollider* pond = mesher->meshes()[0];
    EXPECT_EQ(pond->gameObject().name(), "Chunk_Pond");
    EXPECT_EQ(pond->transform().parent(), origin->transform().Find("Trackables"));
    // The water gate of (1.5, 1.5): a quarter of each along x and up.
    EXPECT_GE(pond->bounds().extents.x, 0.375f);
    // A quarter of 1.5 is 0.375 and the pond's half depth is 0.4, so a pond shallower than 0.75 m
    // would no longer pass.
    EXPECT_GE(pond->bounds().extents.y, 0.375f);
    const auto* renderer = pond->gameObject().GetComponent<engine::MeshRenderer>();
    ASSERT_TRUE(renderer && renderer->sharedMaterial());
    EXPECT_TRUE(renderer->sharedMaterial()->IsKeywordEnabled(engine::ARMeshManager::kWireframeKeyword));
    EXPECT_LT(renderer->sharedMaterial()->color().a, 1);
}

TEST_F(ARDeviceTest, HandsTurnAndWalkTheDeviceAlongItsHeadingAndResetPutsItBack) {
    BuildScene(Mode::None);
    const struct {
        float yaw, forward, right;
        Vector3 to;
    } walks[] = {{0, 1, 0, {0, 1.5f, 1}},
                 {90, 1, 0, {1, 1.5f, 0}},
                 {90, 0, 1, {0, 1.5f, -1}},
                 {180, 0.5f, -2, {2, 1.5f, -0.5f}}};
    for (const auto& w : walks) {
        Device().SetPose({0, 1.5f, 0}, w.yaw, -10);
        Device().Walk(w.forward, w.right);
        EXPECT_LT(Vector3::Distance(Device().position(), w.to), 1e-5f) << w.yaw << " " << w.right;
        EXPECT_EQ(Device().pitch(), -10);
    }
    Device().SetPose({1, 1.5f, 1}, 170, 80);
    // Starts a script's track so that the turn has something to end.
    Device().Track(camera);
    Device().Turn(20, 20);
    // Yaw wraps and pitch is clamped: 170 + 20 = 190 becomes -170, while 80 + 20 = 100 stops at
    // 89.
    EXPECT_NEAR(Device().yaw(), -170, 1e-4f);
    EXPECT_EQ(Device().pitch(), 89);
    EXPECT_FALSE(Device().tracking()) << "a hand's turn ends a script's track";
    Device().ResetPose();
    EXPECT_EQ(Device().position(), Vector3(0, 1.5f, 0));
    EXPECT_EQ(Device().yaw(), 0);
    EXPECT_EQ(Device().pitch(), -30);
}

} // namespace
