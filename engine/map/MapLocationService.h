#pragma once
// The street map's own location service: the device position as the map sees it, and the follow flag
// that keeps the map centred on it. Outside editor mode the position is the device's
// (LocationService's last fix, narrowed to floats); in editor mode it is `emulatedPosition`, which the
// game moves itself.
//
// Frame order: the device position is brought up to date in the Input phase; in its Update, while
// `followCentre` is set, this component sets the centre of the StreetMap on its object to the current
// position, which moves the tiles and markers at once, before any LateUpdate (the cameras' placement).

#include "engine/core/Behaviour.h"
#include "engine/location/LocationService.h"
#include "engine/math/Vector2.h"

namespace engine {

class TypeRegistry;

class MapLocationService : public Behaviour {
public:
    static void Register(TypeRegistry& registry);

    /// While set, the map centre follows CurrentPosition() every frame.
    bool followCentre = false;
    /// The position used in editor mode, degrees: x longitude, y latitude.
    Vector2 emulatedPosition{10.0000f, 49.9985f};

    /// The device service's status (Running in editor mode, where the emulated position is used).
    LocationService::Status status() const;
    /// Starts the device's location service (also done when the component is enabled).
    void StartService();
    /// Stops the device's location service.
    void StopService();
    /// x longitude, y latitude: the device's last fix (the trail's start before the first), or the
    /// emulated position in editor mode.
    Vector2 CurrentPosition() const;

    void OnEnable() override;
    void Update() override;
};

} // namespace engine
