#pragma once
// Builds one navigation-mesh tile from world-space triangles (Recast), for a NavMeshSurface. Pure: it
// reads only its arguments, so it can run on any thread.
//
// The steps: the triangles are voxelised into a height field of `voxelSize` cells (`voxelSize` / 2
// high); a walkable source's triangles are walkable where they slope no more than `agentSlope`, a
// not-walkable source's never. A not-walkable source also blocks the ground under it: every cell its
// triangles cover from above, from its lowest point less `agentClimb` to its highest, is cut out, so a
// box standing on a plane leaves a hole in the plane, not a walkable floor inside the box. Carve volumes
// (the enabled obstacles) are cut out the same way. Then spans too low for `agentHeight`, ledges and
// steps above `agentClimb` are dropped, the walkable area shrinks by `agentRadius` from every edge and
// hole, and the rest is cut into monotone regions and traced into convex polygons of at most six corners with
// a detail mesh that follows the ground's height.

#include "engine/math/Vector3.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class NavMeshBuilder {
public:
    /// What the agents that walk a mesh are like, and how fine the voxels are. Lengths in metres,
    /// the slope in degrees.
    struct Settings {
        float agentRadius = 0.25f;
        float agentHeight = 2.0f;
        float agentClimb = 0.3f;
        float agentSlope = 45.0f;
        /// The width of a voxel; half the radius keeps edges within about ten centimetres, and the
        /// radius a whole number of voxels.
        float voxelSize = 0.125f;
    };

    /// Triangles in world space, three vertex indices apiece.
    struct Source {
        std::vector<Vector3> vertices;
        std::vector<int> triangles;
        bool walkable = true;
    };

    /// A volume cut out of the mesh: a convex outline on the ground plane (x and z of each corner,
    /// in order around it) from `minY` to `maxY`.
    struct CarveVolume {
        std::vector<Vector3> outline;
        float minY = 0;
        float maxY = 0;
    };

    /// A built tile, ready for the navigation world: data allocated for Detour, which takes it over.
    struct Tile {
        Tile() = default;
        Tile(Tile&&) noexcept;
        Tile& operator=(Tile&&) noexcept;
        ~Tile();
        unsigned char* data = nullptr;
        int size = 0;
        int polygonCount = 0;
        Vector3 boundsMin, boundsMax;
        /// Hands the data over (to Detour, which frees it).
        unsigned char* Release();
    };

    /// Builds the tile of `sources` cut by `carves`, at tile layer `layer` of the world's one tile
    /// column. False with `error` set when Recast or Detour refuses; true with an empty tile (no data)
    /// when nothing walkable is left.
    static bool Build(const Settings& settings, const std::vector<Source>& sources,
                      const std::vector<CarveVolume>& carves, int layer, Tile& tile, std::string& error);
};

} // namespace engine
