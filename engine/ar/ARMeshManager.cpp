#include "engine/ar/ARMeshManager.h"

#include "engine/ar/ARDevice.h"
#include "engine/ar/ARPlaneManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshRenderer.h"

#include <cmath>

namespace engine {
namespace {

/// [xmin, zmin, xmax, zmax] rectangles.
using Rects = std::vector<Vector4>;

bool Overlap(Vector4 a, Vector4 b) {
    return a.x < b.z && b.x < a.z && a.y < b.w && b.y < a.w;
}

/// `a` without `b`: up to four rectangles.
Rects Subtract(Vector4 a, Vector4 b) {
    if (!Overlap(a, b))
        return {a};
    Rects out;
    if (b.x > a.x)
        out.push_back({a.x, a.y, b.x, a.w});
    if (b.z < a.z)
        out.push_back({b.z, a.y, a.z, a.w});
    const float x0 = std::max(a.x, b.x), x1 = std::min(a.z, b.z);
    if (b.y > a.y)
        out.push_back({x0, a.y, x1, b.y});
    if (b.w < a.w)
        out.push_back({x0, b.w, x1, a.w});
    return out;
}

/// A quad with corners a, b, c, d in turn, seen clockwise from the side it faces.
void Quad(Mesh::Geometry& g, Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 normal) {
    const auto base = static_cast<uint32_t>(g.vertices.size());
    for (Vector3 v : {a, b, c, d}) {
        g.vertices.push_back(v);
        g.normals.push_back(normal);
        g.uv.push_back({v.x, v.z});
    }
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u})
        g.triangles.push_back(base + i);
}

/// A rectangle at height y facing up (clockwise seen from above: x right, z up the screen).
void Lid(Mesh::Geometry& g, Vector4 r, float y) {
    Quad(g, {r.x, y, r.y}, {r.x, y, r.w}, {r.z, y, r.w}, {r.z, y, r.y}, Vector3::Up());
}

} // namespace

void ARMeshManager::Register(TypeRegistry& r) {
    r.Component<ARMeshManager>("ARMeshManager")
        .Field("origin", &ARMeshManager::origin)
        .Method("DestroyAllMeshes", &ARMeshManager::DestroyAllMeshes);
}

ARMeshManager::ARMeshManager() = default;
ARMeshManager::~ARMeshManager() = default;

std::vector<MeshCollider*> ARMeshManager::meshes() const {
    std::vector<MeshCollider*> out;
    for (const Ref<MeshCollider>& c : chunks_)
        if (MeshCollider* chunk = c.Get())
            out.push_back(chunk);
    return out;
}

void ARMeshManager::DestroyAllMeshes() {
    for (MeshCollider* chunk : meshes())
        Engine::Destroy(&chunk->gameObject());
    chunks_.clear();
    meshedCells_.clear();
}

void ARMeshManager::MakeChunk(const std::string& name, Mesh::Geometry geometry) {
    GameObject& holder = origin ? *origin.Get() : gameObject();
    Transform& trackables = ARPlaneManager::TrackablesOf(holder);
    // The geometry is in world space; the chunk stands at the origin of "Trackables".
    for (Vector3& v : geometry.vertices)
        v = trackables.InverseTransformPoint(v);
    GameObject* made = Engine::Current().CreateGameObject(name);
    made->transform().SetParent(&trackables, false);
    geometry.subMeshes = {{0, static_cast<int>(geometry.triangles.size())}};
    auto mesh = std::make_unique<Mesh>();
    mesh->SetName(name);
    mesh->SetGeometry(geometry);
    MeshCollider* collider = made->AddComponent<MeshCollider>();
    collider->SetTriangles(geometry.vertices, geometry.triangles);
    made->AddComponent<MeshRenderer>()->meshAsset = mesh.get();
    meshes_.push_back(std::move(mesh));
    chunks_.push_back(collider);
}

void ARMeshManager::Update() {
    const ARDevice& device = Engine::Current().Service<ARDevice>();
    const ARWorld* world = device.world();
    if (!world)
        return;
    const auto hit = world->Cast(device.CenterRay(), world->meshing.maxRayM, true, true);
    if (!hit)
        return;
    const ARWorld::Surface& s = world->surfaces[hit->surface];
    if (s.kind == ARWorld::Surface::Kind::Water) {
        if (meshedCells_.emplace(std::tuple{hit->surface, 0, 0}, true).second) {
            Mesh::Geometry g;
            const Vector4 r = s.rect;
            const float top = s.y, bottom = s.y - s.depth;
            Lid(g, r, top);
            // Walls facing outwards, down to the bottom.
            Quad(g, {r.x, bottom, r.y}, {r.x, top, r.y}, {r.z, top, r.y}, {r.z, bottom, r.y},
                 Vector3::Back());
            Quad(g, {r.z, bottom, r.w}, {r.z, top, r.w}, {r.x, top, r.w}, {r.x, bottom, r.w},
                 Vector3::Forward());
            Quad(g, {r.x, bottom, r.w}, {r.x, top, r.w}, {r.x, top, r.y}, {r.x, bottom, r.y},
                 Vector3::Left());
            Quad(g, {r.z, bottom, r.y}, {r.z, top, r.y}, {r.z, top, r.w}, {r.z, bottom, r.w},
                 Vector3::Right());
            MakeChunk("Chunk_" + s.name, std::move(g));
        }
        return;
    }
    const float cell = world->meshing.chunkCell;
    const int i = static_cast<int>(std::floor(hit->point.x / cell));
    const int j = static_cast<int>(std::floor(hit->point.z / cell));
    if (!meshedCells_.emplace(std::tuple{hit->surface, i, j}, true).second)
        return;
    Rects parts{{std::max(s.rect.x, i * cell), std::max(s.rect.y, j * cell),
                 std::min(s.rect.z, (i + 1) * cell), std::min(s.rect.w, (j + 1) * cell)}};
    for (const std::string& hole : s.holes)
        if (const int h = world->FindSurface(hole); h >= 0) {
            Rects cut;
            for (Vector4 part : parts)
                for (Vector4 piece : Subtract(part, world->surfaces[h].rect))
                    cut.push_back(piece);
            parts = std::move(cut);
        }
    Mesh::Geometry g;
    for (Vector4 part : parts)
        if (part.x < part.z && part.y < part.w)
            Lid(g, part, s.y);
    std::string name = "Chunk_" + std::to_string(i) + "_" + std::to_string(j);
    for (const Ref<MeshCollider>& c : chunks_)
        if (c && c->gameObject().name() == name)
            name += "_" + s.name;
    MakeChunk(name, std::move(g));
}

} // namespace engine
