/*
 * Gathers world-space triangles from an object tree and has them built into one navigation tile.
 * Enabling joins the NavMeshWorld and then calls BuildNavMesh, which clamps the settings, collects
 * the sources, asks the world for the obstacles reaching into their box, runs the builder and
 * hands the tile to SetTile. The world writes the polygon count and bounds back into the surface,
 * and its step calls BuildNavMesh again when the surface is marked or has moved.
 */
#include "engine/nav/NavMeshSurface.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/nav/NavMeshModifier.h"
#include "engine/nav/NavMeshWorld.h"
#include "engine/render/MeshRenderer.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

// Bits 0, 1 and 2 of a corner's index choose max over min in x, y and z, and the face table relies
// on that: corner 5 is max x, min y, max z.
void AddBox(NavMeshBuilder::Source& s, Vector3 min, Vector3 max) {
    const int base = static_cast<int>(s.vertices.size());
    for (int i = 0; i < 8; ++i)
        s.vertices.push_back({(i & 1) ? max.x : min.x, (i & 2) ? max.y : min.y, (i & 4) ? max.z : min.z});
    // Two triangles a face: bottom, top, then the four sides.
    static constexpr int kFaces[6][4] = {{0, 1, 5, 4}, {2, 6, 7, 3}, {0, 2, 3, 1},
                                         {4, 5, 7, 6}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    for (const auto& f : kFaces)
        for (int t : {f[0], f[1], f[2], f[0], f[2], f[3]})
            s.triangles.push_back(base + t);
}

/// A twelve-sided prism of `radius` around the y axis from `bottom` to `top`, capped.
void AddPrism(NavMeshBuilder::Source& s, float radius, float bottom, float top) {
    constexpr int kSides = 12;
    const int base = static_cast<int>(s.vertices.size());
    for (int i = 0; i < kSides; ++i) {
        const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kSides;
        // Corner i of the bottom ring gets index 2i and the one above it 2i + 1, which the
        // triangles below count on.
        s.vertices.push_back({std::cos(a) * radius, bottom, std::sin(a) * radius});
        s.vertices.push_back({std::cos(a) * radius, top, std::sin(a) * radius});
    }
    for (int i = 0; i < kSides; ++i) {
        const int j = (i + 1) % kSides;
        for (int t : {2 * i, 2 * j, 2 * j + 1, 2 * i, 2 * j + 1, 2 * i + 1})
            s.triangles.push_back(base + t);
        // Sides touching corner 0 would give flat triangles, so i = 0 and i = 11 are skipped. That
        // leaves ten triangles a cap, 44 in all with the 24 of the sides.
        if (i > 0 && j > 0) { // fans from corner 0
            for (int t : {0, 2 * i, 2 * j})
                s.triangles.push_back(base + t);
            for (int t : {1, 2 * j + 1, 2 * i + 1})
                s.triangles.push_back(base + t);
        }
    }
}

/// The renderer's triangles in its object's own space.
NavMeshBuilder::Source LocalTriangles(const MeshRenderer& renderer) {
    NavMeshBuilder::Source s;
    if (const Mesh* asset = renderer.meshAsset.Get()) {
        s.vertices = asset->vertices();
        s.triangles.assign(asset->triangles().begin(), asset->triangles().end());
        return s;
    }
    switch (renderer.mesh) {
    case MeshRenderer::Mesh::Box:
        AddBox(s, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f});
        break;
    case MeshRenderer::Mesh::Sphere:
        AddPrism(s, 0.5f, -0.5f, 0.5f);
        break;
    case MeshRenderer::Mesh::Capsule:
    case MeshRenderer::Mesh::Cylinder:
        AddPrism(s, 0.5f, -1, 1);
        break;
    case MeshRenderer::Mesh::Plane:
        s.vertices = {{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}};
        s.triangles = {0, 1, 2, 0, 2, 3};
        break;
    case MeshRenderer::Mesh::Quad:
        s.vertices = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}};
        s.triangles = {0, 1, 2, 0, 2, 3};
        break;
    }
    return s;
}

} // namespace

void NavMeshSurface::Register(TypeRegistry& r) {
    r.Enum<CollectObjects>("NavMeshSurface.CollectObjects")
        .Value("MarkedWithModifier", CollectObjects::MarkedWithModifier)
        .Value("Children", CollectObjects::Children);
    r.Component<NavMeshSurface>("NavMeshSurface")
        .Field("agentRadius", &NavMeshSurface::agentRadius)
        .Field("agentHeight", &NavMeshSurface::agentHeight)
        .Field("agentClimb", &NavMeshSurface::agentClimb)
        .Field("agentSlope", &NavMeshSurface::agentSlope)
        .Field("voxelSize", &NavMeshSurface::voxelSize)
        .Field("collectObjects", &NavMeshSurface::collectObjects)
        .Method("BuildNavMesh", &NavMeshSurface::BuildNavMesh)
        .Method("RemoveData", &NavMeshSurface::RemoveData);
}

NavMeshSurface::NavMeshSurface() = default;

NavMeshSurface::~NavMeshSurface() {
    if (world_)
        world_->RemoveSurface(*this);
}

// The order matters: BuildNavMesh refuses without world_ and needs the entry, with its layer, that
// AddSurface makes.
void NavMeshSurface::OnEnable() {
    world_ = &Engine::Current().Service<NavMeshWorld>();
    world_->AddSurface(*this);
    BuildNavMesh();
}

void NavMeshSurface::OnDisable() {
    if (world_)
        world_->RemoveSurface(*this);
    world_ = nullptr;
    polygonCount_ = 0;
    boundsMin_ = boundsMax_ = Vector3::Zero();
}

bool NavMeshSurface::hasNavMesh() const {
    return world_ && polygonCount_ > 0;
}

NavMeshBuilder::Settings NavMeshSurface::BuildSettings() const {
    NavMeshBuilder::Settings s;
    // Values out of range are clamped in this copy only; the component keeps what was set. An
    // agentSlope of 120 builds as 89.9, a voxelSize of 0 as 0.01.
    s.agentRadius = std::max(0.0f, agentRadius);
    s.agentHeight = std::max(0.01f, agentHeight);
    s.agentClimb = std::max(0.0f, agentClimb);
    s.agentSlope = std::clamp(agentSlope, 0.0f, 89.9f);
    s.voxelSize = std::max(0.01f, voxelSize);
    return s;
}

std::vector<NavMeshBuilder::Source> NavMeshSurface::CollectSources() const {
    std::vector<NavMeshBuilder::Source> out;
    Collect(transform(), nullptr, true, out);
    return out;
}

// Walks the tree depth first, handing down the modifier that governs objects without one of their
// own. An object switched off ends the walk for its whole branch, the root excepted.
void NavMeshSurface::Collect(const Transform& at, const NavMeshModifier* inherited, bool isRoot,
                             std::vector<NavMeshBuilder::Source>& out) const {
    const GameObject& go = at.gameObject();
    if (!isRoot && !go.activeSelf())
        return;
    const NavMeshModifier* own = nullptr;
    for (NavMeshModifier* m : go.GetComponents<NavMeshModifier>())
        if (m->enabled()) {
            own = m;
            break;
        }
    const NavMeshModifier* governing = own ? own : inherited;
    // Without a governing modifier the collectObjects mode decides. Leaving an object out does not
    // stop the walk, so a child with its own modifier can still be taken.
    const bool take = governing ? !governing->ignoreFromBuild : collectObjects == CollectObjects::Children;
    if (take) {
        const Matrix4x4 toWorld = at.localToWorldMatrix();
        for (const MeshRenderer* renderer : go.GetComponents<MeshRenderer>()) {
            NavMeshBuilder::Source s = LocalTriangles(*renderer);
            for (Vector3& v : s.vertices)
                v = toWorld.MultiplyPoint3x4(v);
            s.walkable = !governing || governing->area == NavMeshModifier::Area::Walkable;
            if (!s.triangles.empty())
                out.push_back(std::move(s));
        }
    }
    // A modifier with applyToChildren off is passed over, not treated as none: if it says Walkable
    // below a NotWalkable parent that does apply to its children, the objects beneath it are
    // NotWalkable again.
    const NavMeshModifier* below = own && own->applyToChildren ? own : inherited;
    for (const Transform* child : at.children())
        Collect(*child, below, false, out);
}

bool NavMeshSurface::BuildNavMesh() {
    if (!world_ || !isActiveAndEnabled()) {
        Log::Error("NavMeshSurface.BuildNavMesh of " + DescribeObject(this) + ": the surface is not enabled");
        return false;
    }
    const NavMeshBuilder::Settings settings = BuildSettings();
    const std::vector<NavMeshBuilder::Source> sources = CollectSources();
    Vector3 min, max;
    bool any = false;
    for (const NavMeshBuilder::Source& s : sources)
        for (const Vector3& v : s.vertices) {
            // The first vertex seeds the box, so the origin is not drawn into it when the content
            // lies elsewhere.
            min = any ? Vector3::Min(min, v) : v;
            max = any ? Vector3::Max(max, v) : v;
            any = true;
        }
    const NavMeshWorld::SurfaceEntry* entry = world_->Entry(*this);
    if (!entry) {
        Log::Error("NavMeshSurface.BuildNavMesh of " + DescribeObject(this) + ": more than " +
                   std::to_string(NavMeshWorld::kMaxSurfaces) + " surfaces are enabled");
        return false;
    }
    // Head room counts: with flat ground at y = 0 and an agentHeight of 2, an obstacle hanging at
    // y = 1.5 above it still reaches the box and is passed to the build.
    const std::vector<NavMeshBuilder::CarveVolume> carves =
        any ? world_->CarvesIn(min, max + Vector3(0, settings.agentHeight, 0))
            : std::vector<NavMeshBuilder::CarveVolume>{};
    sourceMin_ = min;
    sourceMax_ = max + Vector3(0, settings.agentHeight, 0);
    hasSources_ = any;
    // Taken before the build, so that a content that fails to build is not tried again every frame.
    builtAt_ = transform().localToWorldMatrix();
    NavMeshBuilder::Tile tile;
    std::string error;
    // SetTile runs only when Build succeeded, so a failed Build leaves the present tile in place.
    if (!NavMeshBuilder::Build(settings, sources, carves, entry->layer, tile, error) ||
        !world_->SetTile(*this, std::move(tile), error)) {
        Log::Error("NavMeshSurface.BuildNavMesh of " + DescribeObject(this) + ": " + error);
        return false;
    }
    ++buildCount_;
    return true;
}

// The surface keeps its entry and layer, so a later BuildNavMesh, or a step that finds it marked
// or moved, can give it a mesh again.
void NavMeshSurface::RemoveData() {
    if (world_)
        world_->RemoveTile(*this);
}

bool NavMeshSurface::MovedSinceBuild() const {
    // The world matrix takes in the parents' motion too. Comparing with the pose of the last
    // build, not of the last step, lets small movements add up until one element differs by more
    // than 1e-5.
    const Matrix4x4 now = transform().localToWorldMatrix();
    for (int i = 0; i < 16; ++i)
        if (std::abs(now.m[i] - builtAt_.m[i]) > 1e-5f)
            return true;
    return false;
}

} // namespace engine
