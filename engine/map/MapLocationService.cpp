/*
 * Gives the map one position to read, chosen on each call from the emulated one, the device's last
 * fix or a fixed start. Starting and stopping reach the engine's LocationService in both modes,
 * while status and position bypass it in editor mode. Enabling the component starts the service,
 * and Update then hands the chosen position to the StreetMap.
 */
#include "engine/map/MapLocationService.h"

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/device/AppInfo.h"
#include "engine/map/StreetMap.h"

namespace engine {

namespace {
LocationService& Device() {
    return Engine::Current().Service<LocationService>();
}
} // namespace

void MapLocationService::Register(TypeRegistry& r) {
    r.Component<MapLocationService>("MapLocationService")
        .Field("followCentre", &MapLocationService::followCentre)
        .Field("emulatedPosition", &MapLocationService::emulatedPosition)
        .Method("StartService", &MapLocationService::StartService)
        .Method("StopService", &MapLocationService::StopService);
}

LocationService::Status MapLocationService::status() const {
    if (AppInfo::IsEditor())
        return LocationService::Status::Running;
    return Device().status();
}

void MapLocationService::StartService() {
    Device().Start();
}

void MapLocationService::StopService() {
    Device().Stop();
}

Vector2 MapLocationService::CurrentPosition() const {
    if (AppInfo::IsEditor())
        return emulatedPosition;
    // Before the first fix the optional is empty and the start constants below are used, so
    // callers get a usable position at once and need no separate "no fix" case.
    if (const std::optional<LocationFix> fix = Device().lastFix())
        return Vector2(static_cast<float>(fix->longitude), static_cast<float>(fix->latitude));
    return Vector2(static_cast<float>(LocationService::kStartLongitude),
                   static_cast<float>(LocationService::kStartLatitude));
}

void MapLocationService::OnEnable() {
    StartService();
}

void MapLocationService::Update() {
    if (!followCentre)
        return;
    // Looked up each frame; an object without a StreetMap is skipped.
    if (StreetMap* map = gameObject().GetComponent<StreetMap>()) {
        const Vector2 position = CurrentPosition();
        // Longitude goes first, matching x and y of the position; swapping them would still
        // compile.
        map->SetCentre(position.x, position.y);
    }
}

} // namespace engine
