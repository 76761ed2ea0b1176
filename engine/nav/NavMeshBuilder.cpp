/*
 * Turns world-space triangles into one block of Detour tile data by running Recast's stages in
 * order, each on the result of the one before. Build first gathers all sources into flat arrays
 * and decides per triangle whether it is walkable, then voxelises, filters, cuts, erodes, traces
 * polygons and packs them. Cutting has to come after the compact height field exists and before
 * erosion. Tile owns the finished buffer and frees it unless Release gives it away. No state
 * outlives a call: results leave through the tile and the error text.
 */
#include "engine/nav/NavMeshBuilder.h"

#include <DetourAlloc.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <utility>

namespace engine {
namespace {

// A surface of more cells than this is refused rather than allowed to take hundreds of megabytes:
// 16 million cells are a square of about 330 m at the default voxel.
constexpr long long kMaxCells = 16LL * 1024 * 1024;

// The deleters let unique_ptr own Recast's objects, which have to go back through Recast's own
// free functions, so the early returns in Build release whatever was allocated so far.
struct FreeHeightfield {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct FreeCompact {
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct FreeContours {
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
};
struct FreePolyMesh {
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
};
struct FreeDetail {
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};

/// Cuts out of `chf` every cell that a not-walkable source covers from above (see the header).
void MarkUnder(rcContext& ctx, const NavMeshBuilder::Source& source, float climb, rcCompactHeightfield& chf) {
    // front() below needs at least one vertex.
    if (source.vertices.empty())
        return;
    float minY = source.vertices.front().y, maxY = minY;
    for (const Vector3& v : source.vertices) {
        minY = std::min(minY, v.y);
        maxY = std::max(maxY, v.y);
    }
    // Counting up to t + 2 skips an incomplete last triangle and is false at once for an empty
    // list, with no unsigned subtraction to wrap.
    for (size_t t = 0; t + 2 < source.triangles.size(); t += 3) {
        // Each triangle is marked as its own convex polygon, of which Recast uses x and z only.
        // The height range belongs to the whole source: a box from 0 to 1 with a climb of 0.3 cuts
        // from -0.3 to 1, which takes in the ground at 0 it stands on.
        float corners[9];
        for (int c = 0; c < 3; ++c) {
            const Vector3& v =
                source.vertices[static_cast<size_t>(source.triangles[t + static_cast<size_t>(c)])];
            corners[c * 3] = v.x;
            corners[c * 3 + 1] = v.y;
            corners[c * 3 + 2] = v.z;
        }
        // Faces seen edge-on from above (the walls) cover nothing.
        const float area2 = (corners[3] - corners[0]) * (corners[8] - corners[2]) -
                            (corners[6] - corners[0]) * (corners[5] - corners[2]);
        // area2 is twice the signed area on the ground plane; its sign depends on the winding, so
        // only its size is tested.
        if (std::abs(area2) < 1e-8f)
            continue;
        rcMarkConvexPolyArea(&ctx, corners, 3, minY - climb, maxY, RC_NULL_AREA, chf);
    }
}

} // namespace

// The member initialisers have already set data to null, so the assignment finds nothing to free.
NavMeshBuilder::Tile::Tile(Tile&& other) noexcept {
    *this = std::move(other);
}

NavMeshBuilder::Tile& NavMeshBuilder::Tile::operator=(Tile&& other) noexcept {
    // Without this test a move onto itself would free the buffer it is about to keep.
    if (this != &other) {
        if (data)
            dtFree(data);
        // Nulling the other's pointer leaves one owner, so the buffer is not freed twice.
        data = std::exchange(other.data, nullptr);
        size = std::exchange(other.size, 0);
        polygonCount = other.polygonCount;
        boundsMin = other.boundsMin;
        boundsMax = other.boundsMax;
    }
    return *this;
}

NavMeshBuilder::Tile::~Tile() {
    if (data)
        dtFree(data);
}

// Afterwards the destructor frees nothing and the caller owns the buffer; the polygon count and
// bounds stay readable.
unsigned char* NavMeshBuilder::Tile::Release() {
    size = 0;
    return std::exchange(data, nullptr);
}

bool NavMeshBuilder::Build(const Settings& settings, const std::vector<Source>& sources,
                           const std::vector<CarveVolume>& carves, int layer, Tile& tile,
                           std::string& error) {
    // Frees what the caller's tile held, so a failure or an empty result never leaves old data in
    // it.
    tile = Tile();
    std::vector<float> verts;
    std::vector<int> tris;
    std::vector<unsigned char> areas;
    bool anyWalkable = false;
    float walkMinY = 0;
    const float slopeCos = std::cos(settings.agentSlope * 3.14159265f / 180.0f);
    for (const Source& source : sources) {
        // A source's indices count from its own first vertex. After a first source of 4 vertices,
        // index 0 of the second becomes 4.
        const int base = static_cast<int>(verts.size() / 3);
        for (const Vector3& v : source.vertices) {
            verts.push_back(v.x);
            verts.push_back(v.y);
            verts.push_back(v.z);
        }
        for (size_t t = 0; t + 2 < source.triangles.size(); t += 3) {
            const Vector3& a = source.vertices[static_cast<size_t>(source.triangles[t])];
            const Vector3& b = source.vertices[static_cast<size_t>(source.triangles[t + 1])];
            const Vector3& c = source.vertices[static_cast<size_t>(source.triangles[t + 2])];
            // The length is zero for a degenerate triangle, which is then not walkable and never
            // divided by. At 45 degrees slopeCos is about 0.707, so a 30 degree slope, with 0.866,
            // passes.
            const Vector3 n = Vector3::Cross(b - a, c - a);
            const float length = n.Magnitude();
            // Either way up: the engine's meshes do not all wind their fronts alike.
            const bool walkable = source.walkable && length > 0 && std::abs(n.y) / length > slopeCos;
            if (walkable) {
                const float low = std::min({a.y, b.y, c.y});
                walkMinY = anyWalkable ? std::min(walkMinY, low) : low;
                anyWalkable = true;
            }
            for (int k = 0; k < 3; ++k)
                tris.push_back(base + source.triangles[t + static_cast<size_t>(k)]);
            areas.push_back(walkable ? RC_WALKABLE_AREA : RC_NULL_AREA);
        }
    }
    // Also catches an empty source list, so the bounds below are never taken from no vertices.
    if (!anyWalkable)
        return true;

    rcConfig cfg;
    std::memset(&cfg, 0, sizeof(cfg));
    cfg.cs = settings.voxelSize;
    cfg.ch = settings.voxelSize * 0.5f;
    cfg.walkableSlopeAngle = settings.agentSlope;
    // Height and radius round up and climb rounds down, so voxels never grant an agent more than
    // its settings. With the defaults a layer is 0.0625: height 2 gives 32 layers, climb 0.3 gives
    // 4 (4.8 rounded down) and radius 0.25 gives 2 cells.
    cfg.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(settings.agentClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    // Region sizes are in cells: at a voxel of 0.125, 64 cells are 1 square metre and 400 are
    // 6.25.
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = 6;
    cfg.detailSampleDist = cfg.cs * 6.0f;
    cfg.detailSampleMaxError = cfg.ch;
    const int vertexCount = static_cast<int>(verts.size() / 3);
    const int triangleCount = static_cast<int>(areas.size());
    rcCalcBounds(verts.data(), vertexCount, cfg.bmin, cfg.bmax);
    // Room above the highest triangle for the clearance test and below the lowest for the carving.
    // The voxel layers are laid so that the lowest walkable ground falls just under a layer's top:
    // the mesh then lies on that ground, not up to a layer (2 cm at the default voxel) above it.
    cfg.bmax[1] += settings.agentHeight;
    // With the defaults and ground at 0 this goes 6 layers down, less a hundredth: -0.374375. The
    // ground is then 5.99 layers up, just under the sixth layer's top.
    float base = walkMinY - cfg.ch * (std::ceil(settings.agentClimb / cfg.ch) + 1) + 0.01f * cfg.ch;
    // Lowers the base by whole layers only, which keeps that alignment. With a lowest vertex at
    // -1, the gap of 10.01 layers becomes 11 and the base -1.061875.
    if (base > cfg.bmin[1])
        base -= std::ceil((base - cfg.bmin[1]) / cfg.ch) * cfg.ch;
    cfg.bmin[1] = base;
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    // Widened before multiplying so that a huge grid cannot overflow int, and tested before the
    // height field is allocated.
    if (static_cast<long long>(cfg.width) * cfg.height > kMaxCells) {
        error = "the surface is too large for its voxel size (" + std::to_string(cfg.width) + " x " +
                std::to_string(cfg.height) + " cells)";
        return false;
    }

    rcContext ctx(false);
    std::unique_ptr<rcHeightfield, FreeHeightfield> solid(rcAllocHeightfield());
    if (!solid ||
        !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch) ||
        !rcRasterizeTriangles(&ctx, verts.data(), vertexCount, tris.data(), areas.data(), triangleCount,
                              *solid, cfg.walkableClimb)) {
        error = "the triangles could not be voxelised";
        return false;
    }
    // This filter can make a low not-walkable step walkable again, so it runs before the two that
    // remove spans.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    std::unique_ptr<rcCompactHeightfield, FreeCompact> chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf)) {
        error = "the height field could not be compacted";
        return false;
    }
    // The compact field holds its own copy of the spans, so this memory can go before the later
    // stages allocate theirs.
    solid.reset();
    // Cut before the erosion, so that the agents keep their radius away from what is cut out too.
    for (const Source& source : sources)
        if (!source.walkable)
            MarkUnder(ctx, source, settings.agentClimb, *chf);
    for (const CarveVolume& carve : carves) {
        std::vector<float> outline;
        for (const Vector3& v : carve.outline) {
            outline.push_back(v.x);
            outline.push_back(carve.minY);
            outline.push_back(v.z);
        }
        // Nine floats are three corners; an outline with fewer encloses nothing and is skipped.
        if (outline.size() >= 9)
            rcMarkConvexPolyArea(&ctx, outline.data(), static_cast<int>(carve.outline.size()), carve.minY,
                                 carve.maxY, RC_NULL_AREA, *chf);
    }
    // Monotone regions: a third of the time of the watershed's, at the price of longer, thinner
    // polygons, which the path's corners do not show.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf) ||
        !rcBuildRegionsMonotone(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) {
        error = "the walkable regions could not be found";
        return false;
    }
    std::unique_ptr<rcContourSet, FreeContours> contours(rcAllocContourSet());
    if (!contours || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours)) {
        error = "the region outlines could not be traced";
        return false;
    }
    std::unique_ptr<rcPolyMesh, FreePolyMesh> polys(rcAllocPolyMesh());
    if (!polys || !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *polys)) {
        error = "the polygons could not be built";
        return false;
    }
    // Cutting and erosion can leave nothing. That counts as success with an empty tile, and it has
    // to return here because Detour refuses to build from zero polygons.
    if (polys->npolys == 0)
        return true;
    std::unique_ptr<rcPolyMeshDetail, FreeDetail> detail(rcAllocPolyMeshDetail());
    if (!detail ||
        !rcBuildPolyMeshDetail(&ctx, *polys, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *detail)) {
        error = "the detail mesh could not be built";
        return false;
    }
    // One area (0, walkable) and one flag (1) for every polygon left.
    for (int i = 0; i < polys->npolys; ++i) {
        polys->areas[i] = 0;
        // Detour's default query filter passes over polygons whose flags are zero, so they need a
        // bit set to be found.
        polys->flags[i] = 1;
    }

    dtNavMeshCreateParams params;
    std::memset(&params, 0, sizeof(params));
    params.verts = polys->verts;
    params.vertCount = polys->nverts;
    params.polys = polys->polys;
    params.polyAreas = polys->areas;
    params.polyFlags = polys->flags;
    params.polyCount = polys->npolys;
    params.nvp = polys->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // These three are in metres, unlike the voxel counts in cfg.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentClimb;
    params.tileX = 0;
    params.tileY = 0;
    params.tileLayer = layer;
    // Polygon vertices are stored as whole cells and layers from this corner, so the bounds and
    // cell sizes must be the ones the polygons were built with.
    std::memcpy(params.bmin, polys->bmin, sizeof(params.bmin));
    std::memcpy(params.bmax, polys->bmax, sizeof(params.bmax));
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) {
        error = "the mesh data could not be made (too many vertices?)";
        return false;
    }
    // Reached only when every stage succeeded. Detour allocated the buffer, hence dtFree in Tile,
    // and it is a packed copy that does not depend on the Recast objects freed on return.
    tile.data = data;
    tile.size = size;
    tile.polygonCount = polys->npolys;
    tile.boundsMin = {polys->bmin[0], polys->bmin[1], polys->bmin[2]};
    tile.boundsMax = {polys->bmax[0], polys->bmax[1], polys->bmax[2]};
    return true;
}

} // namespace engine
