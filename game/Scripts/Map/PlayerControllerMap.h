#pragma once
// The player on the map, a component of the map object. It creates the player's marker, moves it each
// frame to the position of the map's location service, animates the map centre to a chosen place or
// back to the player, points the arrow of the player marker at a chosen experience marker, tells
// whether the player is within the scan distance of a place, and stores the player's last position
// ("lastLocLat", "lastLocLng") whenever it is disabled: the map object is hidden before every AR scene,
// so the AR session always finds the last map position there.
//
// The street map takes and gives positions longitude first, (lng, lat) as 32-bit floats; the game and
// its data assets are latitude first. Every crossing between the two orders is at one place below.
// Distances are great-circle metres (LatLngUtils).

#include "engine/core/AssetReference.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Tween.h"
#include "game/Scripts/Data/LatLng.h"

#include <functional>
#include <vector>

namespace engine {
class MapLocationService;
class MarkerManager;
class StreetMap;
class TypeRegistry;
} // namespace engine

namespace Tovik::DataAssets {
class ARExperience;
class ARExperienceList;
} // namespace Tovik::DataAssets

namespace Tovik {

class PlayerControllerMap : public engine::Behaviour {
public:
    /// An experience marker of the map with its experience.
    struct ExperienceMarker {
        /// The marker's instance on the map (it carries the marker-instance link).
        engine::Ref<engine::GameObject> marker3D;
        engine::Ref<DataAssets::ARExperience> experience;
    };

    static void Register(engine::TypeRegistry& registry);

    /// Where the player marker is made and the map first centred: x latitude, y longitude, degrees.
    engine::Vector2 startLocation;
    /// The street map; set by the template, and at start to the live instance.
    engine::Ref<engine::StreetMap> map;
    /// The catalogue the experience markers bind to.
    engine::Ref<DataAssets::ARExperienceList> mapExperienceList;
    /// The map's location service (device position, editor position, follow flag).
    engine::Ref<engine::MapLocationService> locationService;
    /// The map's marker manager.
    engine::Ref<engine::MarkerManager> marker3Ds;
    /// The player's marker template (content key); its instance's child 0 has the arrow as child 0.
    engine::AssetReference playerMarkerTemplate;
    /// The arrow of the player marker.
    engine::Ref<engine::GameObject> arrowObject;
    /// The marker the arrow points at; none when the arrow is not shown.
    ExperienceMarker arrowTarget;
    /// The player marker's instance; none before the start step.
    engine::Ref<engine::GameObject> playerMarker;
    /// The registered experience markers, in the order of registration.
    std::vector<ExperienceMarker> experienceMarkers;
    /// Degrees per second of the keyboard-driven editor position.
    float editorMoveSpeed = 0.1f;
    engine::Vector2 smoothVelocity;

    void Start() override;
    void Update() override;
    void OnDisable() override;

    /// The player marker's position, latitude first; (0, 0) before the start step.
    LatLng GetPlayerLocation() const;
    /// Metres from the player to the target (the target first through LatLng's range check, which
    /// throws std::out_of_range).
    double GetPlayerDistanceToLocation(double targetLatitude, double targetLongtitude) const;
    /// True when that distance is at most the scan distance (exactly the scan distance is near).
    bool IsPlayerNearLocation(double targetLatitude, double targetLongtitude) const;
    /// Animates the map centre to `location` over 3 seconds, then runs `onComplete`. A focus already
    /// running stops without its completion; the map stops following the device.
    void FoucsToLocation(const LatLng& location, std::function<void()> onComplete, bool setArrow);
    /// Animates the map centre to the device position, then follows the device again.
    void ReturnToPlayer();
    /// Points the arrow at `experienceMarker` and scales it in over 1 second.
    void ShowArrowToLoaction(const ExperienceMarker& experienceMarker);
    /// The first registered marker whose experience stands exactly at `location`; null when none.
    const ExperienceMarker* GetMarkerFromLocation(const LatLng& location) const;
    /// Sets the map centre at fraction `time` (clamped) from `from` to `to`, in 32-bit arithmetic.
    void LerpToLocation(float time, const LatLng& from, const LatLng& to);
    /// Registers `marker` with `experience` when the marker manager holds it; twice is listed twice.
    void AddExperienceMarker(engine::GameObject* marker, DataAssets::ARExperience* experience);
    /// A marker without a template of its own at each experience of the catalogue.
    void AddMarkers();
    /// Binds the icon of `createdMarker` to every experience at its position (the last one stays).
    void OnMarkerSpawned(engine::GameObject* createdMarker);

    /// Whether the world positions of the player and target markers are at most this far apart (world
    /// units) for the arrow to go.
    static constexpr float kArrowHideDistance = 15;

private:
    bool started_ = false;
    engine::Tween focus_;
};

} // namespace Tovik
