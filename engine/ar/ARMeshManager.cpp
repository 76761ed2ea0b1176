#include "engine/ar/ARMeshManager.h"

#include "engine/ar/ARDevice.h"
#include "engine/ar/ARPlaneManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// The side of the squares a chunk's surface is cut into, metres, on a grid fixed to the world, so
/// that the wireframe of neighbouring chunks lines up.
constexpr float kGrid = 0.5f;

/// The grid lines of [from, to]: the ends and every multiple of kGrid between them.
std::vector<float> Cuts(float from, float to) {
    std::vector<float> out{from};
    for (float c = (std::floor(from / kGrid) + 1) * kGrid; c < to - 1e-4f; c += kGrid)
        if (c > from + 1e-4f)
            out.push_back(c);
    out.push_back(to);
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

/// A rectangle at height y facing up (clockwise seen from above: x right, z up the screen), in grid
/// squares.
void Lid(Mesh::Geometry& g, Vector4 r, float y) {
    const std::vector<float> xs = Cuts(r.x, r.z), zs = Cuts(r.y, r.w);
    for (size_t i = 0; i + 1 < xs.size(); ++i)
        for (size_t j = 0; j + 1 < zs.size(); ++j)
            Quad(g, {xs[i], y, zs[j]}, {xs[i], y, zs[j + 1]}, {xs[i + 1], y, zs[j + 1]},
                 {xs[i + 1], y, zs[j]}, Vector3::Up());
}

/// A wall from `a` to `b` (points on the floor of the wall, at `bottom`) up to `top`, facing `normal`,
/// in grid-wide strips; seen from its front, a runs to b from left to right.
void Wall(Mesh::Geometry& g, Vector3 a, Vector3 b, float bottom, float top, Vector3 normal) {
    const bool alongX = std::abs(b.x - a.x) > std::abs(b.z - a.z);
    const float from = alongX ? a.x : a.z, to = alongX ? b.x : b.z;
    std::vector<float> cuts = Cuts(std::min(from, to), std::max(from, to));
    if (from > to)
        std::reverse(cuts.begin(), cuts.end());
    const auto at = [&](float c, float y) { return alongX ? Vector3(c, y, a.z) : Vector3(a.x, y, c); };
    for (size_t i = 0; i + 1 < cuts.size(); ++i)
        Quad(g, at(cuts[i], bottom), at(cuts[i], top), at(cuts[i + 1], top), at(cuts[i + 1], bottom), normal);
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

GameObject& ARMeshManager::Holder() {
    if (GameObject* set = origin.Get())
        return *set;
    if (ARPlaneManager* planes = Engine::FindFirstObjectByType<ARPlaneManager>(true))
        return planes->gameObject();
    return gameObject();
}

Material& ARMeshManager::ChunkMaterial() {
    if (!material_) {
        material_ = std::make_unique<Material>();
        material_->SetName("AR mesh chunk");
        // Translucent cyan edges that glow whatever the light.
        material_->SetColor(Color(0.1f, 0.45f, 0.5f, 0.55f));
        material_->SetColor("_EmissionColor", Color(0.25f, 0.8f, 0.9f, 1));
        material_->EnableKeyword("_EMISSION");
        material_->EnableKeyword(kWireframeKeyword);
    }
    return *material_;
}

void ARMeshManager::MakeChunk(const std::string& name, Mesh::Geometry geometry) {
    Transform& trackables = ARPlaneManager::TrackablesOf(Holder());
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
    MeshRenderer* renderer = made->AddComponent<MeshRenderer>();
    renderer->meshAsset = mesh.get();
    renderer->sharedMaterials = {Ref<Material>(&ChunkMaterial())};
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
            Wall(g, {r.x, 0, r.y}, {r.z, 0, r.y}, bottom, top, Vector3::Back());
            Wall(g, {r.z, 0, r.w}, {r.x, 0, r.w}, bottom, top, Vector3::Forward());
            Wall(g, {r.x, 0, r.w}, {r.x, 0, r.y}, bottom, top, Vector3::Left());
            Wall(g, {r.z, 0, r.y}, {r.z, 0, r.w}, bottom, top, Vector3::Right());
            MakeChunk("Chunk_" + s.name, std::move(g));
        }
        return;
    }
    const float cell = world->meshing.chunkCell;
    const int i = static_cast<int>(std::floor(hit->point.x / cell));
    const int j = static_cast<int>(std::floor(hit->point.z / cell));
    if (!meshedCells_.emplace(std::tuple{hit->surface, i, j}, true).second)
        return;
    Mesh::Geometry g;
    for (Vector4 part : world->OpenArea(static_cast<size_t>(hit->surface),
                                        {i * cell, j * cell, (i + 1) * cell, (j + 1) * cell}))
        Lid(g, part, s.y);
    std::string name = "Chunk_" + std::to_string(i) + "_" + std::to_string(j);
    for (const Ref<MeshCollider>& c : chunks_)
        if (c && c->gameObject().name() == name)
            name += "_" + s.name;
    MakeChunk(name, std::move(g));
}

} // namespace engine
