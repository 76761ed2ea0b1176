#pragma once
// Queries on the navigation mesh of the current engine: the union of the meshes of every enabled
// NavMeshSurface (see NavMeshWorld.h). Main thread only.
//
// Area masks: bit 0 is the walkable area, the only one a mesh has (NotWalkable is cut out, never a
// polygon); AllAreas takes every area.

#include "engine/math/Vector3.h"
#include "engine/nav/NavMeshHit.h"
#include "engine/nav/NavMeshPath.h"

namespace engine {

class NavMesh {
public:
    static constexpr int AllAreas = -1;
    static constexpr int WalkableArea = 0;

    /// The point of the mesh nearest to `sourcePosition` within `maxDistance` metres (a sphere around
    /// it), over the areas of `areaMask`. False, with `hit.hit` false, when no mesh is that near, when
    /// there is no mesh, and for a negative or NaN distance.
    static bool SamplePosition(Vector3 sourcePosition, NavMeshHit& hit, float maxDistance,
                               int areaMask = AllAreas);
    /// The shortest path over the mesh from `sourcePosition` to `targetPosition`, each taken to the
    /// nearest mesh point within kEndSearchDistance. True when a path was found (complete or partial,
    /// see NavMeshPath::Status); false with an invalid path when either point is not near the mesh.
    static bool CalculatePath(Vector3 sourcePosition, Vector3 targetPosition, int areaMask,
                              NavMeshPath& path);
    /// How far from the mesh (horizontally; twice that vertically) a path's ends, an agent's
    /// destination and an agent being placed may be, metres.
    static constexpr float kEndSearchDistance = 2.0f;
};

} // namespace engine
