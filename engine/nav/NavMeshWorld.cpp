/*
 * Holds the Detour mesh and keeps its tiles in step with the enabled surfaces and obstacles. A
 * surface gets an entry with a layer of its own, SetTile and RemoveTile swap the tile behind it,
 * and obstacle changes only set dirty flags. Step, called from the engine's Input hook, turns
 * flags and moved transforms into rebuilds, which come back through CarvesIn and SetTile, and then
 * steps the agents. Searches share one query object and one filter.
 */
#include "engine/nav/NavMeshWorld.h"

#include "engine/core/Engine.h"
#include "engine/core/Guard.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSurface.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// The header stores references as plain unsigned int; a Detour built with 64-bit references stops
// the compile here instead of losing bits.
static_assert(sizeof(dtPolyRef) == sizeof(unsigned int) && sizeof(dtTileRef) == sizeof(unsigned int));

// Every surface's tile lies in one tile column of this size, on a layer of its own, so tiles never
// need a grid of their own and a surface may lie anywhere within 100 km of the origin.
constexpr float kColumnHalfWidth = 100000.0f;
constexpr int kPolyBits = 15; // up to 32768 polygons a surface
constexpr int kMaxNodes = 4096;

bool Overlap(Vector3 aMin, Vector3 aMax, Vector3 bMin, Vector3 bMax) {
    return aMin.x <= bMax.x && bMin.x <= aMax.x && aMin.y <= bMax.y && bMin.y <= aMax.y && aMin.z <= bMax.z &&
           bMin.z <= aMax.z;
}

} // namespace

struct NavMeshWorld::Detour {
    dtNavMesh* mesh = dtAllocNavMesh();
    dtNavMeshQuery* query = dtAllocNavMeshQuery();
    dtQueryFilter filter;
    Detour() {
        dtNavMeshParams params{};
        params.orig[0] = -kColumnHalfWidth;
        params.orig[1] = 0;
        params.orig[2] = -kColumnHalfWidth;
        params.tileWidth = 2 * kColumnHalfWidth;
        params.tileHeight = 2 * kColumnHalfWidth;
        // Tiles and polygons share the 32-bit reference with Detour's salt, which needs at least
        // 10 bits: 32 tiles take 5 and the polygons 15, leaving 12. Raising either limit eats into
        // that.
        params.maxTiles = kMaxSurfaces;
        params.maxPolys = 1 << kPolyBits;
        mesh->init(&params);
        query->init(mesh, kMaxNodes);
    }
    ~Detour() {
        dtFreeNavMeshQuery(query);
        dtFreeNavMesh(mesh);
    }
};

NavMeshWorld::NavMeshWorld()
    : engine_(&Engine::Current()), hook_(engine_->AddHook(Engine::Hook::Input, [this] { Step(); })),
      detour_(std::make_unique<Detour>()) {}

NavMeshWorld::~NavMeshWorld() {
    // The hook's lambda holds this, so it must not outlive the world.
    engine_->RemoveHook(hook_);
}

NavMeshWorld& NavMeshWorld::Current() {
    return Engine::Current().Service<NavMeshWorld>();
}

dtNavMeshQuery& NavMeshWorld::Query() {
    return *detour_->query;
}

// One filter is reused, so a second call changes what the first returned. Only the low 16 bits of
// the mask count; -1 therefore lets through every polygon with any flag set.
const dtQueryFilter& NavMeshWorld::Filter(int areaMask) {
    detour_->filter.setIncludeFlags(static_cast<unsigned short>(areaMask & 0xffff));
    detour_->filter.setExcludeFlags(0);
    return detour_->filter;
}

int NavMeshWorld::tileCount() const {
    return static_cast<int>(
        std::count_if(surfaces_.begin(), surfaces_.end(), [](const SurfaceEntry& e) { return e.tile != 0; }));
}

bool NavMeshWorld::FindNearest(Vector3 point, Vector3 halfExtents, int areaMask, unsigned int& ref,
                               Vector3& nearest) {
    if (tileCount() == 0)
        return false;
    const float center[3] = {point.x, point.y, point.z};
    // Detour visits each tile column the box touches, so the cap keeps a huge or infinite extent
    // down to a few of them.
    const float extents[3] = {std::min(halfExtents.x, kColumnHalfWidth),
                              std::min(halfExtents.y, kColumnHalfWidth),
                              std::min(halfExtents.z, kColumnHalfWidth)};
    float found[3];
    dtPolyRef poly = 0;
    // Detour reports an empty box as success with reference 0, hence the second test. On false,
    // ref and nearest stay untouched.
    if (dtStatusFailed(detour_->query->findNearestPoly(center, extents, &Filter(areaMask), &poly, found)) ||
        poly == 0)
        return false;
    ref = poly;
    nearest = {found[0], found[1], found[2]};
    return true;
}

NavMeshWorld::SurfaceEntry* NavMeshWorld::Entry(const NavMeshSurface& surface) {
    for (SurfaceEntry& e : surfaces_)
        if (e.surface == &surface)
            return &e;
    return nullptr;
}

void NavMeshWorld::AddSurface(NavMeshSurface& surface) {
    if (Entry(surface) || static_cast<int>(surfaces_.size()) >= kMaxSurfaces)
        return; // BuildNavMesh reports a surface left out
    int layer = 0;
    // Takes the lowest free layer: with 0 and 2 in use, the next surface gets 1. Layers must
    // differ because all tiles lie in the same column.
    while (std::any_of(surfaces_.begin(), surfaces_.end(),
                       [&](const SurfaceEntry& e) { return e.layer == layer; }))
        ++layer;
    surfaces_.push_back({&surface, layer, 0, false});
}

void NavMeshWorld::RemoveSurface(NavMeshSurface& surface) {
    RemoveTile(surface);
    std::erase_if(surfaces_, [&](const SurfaceEntry& e) { return e.surface == &surface; });
}

bool NavMeshWorld::SetTile(NavMeshSurface& surface, NavMeshBuilder::Tile tile, std::string& error) {
    SurfaceEntry* entry = Entry(surface);
    if (!entry) {
        error = "the surface is not in the navigation world";
        return false;
    }
    // The old tile holds this surface's column and layer, and Detour refuses a second one there,
    // so it has to go before addTile.
    RemoveTile(surface);
    entry->dirty = false;
    if (!tile.data)
        return true; // nothing walkable
    const int size = tile.size;
    const Vector3 min = tile.boundsMin, max = tile.boundsMax;
    const int polygons = tile.polygonCount;
    unsigned char* data = tile.Release();
    dtTileRef ref = 0;
    // With DT_TILE_FREE_DATA, Detour owns the buffer once the tile is added and frees it on
    // removal; after a failure it is still ours, hence the dtFree.
    if (dtStatusFailed(detour_->mesh->addTile(data, size, DT_TILE_FREE_DATA, 0, &ref))) {
        dtFree(data);
        error = "the mesh could not be added (" + std::to_string(polygons) + " polygons; at most " +
                std::to_string(1 << kPolyBits) + ")";
        return false;
    }
    entry->tile = ref;
    surface.polygonCount_ = polygons;
    surface.boundsMin_ = min;
    surface.boundsMax_ = max;
    // Replacing a tile raises the version by two, once in RemoveTile and once here.
    ++meshVersion_;
    return true;
}

void NavMeshWorld::RemoveTile(NavMeshSurface& surface) {
    SurfaceEntry* entry = Entry(surface);
    if (!entry || entry->tile == 0)
        return;
    detour_->mesh->removeTile(entry->tile, nullptr, nullptr);
    entry->tile = 0;
    surface.polygonCount_ = 0;
    surface.boundsMin_ = surface.boundsMax_ = Vector3::Zero();
    ++meshVersion_;
}

std::vector<NavMeshBuilder::CarveVolume> NavMeshWorld::CarvesIn(Vector3 min, Vector3 max) const {
    std::vector<NavMeshBuilder::CarveVolume> out;
    for (const NavMeshObstacle* obstacle : obstacles_) {
        NavMeshBuilder::CarveVolume v = obstacle->Volume();
        if (v.outline.empty())
            continue;
        Vector3 vMin(v.outline.front().x, v.minY, v.outline.front().z), vMax = vMin;
        for (const Vector3& p : v.outline) {
            vMin = Vector3::Min(vMin, Vector3(p.x, v.minY, p.z));
            vMax = Vector3::Max(vMax, Vector3(p.x, v.maxY, p.z));
        }
        if (Overlap(vMin, vMax, min, max))
            out.push_back(std::move(v));
    }
    return out;
}

void NavMeshWorld::MarkOverlapping(Vector3 min, Vector3 max) {
    // Tests the box of the collected triangles, so a surface whose ground was wholly cut away is
    // still marked when the obstacle leaves.
    for (SurfaceEntry& e : surfaces_)
        if (e.surface->hasSources_ && Overlap(min, max, e.surface->sourceMin_, e.surface->sourceMax_))
            e.dirty = true;
}

void NavMeshWorld::AddAgent(NavMeshAgent& agent) {
    if (std::find(agents_.begin(), agents_.end(), &agent) == agents_.end())
        agents_.push_back(&agent);
}

void NavMeshWorld::RemoveAgent(NavMeshAgent& agent) {
    std::erase(agents_, &agent);
}

void NavMeshWorld::AddObstacle(NavMeshObstacle& obstacle) {
    if (std::find(obstacles_.begin(), obstacles_.end(), &obstacle) != obstacles_.end())
        return;
    obstacles_.push_back(&obstacle);
    // An empty record makes Changed report the whole new volume, so joining marks the surfaces
    // under it without waiting for a movement.
    obstacle.carved_ = {};
    Vector3 min, max;
    if (obstacle.Changed(min, max))
        MarkOverlapping(min, max);
}

void NavMeshWorld::RemoveObstacle(NavMeshObstacle& obstacle) {
    if (std::find(obstacles_.begin(), obstacles_.end(), &obstacle) == obstacles_.end())
        return;
    std::erase(obstacles_, &obstacle);
    // The recorded volume, not the present pose, tells which surfaces to mark. Their rebuild
    // leaves this obstacle out because CarvesIn goes by the list it was just erased from.
    const NavMeshBuilder::CarveVolume& v = obstacle.carved_;
    if (!v.outline.empty()) {
        Vector3 min(v.outline.front().x, v.minY, v.outline.front().z), max = min;
        for (const Vector3& p : v.outline) {
            min = Vector3::Min(min, Vector3(p.x, v.minY, p.z));
            max = Vector3::Max(max, Vector3(p.x, v.maxY, p.z));
        }
        MarkOverlapping(min, max);
    }
    obstacle.carved_ = {};
}

// Obstacles come first so that their marks are acted on in this same step, and agents last so that
// they walk the rebuilt mesh.
void NavMeshWorld::Step() {
    for (NavMeshObstacle* obstacle : obstacles_) {
        Vector3 min, max;
        if (obstacle->Changed(min, max))
            MarkOverlapping(min, max);
    }
    // Builds log their own faults; a snapshot, as a build's fault report may run code that changes the list.
    std::vector<NavMeshSurface*> rebuild;
    for (const SurfaceEntry& e : surfaces_)
        if (e.dirty || e.surface->MovedSinceBuild())
            rebuild.push_back(e.surface);
    // Looked up again by address, so a surface that left the list during an earlier build of this
    // loop is skipped.
    for (NavMeshSurface* surface : rebuild)
        if (Entry(*surface))
            Guarded("Navigation mesh build", surface, [&] { surface->BuildNavMesh(); });
    const float delta = Time::DeltaTime();
    // A copy, since an agent's step may add or remove agents: one removed meanwhile is skipped by
    // the search below, one added waits for the next step.
    const std::vector<NavMeshAgent*> snapshot = agents_;
    for (NavMeshAgent* agent : snapshot)
        if (std::find(agents_.begin(), agents_.end(), agent) != agents_.end())
            Guarded("Navigation agent step", agent, [&] { agent->Step(delta); });
}

} // namespace engine
