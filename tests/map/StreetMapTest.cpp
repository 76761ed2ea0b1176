// The street map as the game drives it: positions around the centre at 55/15 m a unit, a centre set
// in an Update moving markers and tiles within the frame, markers kept at their exact (lng, lat), tiles
// read from the map bundle as the centre moves and dropped behind it, and the location service that
// feeds the follow flag (the device position, or the emulated one in editor mode).

#include "engine/map/StreetMap.h"
#include "engine/content/ContentBundles.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/device/AppInfo.h"
#include "engine/location/LocationService.h"
#include "engine/map/MapLocationService.h"
#include "engine/map/MapModule.h"
#include "engine/map/MarkerInstance.h"
#include "engine/map/MarkerManager.h"
#include "engine/render/RenderModule.h"
#include "engine/render/TextMesh.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

using namespace engine;

namespace {

// The start lies 0.0015 degrees, one grid step, south of latitude 50, which is why a marker at
// 50.0 stands about 45.5 units north of it.
constexpr float kStartLng = 10.0000f, kStartLat = 49.9985f;

/// A component of a marker template that reads its marker when it is first enabled.
class MarkerReader : public Behaviour {
public:
    // Copies what is visible at this moment into the fields, so a test can later tell what was
    // ready when the component was enabled from what was filled in afterwards. Another enabling
    // overwrites the record. A missing link, item or text is recorded rather than dereferenced.
    void OnEnable() override {
        auto* link = gameObject().GetComponent<MarkerInstance>();
        const MarkerItem* item = link ? link->item() : nullptr;
        foundItem = item != nullptr;
        if (item)
            position = item->position;
        auto* text = gameObject().GetComponentInChildren<TextMesh>(true);
        label = text ? text->text : "";
        localPosition = transform().localPosition();
    }
    bool foundItem = false;
    Vector2 position;
    std::string label;
    Vector3 localPosition;
};

class StreetMapTest : public testing_support::EngineTest {
protected:
    // The types are registered before the library is opened, and the name given for MarkerReader
    // has to match the "type" string in Reader.json. The folder is created first because ofstream
    // does not create directories. Each ofstream is a temporary that closes at the end of its
    // statement, so the templates are fully written when the library opens.
    StreetMapTest() {
        RegisterRenderTypes(types);
        RegisterMapTypes(types);
        types.Component<MarkerReader>("MarkerReader");
        std::filesystem::create_directories(folder.File("content/templates"));
        std::ofstream(folder.File("content/templates/Pin.json"))
            << R"({ "objects": [ { "name": "Pin", "components": [ { "type": "MeshRenderer" } ] } ] })";
        std::ofstream(folder.File("content/templates/Reader.json")) << R"({ "objects": [ { "name": "Reader",
            "components": [ { "type": "MarkerReader" } ],
            "children": [ { "name": "Label", "components": [ { "type": "TextMesh" } ] } ] } ] })";
        library.Open(folder.File("content"));
        engine->SetSceneSource(&library);
    }

    /// Starts the content-bundle service on the bundles this build packed.
    void StartBundles() {
        // Called only by tests that need real tiles; the others run without a bundle service. The
        // cache goes into the test's own temporary folder, apart from the packed bundles.
        ContentBundles::Options options;
        options.address = GRIMSHOLT_CONTENT_BUNDLES_DIR;
        options.cacheFolder = folder.File("cache");
        options.library = &library;
        engine->Service<ContentBundles>().Start(options);
    }

    /// Runs frames until the map has read its index (the bundle comes from the transfer thread).
    bool WaitForMap(StreetMap& map) {
        // The sleep gives the transfer thread time to work between frames. 5000 rounds of at least
        // 0.5 ms make a limit of 2.5 seconds or more, after which the result is false instead of a
        // hang.
        for (int frame = 0; frame < 5000 && !map.IsMapLoaded(); ++frame) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        return map.IsMapLoaded();
    }

    // The engine creates the object and the component, so the reference is good only while that
    // object lives. The object is active, so the map is enabled as soon as it is added, without a
    // frame having to run.
    StreetMap& MakeMap() {
        GameObject* object = engine->CreateGameObject("Map");
        auto* map = object->AddComponent<StreetMap>();
        return *map;
    }

    // Declared before the library so that it is destroyed after it: the files outlive their
    // reader.
    testing_support::TempFolder folder;
    ContentLibrary library{types};
};

TEST_F(StreetMapTest, OneGridStepOfTheTrailIs45Point5UnitsNorthAnd48Point8East) {
    StreetMap& map = MakeMap();
    map.SetCentre(kStartLng, 50.0f);
    // One grid step north is about 167 m, and 167 / 3.667 m a unit gives 45.5. One step east is
    // about 179 m at this latitude, which gives 48.8. North is +z and east is +x.
    const Vector3 north = map.WorldPosition(kStartLng, 50.0015f);
    const Vector3 east = map.WorldPosition(10.0025f, 50.0f);
    EXPECT_NEAR(north.z, 45.5f, 0.05f);
    EXPECT_NEAR(north.x, 0.0f, 1e-4f);
    EXPECT_NEAR(east.x, 48.8f, 0.05f);
    EXPECT_EQ(north.y, 0.0f);

    // Round trip, through the map object's own pose.
    map.transform().SetPosition(Vector3(5, 2, -7));
    // Near 50 neighbouring floats are about 3.8e-6 apart, so this tolerance asks for the very same
    // latitude back. Near 10 they are about 9.5e-7 apart, so the longitude may be off by one step
    // at most.
    for (const Vector2 lngLat : {Vector2(10.0050f, 50.0045f), Vector2(9.9990f, 49.9980f)}) {
        const Vector2 back = map.ToLngLat(map.WorldPosition(lngLat.x, lngLat.y));
        EXPECT_NEAR(back.x, lngLat.x, 1e-6f);
        EXPECT_NEAR(back.y, lngLat.y, 1e-6f);
    }
}

TEST_F(StreetMapTest, TheLiveInstanceIsTheMostRecentlyEnabledMap) {
    EXPECT_EQ(StreetMap::LiveInstance(), nullptr);
    StreetMap& first = MakeMap();
    StreetMap& second = MakeMap();
    EXPECT_EQ(StreetMap::LiveInstance(), &second);
    // Disabling the newest map must bring back the one enabled before it, so remembering just the
    // latest map would not be enough. No frame runs in this test: the change takes effect within
    // SetActive.
    second.gameObject().SetActive(false);
    EXPECT_EQ(StreetMap::LiveInstance(), &first);
    second.gameObject().SetActive(true);
    EXPECT_EQ(StreetMap::LiveInstance(), &second);
}

/// Sets the map's centre from its Update, as a focus animation does, and records where the marker
/// stood when its LateUpdate ran: the cameras are placed then.
class CentreMover : public Behaviour {
public:
    // Both pointers are set by the test before the first frame runs and are used without a check.
    // The component does not own what they point to.
    StreetMap* map = nullptr;
    GameObject* marker = nullptr;
    Vector3 seenInLateUpdate;
    // This is the marker's own latitude, so the marker has to end up at z = 0.
    void Update() override { map->SetCentre(kStartLng, 50.0015f); }
    void LateUpdate() override { seenInLateUpdate = marker->transform().position(); }
};

TEST_F(StreetMapTest, SettingTheCentreMovesTheMarkersInTheSameFrame) {
    StreetMap& map = MakeMap();
    map.SetCentre(kStartLng, 50.0f);
    MarkerItem& item = map.markers().Create(kStartLng, 50.0015f, AssetReference{"templates/Pin"}, "Crypt");
    ASSERT_NE(item.instance, nullptr);
    GameObject* pin = item.instance;
    EXPECT_EQ(pin->transform().parent(), &map.transform());
    // Placed by Create itself, before any frame has run.
    EXPECT_NEAR(pin->transform().position().z, 45.5f, 0.05f);

    GameObject* driver = engine->CreateGameObject("Driver");
    auto* mover = driver->AddComponent<CentreMover>();
    mover->map = &map;
    mover->marker = pin;
    // One frame runs both callbacks. If the markers moved only at the end of the frame or in the
    // next one, LateUpdate would still see 45.5.
    Frames(1);
    EXPECT_NEAR(mover->seenInLateUpdate.z, 0.0f, 1e-4f) << "the marker moved before any LateUpdate";
    EXPECT_EQ(pin->transform().localScale(), Vector3(1, 1, 1)) << "markers keep their size";
}

TEST_F(StreetMapTest, MarkersKeepTheirExactPositionAndLinkBackToTheirItems) {
    StreetMap& map = MakeMap();
    MarkerManager& markers = map.markers();
    // More digits than a float holds. The item has to keep exactly the float it was given, hence
    // the EXPECT_EQ against the same casts below.
    const double lat = 50.0015000000001, lng = 10.0024999999999;
    markers.Create(static_cast<float>(lng), static_cast<float>(lat), AssetReference{"templates/Pin"}, "");
    markers.Create(10.005f, 50.003f, AssetReference{"templates/Pin"}, "");
    MarkerItem bare;
    bare.position = Vector2(10.0f, 50.0f);
    markers.Add(bare);
    ASSERT_EQ(markers.Count(), 3u);
    EXPECT_EQ(markers.Items()[2].instance, nullptr) << "an item without a template has no object";

    // Moving the centre moves the marker objects; an item whose position was worked back from its
    // object would drift here.
    map.SetCentre(10.001f, 50.001f);
    Frames(3);
    const MarkerItem& first = markers.Items()[0];
    EXPECT_EQ(first.position.x, static_cast<float>(lng));
    EXPECT_EQ(first.position.y, static_cast<float>(lat));
    auto* link = first.instance->GetComponent<MarkerInstance>();
    ASSERT_NE(link, nullptr);
    // Two more items were added after this one, so the link has to lead to where the item is
    // stored now, even if the list has grown in between.
    EXPECT_EQ(link->item(), &first);

    // The Ref lets the test watch the object's end: it turns false once the object is destroyed.
    // Remove takes the marker's object, not its item, and the count drops at once, while the
    // object is checked after a frame.
    Ref<GameObject> second(markers.Items()[1].instance);
    markers.Remove(second.Get());
    EXPECT_EQ(markers.Count(), 2u);
    Frames(1);
    EXPECT_FALSE(second) << "a removed marker's object is destroyed";
    // The remaining items include the bare one, so RemoveAll has to cope with an item that has no
    // object.
    markers.RemoveAll();
    EXPECT_EQ(markers.Count(), 0u);
}

TEST_F(StreetMapTest, TheMarkersOfTheContentAreInstancedWhenTheMapIsEnabled) {
    GameObject* object = engine->CreateGameObject("Map");
    // Inactive while it is put together, so that nothing is enabled before the item is in the
    // list. The item is pushed straight into the list, not made by Create, so the instancing has
    // to come from the enabling.
    object->SetActive(false);
    auto* markers = object->AddComponent<MarkerManager>();
    MarkerItem authored;
    authored.position = Vector2(10.0025f, 50.0f);
    authored.markerTemplate.key = "templates/Pin";
    markers->items.push_back(authored);
    object->AddComponent<StreetMap>();
    EXPECT_EQ(markers->items[0].instance, nullptr);
    object->SetActive(true);
    ASSERT_NE(markers->items[0].instance, nullptr);
    EXPECT_NE(markers->items[0].instance->GetComponent<MarkerInstance>(), nullptr);
}

TEST_F(StreetMapTest, AMarkersComponentsFindTheirItemLabelAndPlaceFromTheirFirstEnabling) {
    StreetMap& map = MakeMap();
    map.SetCentre(kStartLng, kStartLat);
    MarkerItem& item = map.markers().Create(10.0f, 50.0f, AssetReference{"templates/Reader"}, "Crypt");
    ASSERT_NE(item.instance, nullptr);
    // No frame has run since Create. The reader's fields hold what OnEnable saw, so the link,
    // label and position must all have been set before the instance was enabled.
    const auto* reader = item.instance->GetComponent<MarkerReader>();
    ASSERT_NE(reader, nullptr);
    EXPECT_TRUE(reader->foundItem) << "the link to the item is there before the instance wakes";
    EXPECT_EQ(reader->position.y, 50.0f);
    EXPECT_EQ(reader->label, "Crypt");
    EXPECT_NEAR(reader->localPosition.z, 45.5f, 0.1f) << "placed before it wakes";
}

TEST_F(StreetMapTest, TilesAreReadAsTheCentreMovesAndDroppedOutOfView) {
    StartBundles();
    StreetMap& map = MakeMap();
    map.viewRadius = 30; // 110 m: the tiles next to the centre only
    map.SetCentre(kStartLng, kStartLat);
    ASSERT_TRUE(WaitForMap(map));
    // Tiles depend on the index, so they are counted one frame after it has arrived.
    Frames(1);
    const int atStart = map.LoadedTileCount();
    EXPECT_GT(atStart, 0);
    GameObject* tiles = map.TilesRoot();
    ASSERT_NE(tiles, nullptr);
    ASSERT_GT(tiles->transform().childCount(), 0);
    // Held as a Ref because the object is expected to be destroyed; a plain pointer would dangle.
    Ref<GameObject> firstTile(&tiles->transform().GetChild(0)->gameObject());

    // 900 m north: none of the tiles of the start is in view any more.
    map.SetCentre(kStartLng, kStartLat + 0.0081f);
    // A single frame both drops the old tiles and brings in those around the new centre.
    Frames(1);
    EXPECT_FALSE(firstTile) << "a tile out of view is dropped";
    EXPECT_GT(map.LoadedTileCount(), 0);

    // The trail's streets carry their names.
    map.viewRadius = 400;
    // About the middle of the street grid; 400 units are roughly 1470 m, enough to take in all of
    // it.
    map.SetCentre(10.0025f, 50.0022f);
    Frames(1);
    bool named = false;
    for (TextMesh* text : tiles->GetComponentsInChildren<TextMesh>())
        named = named || text->text == "Market Street";
    EXPECT_TRUE(named);
    EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(StreetMapTest, TheFollowFlagCentresTheMapOnTheDevicePosition) {
    LocationService& device = engine->Service<LocationService>();
    device.Start();
    GameObject* object = engine->CreateGameObject("Map");
    auto* map = object->AddComponent<StreetMap>();
    auto* location = object->AddComponent<MapLocationService>();
    map->SetCentre(10.0f, 50.0f);
    Frames(1);
    EXPECT_EQ(map->GetCentre(), Vector2(10.0f, 50.0f)) << "not following yet";
    EXPECT_EQ(location->CurrentPosition(), Vector2(kStartLng, kStartLat));

    location->followCentre = true;
    // SetPosition takes the latitude first, whereas the map's vectors hold longitude in x and
    // latitude in y.
    device.simulated()->SetPosition(50.0030, 10.0050);
    Frames(1);
    EXPECT_EQ(map->GetCentre(), Vector2(10.0050f, 50.0030f));
    EXPECT_EQ(location->status(), LocationService::Status::Running);

    // In editor mode the emulated position is the one followed.
    AppInfo::SetEditorMode(true);
    // The device still reports its last position, so a centre that moves here can only have come
    // from the emulated one.
    location->emulatedPosition = Vector2(10.0025f, 50.0015f);
    Frames(1);
    EXPECT_EQ(map->GetCentre(), Vector2(10.0025f, 50.0015f));
}

} // namespace
