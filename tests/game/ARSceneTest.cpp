// The AR scene as shipped (content/scenes/ARScene.json) over the simulated AR device: the distance gate, the
// scan prompt and its time-out, the scan gates of planes and water, tap placement, the location and
// no-tracking modes, collectables, and leaving the scene while something is on its way. The contents it
// loads are small templates of tests/game/ARFixtures, served as a content bundle of their own under
// the catalogue's keys.

#include "engine/ar/ARCameraBackground.h"
#include "engine/ar/ARCameraManager.h"
#include "engine/ar/ARDevice.h"
#include "engine/ar/ARLocationManager.h"
#include "engine/ar/ARPlaneManager.h"
#include "engine/ar/ARTrackedPoseDriver.h"
#include "engine/content/ContentBundles.h"
#include "engine/core/Transform.h"
#include "engine/device/AppInfo.h"
#include "engine/device/SimulatedNetwork.h"
#include "engine/input/Input.h"
#include "engine/location/LocationService.h"
#include "engine/location/SimulatedLocationSource.h"
#include "engine/physics/MeshCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiText.h"
#include "game/Scripts/ARRig.h"
#include "game/Scripts/ARSession/ARPreview.h"
#include "game/Scripts/ARSession/PlaneSizeEvent.h"
#include "game/Scripts/Managers/GlobalSettings.h"
#include "game/Scripts/Managers/MapManager.h"
#include "game/Scripts/Managers/OnSceneLoadedState.h"
#include "tests/game/GameTest.h"
#include "tools/content_packer/ContentPacker.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <thread>

using namespace engine;
using Tovik::GlobalSettings;
using Tovik::DataAssets::ARExperience;
using Tovik::DataAssets::ARExperienceList;
using Tovik::Managers::OnSceneLoadedState;
using Tovik::Maps::MapManager;

namespace {

std::string Source() {
    const char* dir = std::getenv("GRIMSHOLT_SOURCE_DIR");
    return dir ? dir : ".";
}

const std::string kPlaneTimeout =
    "Scan the area to begin an AR experence\n\nYou might need to be closer to a "
    "loaction on the map if your scaning is not finding a recognised area.";

class ARSceneFlow : public testing_support::GameTest {
protected:
    void SetUp() override {
        SimulatedNetwork::SetEnabled(true);
        UseShippedContent(library);
        std::string error;
        ASSERT_TRUE(
            tools::ContentPacker::Pack(Source() + "/tests/game/ARFixtures", folder.File("bundles"), error))
            << error;
        ContentBundles::Options options;
        options.address = folder.File("bundles");
        options.cacheFolder = folder.File("cache");
        options.library = &library;
        engine->Service<ContentBundles>().Start(options);

        // What the start scene leaves for the AR scene: the scene state, the settings with the catalogue,
        // the map manager with its map object, and the device's position.
        GameObject* managers = engine->CreateGameObject("Managers");
        state = managers->AddComponent<OnSceneLoadedState>();
        settings = managers->AddComponent<GlobalSettings>();
        catalogue = library.LoadAsset<ARExperienceList>("data/ARExperienceList");
        ASSERT_TRUE(catalogue);
        settings->aRExperienceList = catalogue;
        MapManager* map = managers->AddComponent<MapManager>();
        GameObject* mapRoot = engine->CreateGameObject("MapRoot");
        Engine::DontDestroyOnLoad(mapRoot);
        mapRoot->SetActive(false);
        map->loadedMap = mapRoot;
        engine->Service<LocationService>().Start();
    }
    void TearDown() override {
        if (HasFailure())
            for (const std::string& line : log.Lines())
                std::cerr << "  log: " << line << "\n";
        GameTest::TearDown();
    }
    ~ARSceneFlow() override {
        OnSceneLoadedState::instance = nullptr;
        GlobalSettings::instance = nullptr;
        MapManager::instance = nullptr;
    }

    ARExperience* Shipped(const std::string& name) {
        for (const auto& e : catalogue->Experiences())
            if (e && e->experienceName == name)
                return e.Get();
        ADD_FAILURE() << "no experience " << name;
        return nullptr;
    }
    /// The player's last map position (as the map stores it) and the device's position there.
    void StandAt(double latitude, double longitude) {
        SettingsStore::SetFloat("lastLocLat", static_cast<float>(latitude));
        SettingsStore::SetFloat("lastLocLng", static_cast<float>(longitude));
        engine->Service<LocationService>().simulated()->SetPosition(latitude, longitude);
    }
    void StandAt(const ARExperience& e) { StandAt(e.latitude, e.longitude); }

    ARRig& OpenAR() {
        EXPECT_TRUE(engine->LoadSceneNow("scenes/ARScene"));
        rig = Engine::FindFirstObjectByType<ARRig>();
        EXPECT_TRUE(rig);
        return *rig;
    }
    ARDevice& Device() { return engine->Service<ARDevice>(); }
    /// Leaves the AR scene for an empty one, as a return to the map would (without its start scene).
    void Leave() {
        const Scene ar = engine->ActiveScene();
        engine->SetActiveScene(engine->CreateScene("Elsewhere"));
        engine->UnloadScene(ar);
        Frames(1);
    }

    bool Shown(const std::string& path) {
        GameObject* go = Engine::Find(path);
        return go && go->activeInHierarchy();
    }
    GameObject* Placed() { return Engine::Find("Loaded AR Content"); }
    std::string Prompt() {
        return Engine::Find("AR Canvas/Popups/ScanningPopup/PromptText")->GetComponent<UiText>()->text;
    }
    int Lines(const std::string& text) const { return log.Count(text); }
    bool HasLineStarting(const std::string& start) const {
        for (const std::string& line : log.Lines())
            if (line.rfind(start, 0) == 0)
                return true;
        return false;
    }

    /// Sweeps the floor in front of the start pose, 31 frames, until a plane passes the experience's gate.
    void SweepFloor() {
        for (int k = 0; k <= 30; ++k) {
            Device().SetPose({0, 1.5f, 0}, -25 + 50.0f * k / 30, -22 - 20.0f * k / 30);
            Frames(1);
        }
    }
    /// A touch down for one frame and up the next, as a tap.
    void Tap() {
        Input::Feed().TouchDown(0, {540, 960});
        Frames(1);
        Input::Feed().TouchUp(0, {540, 960});
        Frames(1);
    }
    Vector2 LargestPlane() {
        Vector2 largest;
        for (ARPlane* plane : Engine::FindFirstObjectByType<ARPlaneManager>()->trackables())
            largest = {std::max(largest.x, plane->size().x), std::max(largest.y, plane->size().y)};
        return largest;
    }

    ContentLibrary library{types};
    OnSceneLoadedState* state = nullptr;
    GlobalSettings* settings = nullptr;
    ARExperienceList* catalogue = nullptr;
    Ref<ARRig> rig;
};

// ---- The distance gate of plane placement ----------------------------------------------------------

TEST_F(ARSceneFlow, PlanePlacementNeedsTheLastMapPositionStrictlyWithinTheScanDistance) {
    // Positions as the map stores them (floats); the experiences are placed at an exact distance north.
    const float lat = 50.01f, lng = 10.01f;
    auto north = [&](double metres) { return lat + metres / 6376500.0 * 180.0 / M_PI; };
    struct Case {
        const char* what;
        double metres;
        bool scans;
        const char* logged; // a line that starts so
    } cases[] = {
        {"just inside", 54.9, true, "Nearest AR Loaction:54.9"},
        {"exactly the scan distance", 55.0, false, "Nearest AR Loaction:55"},
        {"60 m away", 60.0, false, "Nearest AR Loaction:60"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ARExperience* e = Experience(4, north(c.metres), lng, "Doors");
        e->_arAsset.key = "experiences/UnmarkedDoors";
        settings->aRExperienceList = List({e});
        StandAt(lat, lng);
        log.Clear();
        OpenAR();
        Frames(1);
        EXPECT_TRUE(HasLineStarting(c.logged));
        if (c.metres == 55.0) { // exactly, not a hair above
            const std::vector<std::string> lines = log.Lines();
            EXPECT_EQ(std::count(lines.begin(), lines.end(), "Nearest AR Loaction:55"), 1);
        }
        EXPECT_EQ(Shown("AR Canvas/NotInRange"), !c.scans);
        EXPECT_EQ(Shown("AR Canvas/Popups/ScanningPopup"), c.scans);
        EXPECT_EQ(Engine::FindFirstObjectByType<ARPlaneManager>()->requestedDetectionMode,
                  c.scans ? ARPlaneManager::DetectionMode::Horizontal : ARPlaneManager::DetectionMode::None);
    }
}

TEST_F(ARSceneFlow, WithoutALastMapPositionALockedBossOrAForcedExperienceOnADevicePlanePlacementIsRefused) {
    ARExperience* doors = Shipped("Unmarked Doors");
    ARExperience* boss = Shipped("Boss");
    struct Case {
        const char* what;
        std::function<void()> setUp;
        bool scans;
        std::vector<std::string> logged;
    } cases[] = {
        {"no last map position: the nearest from (0, 0), far away",
         [&] {
             engine->Service<LocationService>().simulated()->SetPosition(doors->latitude, doors->longitude);
         },
         false,
         {"Last Player location:: 0/0"}},
        {"on the spot of the locked boss",
         [&] { StandAt(*boss); },
         false,
         {"Nearest location is: Boss", "Nearest AR Loaction:0", "Boss unlocked: False"}},
        {"the boss unlocked",
         [&] {
             StandAt(*boss);
             for (int id = 0; id < 10; ++id)
                 SettingsStore::SetString("experience:" + std::to_string(id), "True");
         },
         true,
         {"Boss unlocked: True"}},
        {"forced on a device",
         [&] { state->forceLoadARExperience = doors; },
         false,
         {"Nearest location is: Unmarked Doors", "Nearest AR Loaction:3.4028"}},
        {"forced in the editor",
         [&] {
             state->forceLoadARExperience = doors;
             AppInfo::SetEditorMode(true);
         },
         true,
         {"Nearest AR Loaction:10"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SettingsStore::DeleteAll();
        state->forceLoadARExperience = nullptr;
        AppInfo::SetEditorMode(false);
        c.setUp();
        log.Clear();
        OpenAR();
        Frames(1);
        for (const std::string& line : c.logged)
            EXPECT_TRUE(log.Contains(line)) << line;
        EXPECT_EQ(Shown("AR Canvas/NotInRange"), !c.scans);
        EXPECT_EQ(Shown("AR Canvas/Popups/ScanningPopup"), c.scans);
        EXPECT_EQ(log.ErrorCount(), 0);
    }
    // The refusal leaves the way back.
    Engine::Find("AR Canvas/BackButton")->GetComponent<Button>()->onClick.Invoke();
    EXPECT_EQ(state->onSceneLoadState, OnSceneLoadedState::GameStates::Map);
}

// ---- Scanning --------------------------------------------------------------------------------------

TEST_F(ARSceneFlow, TheScanPromptBecomesTheTimeOutTextAfter25SecondsOfRealTimeAndScanningGoesOn) {
    StandAt(*Shipped("Unmarked Doors"));
    OpenAR();
    Device().SetPose({0, 1.5f, 0}, 0, 20); // at the sky
    EXPECT_EQ(Prompt(), "Scan the area to begin an AR experence");
    Frames(static_cast<int>(24.9f * 60));
    EXPECT_EQ(Prompt(), "Scan the area to begin an AR experence");
    Frames(12);
    EXPECT_EQ(Prompt(), kPlaneTimeout);
    EXPECT_TRUE(Shown("AR Canvas/Popups/ScanningPopup"));
    EXPECT_TRUE(Engine::FindFirstObjectByType<PlaneSizeEvent>()->enabled());
    SweepFloor();
    EXPECT_TRUE(Shown("AR Canvas/PlacementInstructions"));
}

TEST_F(ARSceneFlow, TheTableTopPassesTheCollectableGateButNotTheExperienceGate) {
    ARExperience* doors = Shipped("Unmarked Doors");
    auto aimAtTable = [&] {
        for (int k = 0; k < 40; ++k) {
            Device().SetPose({0, 1.5f, 0}, -51 + 4 * std::sin(k * 0.7f), -13 + 1.5f * std::cos(k * 1.3f));
            Frames(1);
        }
    };
    StandAt(*doors);
    OpenAR();
    aimAtTable();
    const Vector2 table = LargestPlane();
    EXPECT_GT(table.x, 0.7f);
    EXPECT_LE(table.x, 1.2f + 1e-4f);
    EXPECT_LE(table.y, 0.8f + 1e-4f);
    EXPECT_FALSE(Shown("AR Canvas/PlacementInstructions"));

    // The same aim in Collectable mode: no distance gate, a 0.7 x 0.7 scan, a 0.5 x 0.5 footprint.
    ARExperience* reward = Experience(4, 0, 0, "Reward");
    reward->_arCollectableReward.key = "fixtures/Reward";
    Leave();
    state->onARLoadType = ARRig::ARType::Collectable;
    state->experienceCollectable = reward;
    OpenAR();
    EXPECT_TRUE(log.Contains("Loading collectable from experience: Reward"));
    EXPECT_EQ(Prompt(), "Scan the area to begin an AR experence");
    aimAtTable();
    EXPECT_TRUE(Shown("AR Canvas/PlacementInstructions"));
    const ARPreview& preview = *Engine::FindFirstObjectByType<ARPreview>();
    EXPECT_EQ(preview.spriteRenderers[0]->size, Vector2(0.5f, 0.5f));
    EXPECT_EQ(preview.text->sizeDelta, Vector2(5, 5));
    Tap();
    EXPECT_TRUE(log.Contains("Tapped!"));
    EXPECT_TRUE(log.Contains("Loading as collectable."));
    EXPECT_TRUE(log.Contains("Loading asset:fixtures/Reward"));
    ASSERT_TRUE(RunUntil([&] { return Placed(); }));
    EXPECT_TRUE(Engine::Find("Loaded AR Content/RewardFixture/World"));
    EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(ARSceneFlow, TheRewardIsTheBossExtraRewardOnlyWhenAskedForAndTheExperienceIsTheBoss) {
    ARExperience* boss = Shipped("Boss");
    ARExperience* doors = Shipped("Unmarked Doors");
    struct Case {
        ARExperience* experience;
        bool extra;
        const engine::AssetReference& expected;
    } cases[] = {
        {boss, true, boss->arExtraCollectableRewardAsset()},
        {boss, false, boss->arCollectableRewardAsset()},
        {doors, true, doors->arCollectableRewardAsset()},
    };
    for (const Case& c : cases) {
        if (rig)
            Leave();
        log.Clear();
        state->onARLoadType = ARRig::ARType::Collectable;
        state->experienceCollectable = c.experience;
        state->loadBossExtraCollectable = c.extra;
        OpenAR().LoadARContent(c.experience);
        EXPECT_TRUE(HasLineStarting("Loading asset:" + c.expected.key)) << c.expected.key;
        EXPECT_EQ(Lines("Loading asset:"), 1);
    }
}

// ---- Placement -------------------------------------------------------------------------------------

TEST_F(ARSceneFlow, APlaneExperienceIsPlacedAtThePreviewTurnedBy270DegreesWithItsFirstChildAt90) {
    StandAt(*Shipped("Unmarked Doors"));
    OpenAR();
    SweepFloor();
    ASSERT_TRUE(Shown("AR Canvas/PlacementInstructions"));
    ASSERT_TRUE(Shown("AR Preview"));
    EXPECT_FALSE(Shown("AR Canvas/Popups/ScanningPopup"));
    Device().SetPose({0, 1.5f, 0}, 0, -30);
    Frames(2);
    const Transform& preview = Engine::FindFirstObjectByType<ARPreview>(true)->transform();
    EXPECT_NEAR(preview.position().z, 1.5f * std::sqrt(3.0f), 1e-3f); // where the centre ray meets the floor
    EXPECT_NEAR(preview.position().y, 0, 1e-3f);
    EXPECT_NEAR(preview.eulerAngles().y, 180, 1e-2f); // facing the camera
    const Quaternion previewRotation = preview.rotation();
    const Vector3 previewPosition = preview.position();
    Tap();
    EXPECT_TRUE(log.Contains("Tapped!"));
    EXPECT_TRUE(log.Contains("Loading Experience"));
    EXPECT_TRUE(log.Contains("Loading as Experience."));
    EXPECT_FALSE(Shown("AR Preview"));
    EXPECT_FALSE(Shown("AR Canvas/PlacementInstructions"));
    EXPECT_TRUE(Shown("AR Canvas/Popups/LoadingPopup"));
    for (ARPlane* plane : Engine::FindFirstObjectByType<ARPlaneManager>()->trackables())
        EXPECT_FALSE(plane->gameObject().activeSelf());

    ASSERT_TRUE(RunUntil([&] { return Placed(); }));
    const Transform& root = Placed()->transform();
    EXPECT_LT(Vector3::Distance(root.position(), previewPosition), 1e-4f);
    EXPECT_LT(Quaternion::Angle(root.rotation(), previewRotation * Quaternion::Euler(0, 270, 0)), 1e-2f);
    const Transform* world = Engine::Find("Loaded AR Content/DoorsFixture/World")
                                 ? &Engine::Find("Loaded AR Content/DoorsFixture/World")->transform()
                                 : nullptr;
    ASSERT_TRUE(world);
    EXPECT_LT(Quaternion::Angle(world->localRotation(), Quaternion::Euler(0, 90, 0)), 1e-2f);
    EXPECT_NEAR(world->eulerAngles().y, 180, 1e-2f); // child 0 faces the player
    EXPECT_EQ(rig->loadedARAsset.Get(), Engine::Find("Loaded AR Content/DoorsFixture"));
    EXPECT_FALSE(Shown("AR Canvas/Popups/LoadingPopup"));
    EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(ARSceneFlow, ContentWithoutAChildIsPlacedAsItIsWithAWarning) {
    ARExperience* e = Experience(4, 50.0015, 10.0025, "Bare");
    e->_arAsset.key = "fixtures/NoChild";
    e->preferedARMode = ARRig::ARMode::None;
    settings->aRExperienceList = List({e});
    StandAt(*e);
    OpenAR();
    ASSERT_TRUE(RunUntil([&] { return Placed(); }));
    EXPECT_TRUE(log.Contains("The AR content \"NoChildFixture\" has no child to turn; it is placed as it is.",
                             LogLevel::Warning));
    EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(ARSceneFlow, TheWaterGatePassesOnThePondChunkOnlyAndTheTapHidesEveryChunk) {
    ARExperience* ship = Shipped("Ghost Ship");
    StandAt(*ship);
    OpenAR();
    EXPECT_EQ(Prompt(), "Aim the camera towards the water to scan the water surface.");
    EXPECT_FALSE(log.Contains("Nearest AR Loaction:"));
    EXPECT_TRUE(Shown("AR Meshing"));
    Device().SetPose({0, 1.5f, 0}, 0, -30); // the floor
    Frames(30);
    Transform& trackables = Engine::Find("XR Origin/Trackables")->transform();
    EXPECT_GT(trackables.childCount(), 0);
    EXPECT_FALSE(Shown("AR Canvas/PlacementInstructions"));
    Device().SetPose({0, 1.5f, 0}, 60, -20); // the pond
    for (int i = 0; i < 10 && !trackables.Find("Chunk_Pond"); ++i)
        Frames(1);
    ASSERT_TRUE(trackables.Find("Chunk_Pond"));
    EXPECT_TRUE(Shown("AR Canvas/PlacementInstructions")); // in the frame the pond's chunk appeared
    Frames(2);
    Tap();
    EXPECT_TRUE(log.Contains("Tapped!"));
    for (Transform* chunk : trackables.children())
        EXPECT_FALSE(chunk->gameObject().activeSelf()) << chunk->gameObject().name();
    EXPECT_FALSE(Shown("AR Meshing"));
    EXPECT_FALSE(Engine::FindFirstObjectByType<AROcclusionManager>()->enabled());
    EXPECT_FALSE(Engine::FindFirstObjectByType<ARSemanticSegmentationManager>()->enabled());
    ASSERT_TRUE(RunUntil([&] { return Placed(); }));
    EXPECT_TRUE(Engine::Find("Loaded AR Content/ShipFixture/World"));
    EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(ARSceneFlow, AKnownLocationLoadsItsContentUnderTheAnchorOnceEvenWhenLostAndFoundAgain) {
    ARExperience* burial = Shipped("Burial Ground");
    StandAt(*burial);
    OpenAR();
    EXPECT_EQ(Prompt(), "Look around the burial ground to find the recognised place.");
    Device().SetPose({0, 1.5f, 0}, 0, -15); // the anchor 5 m ahead
    ASSERT_TRUE(RunUntil([&] { return Placed(); }));
    EXPECT_TRUE(log.Contains("Tracked ARLocation!", LogLevel::Warning));
    EXPECT_TRUE(log.Contains("Loading Experience for ARLoaction: 0"));
    EXPECT_TRUE(log.Contains("True"));
    GameObject* anchor = Engine::Find("AR Location/Anchor_BurialGround");
    EXPECT_EQ(Placed()->transform().parent(), &anchor->transform());
    EXPECT_EQ(Placed()->transform().localPosition(), Vector3::Zero());
    const Transform& world =
        Engine::Find("AR Location/Anchor_BurialGround/Loaded AR Content/BurialFixture/World")->transform();
    EXPECT_NEAR(world.eulerAngles().y, 180, 1e-2f);
    EXPECT_EQ(rig->GetExperience(), burial);

    ASSERT_TRUE(Engine::FindFirstObjectByType<ARLocationManager>()->LoseTracking("Anchor_BurialGround"));
    Frames(120);
    EXPECT_TRUE(Engine::FindFirstObjectByType<ARLocationManager>()->IsTracking(
        *anchor->GetComponent<ARLocationAnchor>()));
    EXPECT_EQ(Lines("Loading Experience for ARLoaction"), 1);
    EXPECT_EQ(Lines("Tracked ARLocation!"), 1);
    EXPECT_EQ(Engine::FindObjectsByType<ARLocationAnchor>().size(), 1u);
    EXPECT_EQ(anchor->transform().childCount(), 1);
    EXPECT_FALSE(log.Contains("Did not find a matching experience"));
    EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(ARSceneFlow, WithoutTrackingTheContentIsShownAtOnceAtTheOriginAndFocusReturnsToTheMap) {
    ARExperience* music = Shipped("Music Man");
    StandAt(*music);
    OpenAR();
    EXPECT_TRUE(log.Contains("Loading as Experience."));
    EXPECT_FALSE(Shown("AR Session"));
    EXPECT_FALSE(Shown("AR Meshing"));
    EXPECT_FALSE(Shown("AR Location"));
    GameObject* origin = Engine::Find("XR Origin");
    EXPECT_EQ(origin->components().size(), 1u); // its transform
    GameObject* camera = Engine::Find("XR Origin/Camera Offset/AR Camera");
    EXPECT_FALSE(camera->GetComponent<ARCameraManager>()->enabled());
    EXPECT_FALSE(camera->GetComponent<ARCameraBackground>()->enabled());
    EXPECT_FALSE(camera->GetComponent<ARTrackedPoseDriver>()->enabled());
    ASSERT_TRUE(RunUntil([&] { return Placed(); }));
    EXPECT_EQ(Placed()->transform().position(), Vector3::Zero());
    EXPECT_EQ(camera->transform().position(), Vector3(0, 1.5f, 0)); // the scene pose, not the device's
    EXPECT_EQ(log.ErrorCount(), 0);

    engine->SendApplicationFocus(false);
    Frames(1);
    EXPECT_EQ(engine->ActiveScene().name(), "ARScene");
    engine->SendApplicationFocus(true);
    Frames(1);
    EXPECT_EQ(engine->ActiveScene().buildIndex(), 0);
    EXPECT_EQ(state->onSceneLoadState, OnSceneLoadedState::GameStates::Map);
}

TEST_F(ARSceneFlow, TheObjectsListedForNoTrackingAreActivated) {
    ARExperience* e = Experience(3, 50.0015, 10.0, "NoTracking");
    e->_arAsset.key = "experiences/MusicMan";
    e->preferedARMode = ARRig::ARMode::None;
    settings->aRExperienceList = List({e});
    StandAt(*e);
    // A controller set up by code, its fields in place before it wakes.
    GameObject* holder = engine->CreateGameObject("Rig");
    holder->SetActive(false);
    GameObject* shown = engine->CreateGameObject("ShownWithoutTracking");
    shown->SetActive(false);
    GameObject* hidden = engine->CreateGameObject("HiddenWithoutTracking");
    ARRig* code = holder->AddComponent<ARRig>();
    code->onNoAREnableGameobjects = {shown};
    code->onNoARDisableGameobjects = {hidden};
    holder->SetActive(true);
    EXPECT_TRUE(shown->activeSelf());
    EXPECT_FALSE(hidden->activeSelf());
    ASSERT_TRUE(RunUntil([&] { return Placed(); }));
}

// ---- Missing pieces and leaving --------------------------------------------------------------------

TEST_F(ARSceneFlow, NothingToShowIsLoggedAndRefusedAndTheBackButtonStillWorks) {
    struct Case {
        const char* what;
        std::function<void()> setUp;
        const char* error;
    } cases[] = {
        {"an empty catalogue", [&] { settings->aRExperienceList = List({}); },
         "No experience of the catalogue can be shown"},
        {"no map manager", [&] { Engine::DestroyImmediate(MapManager::instance.Get()); },
         "There is no map manager"},
        {"no collectable", [&] { state->onARLoadType = ARRig::ARType::Collectable; },
         "There is no collectable to show"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (rig)
            Leave();
        c.setUp();
        log.Clear();
        OpenAR();
        Frames(1);
        EXPECT_TRUE(log.Contains(c.error, LogLevel::Error));
        EXPECT_TRUE(Shown("AR Canvas/NotInRange"));
        EXPECT_FALSE(Shown("AR Canvas/Popups/ScanningPopup"));
        EXPECT_EQ(Engine::FindFirstObjectByType<ARPlaneManager>()->requestedDetectionMode,
                  ARPlaneManager::DetectionMode::None);
    }
    Engine::Find("AR Canvas/BackButton")->GetComponent<Button>()->onClick.Invoke();
    EXPECT_EQ(state->onSceneLoadState, OnSceneLoadedState::GameStates::Map);
}

TEST_F(ARSceneFlow, LeavingTheSceneDuringTheTimeOutOrALoadLogsNoErrorAndKeepsNothing) {
    // During the scan time-out; the state it shared is reset, the forced experience and the extra
    // reward flag kept.
    StandAt(*Shipped("Unmarked Doors"));
    MapManager::instance->pinLocation = LatLng(50, 10);
    state->loadBossExtraCollectable = true;
    OpenAR();
    Frames(60);
    Leave();
    Frames(26 * 60);
    EXPECT_EQ(MapManager::instance->pinLocation, LatLng());
    EXPECT_EQ(state->onARLoadType, ARRig::ARType::Experience);
    EXPECT_TRUE(state->loadBossExtraCollectable);

    // During a load (mode None asks for its content at once): the late result is released and dropped.
    StandAt(*Shipped("Music Man"));
    OpenAR();
    EXPECT_TRUE(log.Contains("Loading as Experience."));
    Leave();
    auto& bundles = engine->Service<ContentBundles>();
    RunUntil([&] { return false; }, 2);
    EXPECT_FALSE(Placed());
    EXPECT_EQ(bundles.HoldCount("ar-fixtures"), 0);
    EXPECT_EQ(log.ErrorCount(), 0);

    // A placed content holds its bundle until it goes with the scene.
    OpenAR();
    ASSERT_TRUE(RunUntil([&] { return Placed(); }));
    EXPECT_EQ(bundles.HoldCount("ar-fixtures"), 1);
    Leave();
    EXPECT_EQ(bundles.HoldCount("ar-fixtures"), 0);
    EXPECT_EQ(log.ErrorCount(), 0);
}

} // namespace
