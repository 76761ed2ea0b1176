#pragma once
// The navigation world of one engine (a module service, see Engine::Service): one Detour mesh that
// holds a tile for every enabled NavMeshSurface that has built one, the query object every search
// goes through, and the enabled agents and obstacles.
//
// Several surfaces: each surface's tile sits beside the others in the one mesh, so every query
// (NavMesh::SamplePosition, CalculatePath, an agent's destination) sees the union of all of them.
// Tiles are not joined to each other: a path leads across one surface's mesh only, and a destination
// on another surface gives a partial path to the nearest point reachable. At most kMaxSurfaces
// surfaces hold a mesh at once.
//
// The frame: the world steps once a frame in the Input phase, after the fixed steps and input and
// before Start and Update, in this order:
//   1. obstacles that were enabled, disabled or moved mark the surfaces they overlap for a rebuild;
//   2. surfaces whose transform moved since their build, and those marked, build again;
//   3. every enabled agent moves along its path by the frame's scaled time (NavMeshAgent.h).
// So Update reads where the agents went in this frame, a destination set in Update is planned at once
// (its path and remaining distance are there on return) and walked from the next frame on, and the
// animation step of the frame places bodies at the positions Update saw. A fault in one surface's
// build or one agent's step is logged and ends that step only.

#include "engine/math/Vector3.h"
#include "engine/nav/NavMeshBuilder.h"

#include <memory>
#include <string>
#include <vector>

class dtNavMeshQuery;
class dtQueryFilter;

namespace engine {

class Engine;
class NavMeshAgent;
class NavMeshObstacle;
class NavMeshSurface;

class NavMeshWorld {
public:
    static constexpr int kMaxSurfaces = 32;

    /// Adds the Input-phase hook to the current engine.
    NavMeshWorld();
    ~NavMeshWorld();
    NavMeshWorld(const NavMeshWorld&) = delete;
    NavMeshWorld& operator=(const NavMeshWorld&) = delete;

    /// The current engine's world.
    static NavMeshWorld& Current();

    /// The frame's step (see the top of this file).
    void Step();

    /// The polygon of the union nearest to `point` inside the box of `halfExtents` around it, over the
    /// areas of `areaMask`; false when there is none. `ref` is Detour's polygon reference.
    bool FindNearest(Vector3 point, Vector3 halfExtents, int areaMask, unsigned int& ref, Vector3& nearest);
    /// The one query object (main thread only) and a filter for `areaMask`, valid until the next call.
    dtNavMeshQuery& Query();
    const dtQueryFilter& Filter(int areaMask);
    /// Goes up by one whenever a tile is added or removed; an agent whose path was planned at an earlier
    /// version checks its polygons before it trusts them.
    unsigned long long meshVersion() const { return meshVersion_; }
    /// Number of surfaces holding a tile, and of enabled agents; for tests and benchmarks.
    int tileCount() const;
    int agentCount() const { return static_cast<int>(agents_.size()); }

private:
    friend class NavMeshAgent;
    friend class NavMeshObstacle;
    friend class NavMeshSurface;
    struct Detour;
    struct SurfaceEntry {
        NavMeshSurface* surface;
        int layer;
        unsigned int tile; // 0: no tile
        bool dirty;
    };

    // NavMeshSurface: join while enabled; replace or remove its tile.
    void AddSurface(NavMeshSurface& surface);
    void RemoveSurface(NavMeshSurface& surface);
    SurfaceEntry* Entry(const NavMeshSurface& surface);
    bool SetTile(NavMeshSurface& surface, NavMeshBuilder::Tile tile, std::string& error);
    void RemoveTile(NavMeshSurface& surface);
    /// The cut-out volumes of the enabled obstacles that reach into the box `min`..`max`.
    std::vector<NavMeshBuilder::CarveVolume> CarvesIn(Vector3 min, Vector3 max) const;
    /// Marks every surface whose mesh overlaps `min`..`max` for a rebuild at the next step.
    void MarkOverlapping(Vector3 min, Vector3 max);

    void AddAgent(NavMeshAgent& agent);
    void RemoveAgent(NavMeshAgent& agent);
    void AddObstacle(NavMeshObstacle& obstacle);
    void RemoveObstacle(NavMeshObstacle& obstacle);

    Engine* engine_ = nullptr;
    int hook_ = 0;
    std::unique_ptr<Detour> detour_;
    std::vector<SurfaceEntry> surfaces_;
    std::vector<NavMeshAgent*> agents_;       // in the order they were enabled
    std::vector<NavMeshObstacle*> obstacles_; // likewise
    unsigned long long meshVersion_ = 0;
};

} // namespace engine
