/*
 * Keeps the player's map marker on the location service's position, steers an arrow towards a
 * chosen experience and pans the map centre. Start picks the start location, then creates the
 * player marker and finds its arrow, which Update and the distance queries depend on. Experience
 * markers are created by AddMarkers, matched to their data by coordinates in OnMarkerSpawned and
 * remembered through AddExperienceMarker, whose list FoucsToLocation searches for the arrow's
 * target. Map and marker positions hold longitude in x and latitude in y, while LatLng takes
 * latitude first, so conversions between them swap the two.
 */
#include "game/Scripts/Map/PlayerControllerMap.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/device/AppInfo.h"
#include "engine/device/SettingsStore.h"
#include "engine/input/Input.h"
#include "engine/map/MapLocationService.h"
#include "engine/map/MarkerInstance.h"
#include "engine/map/MarkerManager.h"
#include "engine/map/StreetMap.h"
#include "engine/tween/Tweens.h"
#include "game/Scripts/DataAssets/ARExperience.h"
#include "game/Scripts/DataAssets/ARExperienceList.h"
#include "game/Scripts/Managers/GlobalSettings.h"
#include "game/Scripts/UI/ARExperienceIcon.h"
#include "game/Scripts/Utils/LatLngUtils.h"

namespace Tovik {

namespace {

/// The marker item behind a marker's instance; null for an object that is no marker.
engine::MarkerItem* ItemOf(const engine::GameObject* instance) {
    if (!instance)
        return nullptr;
    auto* link = instance->GetComponent<engine::MarkerInstance>();
    return link ? link->item() : nullptr;
}

/// Whether a marker at (longitude, latitude) stands on `experience` (the markers' binding test).
bool SameLocation(engine::Vector2 marker, const DataAssets::ARExperience& experience) {
    const LatLng at = experience.ExperienceLocation();
    // The experience's coordinates are narrowed to float because the marker's are floats too;
    // comparing against the doubles would add a rounding difference.
    const float dx = marker.x - static_cast<float>(at.longitude());
    const float dy = marker.y - static_cast<float>(at.latitude());
    // The tolerance applies to the squared distance in degrees, so no square root is taken.
    return dx * dx + dy * dy < AR::ARExperienceIcon::kSameLocationTolerance;
}

} // namespace

void PlayerControllerMap::Register(engine::TypeRegistry& r) {
    r.Component<PlayerControllerMap>("PlayerControllerMap")
        .Field("startLocation", &PlayerControllerMap::startLocation)
        .Field("map", &PlayerControllerMap::map)
        .Field("mapExperienceList", &PlayerControllerMap::mapExperienceList)
        .Field("locationService", &PlayerControllerMap::locationService)
        .Field("marker3Ds", &PlayerControllerMap::marker3Ds)
        .Field("playerMarkerTemplate", &PlayerControllerMap::playerMarkerTemplate)
        .Field("editorMoveSpeed", &PlayerControllerMap::editorMoveSpeed)
        .Method("ReturnToPlayer", &PlayerControllerMap::ReturnToPlayer)
        .Method("AddMarkers", &PlayerControllerMap::AddMarkers);
}

void PlayerControllerMap::Start() {
    // A live map replaces the one set in the field; without one the field's value stays.
    if (engine::StreetMap* live = engine::StreetMap::LiveInstance())
        map = live;
    const GlobalSettings* settings = GlobalSettings::instance.Get();
    // This override must come before the map centre, the player marker and the emulated position
    // below, which are all taken from startLocation.
    if (settings && settings->aRExperienceList && settings->aRExperienceList->useDevExperiences) {
        const LatLng dev = settings->aRExperienceList->devLocation(); // the range check
        startLocation =
            engine::Vector2(static_cast<float>(dev.latitude()), static_cast<float>(dev.longitude()));
    }
    // startLocation is latitude first; the map takes longitude first.
    if (map)
        map->SetCentre(startLocation.y, startLocation.x);
    if (marker3Ds) {
        engine::MarkerItem& item =
            marker3Ds->Create(startLocation.y, startLocation.x, playerMarkerTemplate, "");
        // Only the instance is kept, not the item; later code gets back to the item through
        // ItemOf.
        playerMarker = item.instance;
    }
    if (playerMarker) {
        engine::Transform& root = playerMarker->transform();
        // The arrow is expected as the first child of the marker's first child. A template with
        // another hierarchy leaves arrowObject unassigned here, and the arrow code is skipped
        // while it is null.
        if (root.childCount() > 0 && root.GetChild(0)->childCount() > 0)
            arrowObject = &root.GetChild(0)->GetChild(0)->gameObject();
    }
    // In the editor the emulated position starts at the start location, so the first Update does
    // not move the player marker elsewhere.
    if (engine::AppInfo::IsEditor() && locationService)
        locationService->emulatedPosition = engine::Vector2(startLocation.y, startLocation.x);
}

void PlayerControllerMap::Update() {
    if (locationService)
        if (engine::MarkerItem* player = ItemOf(playerMarker.Get()))
            player->position = locationService->CurrentPosition(); // (longitude, latitude)

    // Runs after the marker's position was updated, and needs a target, an arrow and a player
    // marker together.
    if (arrowTarget.marker3D && arrowObject && playerMarker) {
        engine::Transform& arrow = arrowObject->transform();
        const engine::Vector3 target = arrowTarget.marker3D->transform().position();
        arrow.LookAt(target);
        // Only once the scale-in has finished (scale exactly 1).
        if (engine::Vector3::Distance(target, playerMarker->transform().position()) <= kArrowHideDistance &&
            arrow.localScale().x == 1) {
            // Clearing the target stops this block from running again next frame, so the scale-out
            // starts once and the arrow no longer turns while it shrinks.
            arrowTarget = {};
            engine::Tweens::Scale(arrow, 0, 1);
        }
    }

    if (engine::AppInfo::IsEditor() && locationService) {
        engine::Vector2 direction(engine::Input::GetAxisRaw("Horizontal"),
                                  engine::Input::GetAxisRaw("Vertical"));
        // Two keys together give (1, 1) with length 1.41, cut to about (0.71, 0.71), so diagonal
        // movement is no faster than straight. Shorter inputs keep their length.
        if (direction.Magnitude() > 1)
            direction = direction.Normalized();
        const float dt = engine::Time::DeltaTime();
        // The target is rebuilt each frame from the current position, so it lies one step ahead in
        // the input direction, and on the current position without input. smoothVelocity carries
        // the speed from frame to frame, which eases starts and stops.
        const engine::Vector2 current = locationService->emulatedPosition;
        const engine::Vector2 target = current + direction * editorMoveSpeed * dt;
        locationService->emulatedPosition =
            engine::Vector2::SmoothDamp(current, target, smoothVelocity, dt * editorMoveSpeed, dt);
    }
}

void PlayerControllerMap::OnDisable() {
    // Without a player marker there is no position to store, and the values saved earlier must not
    // be overwritten by a default LatLng.
    if (!ItemOf(playerMarker.Get()))
        return;
    const LatLng at = GetPlayerLocation();
    engine::Log::Message(at.ToString());
    engine::SettingsStore::SetFloat("lastLocLng", static_cast<float>(at.longitude()));
    engine::SettingsStore::SetFloat("lastLocLat", static_cast<float>(at.latitude()));
}

LatLng PlayerControllerMap::GetPlayerLocation() const {
    const engine::MarkerItem* player = ItemOf(playerMarker.Get());
    // Callers get a default LatLng when there is no player marker, not an error, so a caller that
    // must tell the two apart has to check the marker itself, as OnDisable does.
    if (!player)
        return LatLng();
    return LatLng(player->position.y, player->position.x);
}

double PlayerControllerMap::GetPlayerDistanceToLocation(double targetLatitude,
                                                        double targetLongtitude) const {
    const LatLng target(targetLatitude, targetLongtitude);
    const LatLng player = GetPlayerLocation();
    return LatLngUtils::GetLatitudeLongitudeDistance(target.latitude(), target.longitude(), player.latitude(),
                                                     player.longitude());
}

bool PlayerControllerMap::IsPlayerNearLocation(double targetLatitude, double targetLongtitude) const {
    const double distance = GetPlayerDistanceToLocation(targetLatitude, targetLongtitude);
    // The limit is inclusive: a player exactly at the scan distance counts as near.
    return distance <= static_cast<double>(GlobalSettings::instance->experiencePopupScanDistance);
}

void PlayerControllerMap::FoucsToLocation(const LatLng& location, std::function<void()> onComplete,
                                          bool setArrow) {
    // If no remembered marker matches the location, the arrow keeps whatever target it had; the
    // map still pans.
    if (setArrow)
        if (const ExperienceMarker* marker = GetMarkerFromLocation(location))
            ShowArrowToLoaction(*marker);
    // The starting centre is read once, before the tween begins. Without a map it stays at the
    // default, LerpToLocation does nothing, and the tween is still started with its completion
    // attached.
    LatLng from;
    if (map) {
        const engine::Vector2 centre = map->GetCentre();
        from = LatLng(centre.y, centre.x);
    }
    // Following is switched off for the pan, and only ReturnToPlayer's completion switches it on
    // again. If another focus kills that return, following stays off.
    if (locationService)
        locationService->followCentre = false;
    focus_.Kill(); // a focus still running ends without its completion
    // The lambda copies both ends because it runs in later frames, when the caller's location may
    // be gone.
    focus_ = engine::Tweens::Value(0, 1, 3, [this, from, location](float t) {
                 LerpToLocation(t, from, location);
             }).SetTarget(this);
    if (onComplete)
        focus_.OnComplete(std::move(onComplete));
}

void PlayerControllerMap::ReturnToPlayer() {
    if (!locationService)
        return;
    // The device position is taken once as the destination; movement during the pan does not shift
    // it.
    const engine::Vector2 device = locationService->CurrentPosition();
    FoucsToLocation(
        LatLng(device.y, device.x),
        [this] {
            if (locationService)
                locationService->followCentre = true;
        },
        false);
}

void PlayerControllerMap::ShowArrowToLoaction(const ExperienceMarker& experienceMarker) {
    // The marker is stored by value, so the target does not depend on the list entry it came from.
    arrowTarget = experienceMarker;
    if (arrowObject)
        engine::Tweens::Scale(arrowObject->transform(), 1, 1);
}

const PlayerControllerMap::ExperienceMarker*
PlayerControllerMap::GetMarkerFromLocation(const LatLng& location) const {
    // The first match wins when several markers share a location. The result points into
    // experienceMarkers, so use it at once: a later push_back in AddExperienceMarker can move the
    // entries.
    for (const ExperienceMarker& marker : experienceMarkers)
        if (marker.experience && marker.experience->ExperienceLocation() == location)
            return &marker;
    return nullptr;
}

void PlayerControllerMap::LerpToLocation(float time, const LatLng& from, const LatLng& to) {
    if (!map)
        return;
    // Limits t to 0..1 so the centre cannot overshoot either end. From longitude 10 to 20, t =
    // 0.25 gives 10 + 10 * 0.25 = 12.5.
    const float t = time < 0 ? 0 : time > 1 ? 1 : time;
    const float fromLng = static_cast<float>(from.longitude()), fromLat = static_cast<float>(from.latitude());
    const float toLng = static_cast<float>(to.longitude()), toLat = static_cast<float>(to.latitude());
    map->SetCentre(fromLng + (toLng - fromLng) * t, fromLat + (toLat - fromLat) * t);
}

void PlayerControllerMap::AddExperienceMarker(engine::GameObject* marker,
                                              DataAssets::ARExperience* experience) {
    if (!marker3Ds || !marker)
        return;
    // Accepts only an object that the marker manager lists as an instance; anything else is
    // ignored without a message. The experience may be null, and GetMarkerFromLocation skips such
    // entries.
    for (const engine::MarkerItem& item : marker3Ds->Items())
        if (item.instance == marker) {
            experienceMarkers.push_back({marker, experience});
            return;
        }
}

void PlayerControllerMap::AddMarkers() {
    if (!marker3Ds || !mapExperienceList)
        return;
    for (const auto& experience : mapExperienceList->Experiences()) {
        if (!experience)
            continue;
        // The item is given a position but no link to its experience, which is why OnMarkerSpawned
        // has to find the experience again by location.
        engine::MarkerItem item;
        item.position = engine::Vector2(static_cast<float>(experience->longitude),
                                        static_cast<float>(experience->latitude));
        marker3Ds->Add(item);
    }
}

void PlayerControllerMap::OnMarkerSpawned(engine::GameObject* createdMarker) {
    engine::Log::Message("Spawned marker");
    // ItemOf accepts null, so a null marker is caught by the check below along with objects that
    // lack an item or an icon.
    const engine::MarkerItem* item = ItemOf(createdMarker);
    auto* icon = createdMarker ? createdMarker->GetComponent<AR::ARExperienceIcon>() : nullptr;
    if (!item || !icon || !mapExperienceList)
        return;
    // The loop does not stop at a match: if several experiences lie within the tolerance, each is
    // assigned in turn and the last in the list is the final call.
    for (const auto& experience : mapExperienceList->Experiences())
        if (experience && SameLocation(item->position, *experience))
            icon->AssignAssociatedExperience(experience.Get());
}

} // namespace Tovik
