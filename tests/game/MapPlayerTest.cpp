// The player on the map, the experience markers and the avatar choice, on the shipped map templates:
// the scan distance counts as near up to and including its value, markers bind to experiences by
// position within their tolerance, the arrow leads to a pinned marker and goes once the player is
// within 15 units, and the avatar choice flies into the orbit camera.

#include "engine/content/ContentLibrary.h"
#include "engine/content/ContentTemplate.h"
#include "engine/core/Engine.h"
#include "engine/device/SettingsStore.h"
#include "engine/location/LocationService.h"
#include "engine/location/SimulatedLocationSource.h"
#include "engine/map/MapLocationService.h"
#include "engine/map/MarkerManager.h"
#include "engine/map/StreetMap.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "game/Scripts/Managers/GlobalSettings.h"
#include "game/Scripts/Map/AvatarSelection.h"
#include "game/Scripts/Map/Cameras/OrbitCamera/OrbitCameraController.h"
#include "game/Scripts/Map/PlayerControllerMap.h"
#include "game/Scripts/UI/ARExperienceIcon.h"
#include "game/UserManager.h"
#include "tests/game/GameTest.h"

#include <cmath>
#include <cstdlib>

namespace {

using engine::Engine;
using engine::GameObject;
using Tovik::PlayerControllerMap;
using Tovik::AR::ARExperienceIcon;
using Tovik::DataAssets::ARExperience;

class MapPlayer : public testing_support::GameTest {
protected:
    MapPlayer() {
        UseShippedContent(library);
    }

    /// The settings with a catalogue of `experiences`, and the map object's "Map" child as the template
    /// has it (street map, markers, location service, player) without the map data.
    /// Marker i stands `latitudeOffsets[i]` degrees north of its experience (none: on it).
    void MakeMap(std::vector<ARExperience*> experiences, std::vector<double> latitudeOffsets = {}) {
        GameObject* settingsObject = GameObject::Create("GlobalSettings");
        settings = settingsObject->AddComponent<Tovik::GlobalSettings>();
        settings->aRExperienceList = List(experiences);
        GameObject::Create("UserManager")->AddComponent<Tovik::User::UserManager>();
        mapObject = GameObject::Create("Map");
        mapObject->SetActive(false);
        streetMap = mapObject->AddComponent<engine::StreetMap>();
        markers = mapObject->AddComponent<engine::MarkerManager>();
        location = mapObject->AddComponent<engine::MapLocationService>();
        player = mapObject->AddComponent<PlayerControllerMap>();
        player->startLocation = engine::Vector2(49.9985f, 10.0f);
        player->map = streetMap;
        player->mapExperienceList = settings->aRExperienceList;
        player->locationService = location;
        player->marker3Ds = markers;
        player->playerMarkerTemplate.key = "map/PlayerMarker";
        for (size_t i = 0; i < experiences.size(); ++i) {
            const ARExperience* e = experiences[i];
            const double offset = i < latitudeOffsets.size() ? latitudeOffsets[i] : 0;
            markers->items.push_back(
                {engine::Vector2(static_cast<float>(e->longitude), static_cast<float>(e->latitude + offset)),
                 {"map/ExperienceMarker"},
                 "",
                 nullptr,
                 {}});
        }
        mapObject->SetActive(true);
        Frames(2); // the player's start step
    }

    /// Where the device is, as the simulator would put it.
    void GoTo(double latitude, double longitude) {
        Engine::Current().Service<engine::LocationService>().simulated()->SetPosition(latitude, longitude);
        Frames(2);
    }

    ARExperienceIcon* IconOf(size_t marker) {
        return markers->items[marker].instance->GetComponent<ARExperienceIcon>();
    }

    engine::ContentLibrary library{types};
    Tovik::GlobalSettings* settings = nullptr;
    GameObject* mapObject = nullptr;
    engine::StreetMap* streetMap = nullptr;
    engine::MarkerManager* markers = nullptr;
    engine::MapLocationService* location = nullptr;
    PlayerControllerMap* player = nullptr;
};

TEST_F(MapPlayer, TheScanDistanceCountsAsNearUpToAndIncludingItsValue) {
    MakeMap({Experience(0, 50.0, 10.0, "Crypt of Runes")});
    const LatLng here = player->GetPlayerLocation();
    ASSERT_EQ(here, LatLng(static_cast<double>(49.9985f), 10.0));
    // A distance of exactly the scan distance (0 here, where the arithmetic is exact) is near.
    settings->experiencePopupScanDistance = 0;
    EXPECT_TRUE(player->IsPlayerNearLocation(here.latitude(), here.longitude()));
    EXPECT_FALSE(player->IsPlayerNearLocation(std::nextafter(here.latitude(), 90.0), here.longitude()));
    // With the default 55 m: 52 m is near, 58 m is not, and the crypt 167 m away is far.
    settings->experiencePopupScanDistance = 55;
    const double metresPerDegree = 6376500.0 * 3.14159265358979323846 / 180;
    EXPECT_TRUE(player->IsPlayerNearLocation(here.latitude() + 52 / metresPerDegree, here.longitude()));
    EXPECT_FALSE(player->IsPlayerNearLocation(here.latitude() + 58 / metresPerDegree, here.longitude()));
    EXPECT_FALSE(player->IsPlayerNearLocation(50.0, 10.0));
}

TEST_F(MapPlayer, MarkersBindToTheExperienceTheyStandOnWithinTheSquaredTolerance) {
    // 0.6e-5 degrees off binds (squared 0.36e-10), 1.4e-5 does not (1.96e-10), in 32-bit floats.
    ARExperience* on = Experience(0, 50.0, 10.0, "Crypt of Runes");
    ARExperience* near = Experience(1, 50.0015, 10.0, "Burial Ground");
    ARExperience* off = Experience(2, 50.003, 10.0, "Mummified Cat");
    MakeMap({on, near, off}, {0, 0.6e-5, 1.4e-5});
    EXPECT_EQ(IconOf(0)->associatedExperience.Get(), on);
    EXPECT_EQ(IconOf(1)->associatedExperience.Get(), near);
    EXPECT_EQ(IconOf(2)->associatedExperience.Get(), nullptr);
    // Bound and not completed: the dark obelisk with the name; unbound: neither obelisk.
    GameObject& crypt = *markers->items[0].instance;
    EXPECT_TRUE(IconOf(0)->lockedIcon->activeSelf());
    EXPECT_FALSE(IconOf(0)->unlockedIcon->activeSelf());
    EXPECT_EQ(IconOf(0)->lockedText->text, "Crypt of Runes");
    EXPECT_EQ(crypt.tag(), "ExperienceUI");
    EXPECT_FALSE(IconOf(2)->lockedIcon->activeSelf());
    EXPECT_FALSE(IconOf(2)->unlockedIcon->activeSelf());
    // Each bound marker is registered with the player once per binding.
    ASSERT_GE(player->experienceMarkers.size(), 2u);
    EXPECT_EQ(player->GetMarkerFromLocation(LatLng(50.0, 10.0))->marker3D.Get(), &crypt);
    EXPECT_EQ(player->GetMarkerFromLocation(LatLng(50.0000000001, 10.0)), nullptr);
}

TEST_F(MapPlayer, TheArrowLeadsToAPinnedMarkerAndGoesOnlyOnceFullyShownAndWithin15Units) {
    MakeMap({Experience(0, 50.0, 10.0, "Crypt of Runes")});
    GameObject& arrow = *player->arrowObject;
    EXPECT_EQ(arrow.transform().localScale().x, 0);
    player->FoucsToLocation(LatLng(50.0, 10.0), nullptr, true);
    Frames(30);
    // Half-way through its scale-in the arrow stays, even with the player already there.
    GoTo(50.0, 10.0);
    EXPECT_LT(arrow.transform().localScale().x, 1);
    EXPECT_TRUE(player->arrowTarget.marker3D);
    player->arrowTarget = {};
    player->FoucsToLocation(LatLng(50.0, 10.0), nullptr, true);
    GoTo(49.9985, 10.0);
    Frames(60);
    EXPECT_EQ(arrow.transform().localScale().x, 1);
    // It points north, at the crypt.
    EXPECT_GT(arrow.transform().forward().z, 0.99f);
    // 57 m away (15.5 units): it stays; 52 m (14.2 units): it scales out within a second.
    const double metresPerDegree = 6376500.0 * 3.14159265358979323846 / 180;
    GoTo(50.0 - 57 / metresPerDegree, 10.0);
    EXPECT_TRUE(player->arrowTarget.marker3D);
    GoTo(50.0 - 52 / metresPerDegree, 10.0);
    EXPECT_FALSE(player->arrowTarget.marker3D);
    Frames(60);
    EXPECT_EQ(arrow.transform().localScale().x, 0);
}

TEST_F(MapPlayer, ASecondFocusCancelsTheFirstWithoutItsCompletion) {
    MakeMap({Experience(0, 50.0, 10.0, "Crypt of Runes")});
    player->ReturnToPlayer();
    Frames(60);
    player->FoucsToLocation(LatLng(50.0, 10.0), nullptr, false);
    Frames(4 * 60);
    EXPECT_FALSE(location->followCentre);
    EXPECT_NEAR(streetMap->GetCentre().y, 50.0f, 1e-6f);
    player->ReturnToPlayer();
    Frames(4 * 60);
    EXPECT_TRUE(location->followCentre);
}

TEST_F(MapPlayer, DisablingStoresTheLastPositionOnlyOnceThereIsAPlayerMarker) {
    MakeMap({Experience(0, 50.0, 10.0, "Crypt of Runes")});
    GoTo(50.0, 10.0025);
    mapObject->SetActive(false);
    EXPECT_FLOAT_EQ(engine::SettingsStore::GetFloat("lastLocLat"), 50.0f);
    EXPECT_FLOAT_EQ(engine::SettingsStore::GetFloat("lastLocLng"), 10.0025f);
}

class AvatarChoice : public MapPlayer {
protected:
    /// The map object from the shipped template.
    GameObject* MakeMapObject() {
        const engine::ContentTemplate* map = library.LoadTemplate("map/Map");
        return map ? map->Instantiate() : nullptr;
    }
};

TEST_F(AvatarChoice, ConfirmingStoresTheAvatarAndFliesTheAvatarCameraIntoTheOrbitCamera) {
    GameObject* map = MakeMapObject();
    ASSERT_NE(map, nullptr);
    auto* choice = map->GetComponent<AvatarSelection>();
    Frames(2);
    // Nothing stored: the avatar camera renders, the orbit camera and its gestures are off.
    EXPECT_EQ(engine::Camera::main(), choice->avatarCam.Get());
    EXPECT_FALSE(choice->playerOrbitController->enabled());
    EXPECT_EQ(choice->GetSelectedAvatar()->name(), "Explorer");
    choice->PreviousAvatar();
    EXPECT_EQ(choice->GetSelectedAvatar()->name(), "Ranger");
    choice->NextAvatar();
    choice->NextAvatar();
    EXPECT_EQ(choice->GetSelectedAvatar()->name(), "Ghost Hunter");
    Frames(90);
    EXPECT_TRUE(choice->GetSelectedAvatar()->activeSelf());
    EXPECT_FALSE(choice->avatars[0]->gameObject().activeSelf());
    EXPECT_FALSE(choice->avatars[2]->gameObject().activeSelf());

    choice->AnimateToOrbit();
    EXPECT_EQ(engine::SettingsStore::GetInt("avatar", -1), 1);
    Frames(60);
    // In flight: the gestures stay off and the avatar camera still renders.
    EXPECT_FALSE(choice->playerOrbitController->enabled());
    EXPECT_EQ(engine::Camera::main(), choice->avatarCam.Get());
    Frames(61);
    EXPECT_EQ(engine::Camera::main(), choice->playerOrbitCam.Get());
    EXPECT_TRUE(choice->playerOrbitController->enabled());
    EXPECT_FALSE(choice->avatarCam->enabled());
    EXPECT_NEAR(engine::Vector3::Distance(choice->avatarCam->transform().position(),
                                          choice->playerOrbitCam->transform().position()),
                0, 1e-3f);

    // The next showing of the map: the stored avatar, the orbit camera.
    map->SetActive(false);
    map->SetActive(true);
    EXPECT_EQ(choice->GetSelectedAvatar()->name(), "Ghost Hunter");
    EXPECT_EQ(engine::Camera::main(), choice->playerOrbitCam.Get());
}

TEST_F(AvatarChoice, AStoredAvatarOutOfRangeShowsTheFirstAndIsKept) {
    engine::SettingsStore::SetInt("avatar", 7);
    GameObject* map = MakeMapObject();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->GetComponent<AvatarSelection>()->GetSelectedAvatar()->name(), "Explorer");
    EXPECT_EQ(engine::SettingsStore::GetInt("avatar"), 7);
}

} // namespace
