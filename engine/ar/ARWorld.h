#pragma once
// The world the simulated AR device looks at, authored in content as a data asset (content/ar/
// ar_world.json): metres, y up, the device starting at the origin.
//
//   { "asset": "ARWorld", "fields": {
//       "camera": { "start": { "pos": [0, 1.5, 0], "yaw": 0, "pitch": -30 } },
//       "surfaces": [
//         { "name": "Floor", "kind": "horizontal", "y": 0, "rect": [-8, -8, 8, 8], "holes": ["Pond"] },
//         { "name": "Pond", "kind": "water", "y": 0, "rect": [2.5, -0.5, 7.5, 6.5], "depth": 0.8 } ],
//       "anchors": [
//         { "name": "Anchor_X", "lat": 50.0, "lng": 10.0025, "pose": { "pos": [0, 0, 5], "yaw": 90 },
//           "trackRadiusM": 40, "viewConeDeg": 35, "maxRangeM": 15 } ],
//       "plane": { "initialMargin": 0.25, "updateStep": 0.05, "maxRayM": 6 },
//       "meshing": { "chunkCell": 2.0, "maxRayM": 8 },
//       "passthrough": { "floor": "#6b6b60", "table": "#7a5230", "water": "#2d5b73", "sky": "#9fb4c8" } } }
//
// "passthrough" colours the camera image the window draws of the world (the floor with its holes, the
// table top on legs, the water, a ring of reeds around it, a stone post at each anchor); "reed" and
// "stone" may be left out. The image is only drawn: no physics query ever meets it.
//
// A surface's `rect` is [xmin, zmin, xmax, zmax] at height `y`; `holes` names other surfaces whose
// rectangles are cut out of it (the floor around a pond). Yaw turns about y (0 looks along +z, 90 along
// +x); pitch is positive upwards. The file is checked when it is loaded: a name used twice, a hole that
// names no surface, an empty rectangle or a parameter out of range refuses it with the place in it.

#include "engine/core/DataAsset.h"
#include "engine/math/Color.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class TypeRegistry;

class ARWorld : public DataAsset {
public:
    static void Register(TypeRegistry& registry);

    /// A position with a heading (degrees) and, for the camera, a pitch (degrees, positive up).
    struct Pose {
        Vector3 pos;
        float yaw = 0;
        float pitch = 0;
    };
    struct Camera {
        /// Where the device stands and looks when the AR scene loads.
        Pose start{{0, 1.5f, 0}, 0, -30};
    };
    struct Surface {
        /// Horizontal: a plane can be detected on it. Water: only the world mesh finds it (a lid with
        /// walls down to `depth`).
        enum class Kind { Horizontal, Water };
        std::string name;
        Kind kind = Kind::Horizontal;
        float y = 0;
        /// [xmin, zmin, xmax, zmax].
        Vector4 rect;
        std::vector<std::string> holes;
        /// Water only: metres below `y`.
        float depth = 0;

        bool Contains(float x, float z) const {
            return x >= rect.x && x <= rect.z && z >= rect.y && z <= rect.w;
        }
    };
    /// A real place the device recognises: tracked while the device's position is within
    /// `trackRadiusM` of (lat, lng) and the camera sees `pose` within `maxRangeM` and `viewConeDeg`
    /// of its horizontal forward direction.
    struct Anchor {
        std::string name;
        double lat = 0;
        double lng = 0;
        Pose pose;
        float trackRadiusM = 40;
        float viewConeDeg = 35;
        float maxRangeM = 15;
    };
    struct PlaneParameters {
        /// Half the side of a new plane's square around the first hit, and the margin every later hit
        /// widens it to, metres.
        float initialMargin = 0.25f;
        /// The growth, metres, of one side that is reported as an update.
        float updateStep = 0.05f;
        /// How far the camera's centre ray looks for a surface.
        float maxRayM = 6;
    };
    struct MeshingParameters {
        /// The side of a square cell of the flat mesh, metres.
        float chunkCell = 2;
        float maxRayM = 8;
    };
    struct Passthrough {
        Color floor{0.42f, 0.42f, 0.38f};
        Color table{0.48f, 0.32f, 0.19f};
        Color water{0.18f, 0.36f, 0.45f};
        Color sky{0.62f, 0.71f, 0.78f};
        Color reed{0.36f, 0.40f, 0.22f};
        Color stone{0.55f, 0.54f, 0.50f};
    };

    Camera camera;
    std::vector<Surface> surfaces;
    std::vector<Anchor> anchors;
    PlaneParameters plane;
    MeshingParameters meshing;
    Passthrough passthrough;

    /// Where `ray` first meets a surface of `kind` within `maxDistance`, outside the surface's holes;
    /// `surface` is its index.
    struct Hit {
        int surface = -1;
        Vector3 point;
        float distance = 0;
    };
    std::optional<Hit> Cast(const Ray& ray, float maxDistance, bool horizontal, bool water) const;
    /// The parts of surface `surface` inside `within` ([xmin, zmin, xmax, zmax]) with its holes cut out,
    /// as rectangles that do not overlap; none of zero area.
    std::vector<Vector4> OpenArea(size_t surface, Vector4 within) const;
    /// `a` without `b`: up to four rectangles that do not overlap.
    static std::vector<Vector4> Subtract(Vector4 a, Vector4 b);

    /// Index of the surface or anchor named `name`; -1 when none.
    int FindSurface(std::string_view name) const;
    const Anchor* FindAnchor(std::string_view name) const;

    std::string CheckFields() const override;
};

} // namespace engine
