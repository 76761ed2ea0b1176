#pragma once
// The street-map component: the map's centre (longitude first, 32-bit floats, as the game reads and
// sets it), the projection of (lng, lat) onto the ground plane around that centre, the ground tiles,
// and the 3D-marker manager on the same object (MarkerManager).
//
// World scale: 1 world unit = `metresPerUnit` metres (55/15 = 3.667 m). The centre lies at the map
// object's origin; a position is at ((lng - cLng) * kLng, 0, (lat - cLat) * kLat) / metresPerUnit in
// the object's own space, x east, y up, z north, with kLat = 111,290.9 m per degree and
// kLng = kLat * cos(cLat) (MapProjection).
//
// Tiles: the map data is read by content key from the content-bundle service (the map bundle holds
// `mapKey`/index, the street graph and the tiles, see MapIndex and MapTile). On enable the component
// reads the index at once when the bundle is held already, else asks the service for it (the tiles show
// from the frame its answer arrives) and keeps the bundle held until it is destroyed. Tiles within
// `viewRadius` units of the centre are made into child objects of one child "MapTiles" (a MeshRenderer
// each, one dusk-coloured material per kind, the street names of the larger streets as 3D text turned
// to the main camera), and those that leave that radius are dropped.
//
// SetCentre moves the tiles, every marker and the player marker within the call, so a centre set in an
// Update (the follow flag, a focus animation) is drawn in the same frame, before the cameras' late
// placement. The component also brings tiles and markers up to date in LateUpdate, for a centre or
// marker position written as a field.

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <memory>
#include <string>

namespace engine {

class MarkerManager;
class TypeRegistry;

class StreetMap : public Behaviour {
public:
    static void Register(TypeRegistry& registry);

    StreetMap();
    ~StreetMap() override;

    /// The map centre, degrees: x longitude, y latitude.
    Vector2 centre{10.0000f, 49.9985f};
    /// Metres per world unit.
    float metresPerUnit = 3.667f;
    /// The content key of the map's data in the map bundle ("maps/OldTown": its index is
    /// "maps/OldTown/index").
    std::string mapKey = "maps/OldTown";
    /// Tiles whose square comes within this many world units of the centre are shown.
    float viewRadius = 250.0f;

    /// The centre, x longitude, y latitude.
    Vector2 GetCentre() const { return centre; }
    /// Sets the centre and moves the tiles and markers at once (see the top of this file).
    void SetCentre(float lng, float lat);

    /// The most recently enabled street map that is still enabled; null when none.
    static StreetMap* LiveInstance();

    /// The world position on the map's ground plane (y 0 in the map object's space) of (lng, lat).
    Vector3 WorldPosition(float lng, float lat) const;
    /// The same in the map object's own space.
    Vector3 LocalPosition(float lng, float lat) const;
    /// The (lng, lat) of a world position (its height is ignored): the inverse of WorldPosition.
    Vector2 ToLngLat(const Vector3& world) const;

    /// The marker manager on the same object (added when missing).
    MarkerManager& markers();

    /// Whether the map's index has been read (tiles can show).
    bool IsMapLoaded() const;
    /// The tiles shown now.
    int LoadedTileCount() const;
    /// The child holding the tiles; null before the first enable.
    GameObject* TilesRoot() const;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    struct State;
    /// Moves tiles and markers to the current centre, loading and dropping tiles.
    void Relayout();

    std::unique_ptr<State> state_;
};

} // namespace engine
