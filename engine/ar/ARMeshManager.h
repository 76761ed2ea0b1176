#pragma once
// World meshing on the simulated device: while its object is active and it is enabled, each Update casts
// the camera's centre ray (at most the world's meshing.maxRayM) onto the world's surfaces and meshes
// what it hits, under the "Trackables" child of `origin` (when unset: of the first plane manager's
// object, the session origin, and of its own object when there is none):
//   - a horizontal surface, once per square cell of meshing.chunkCell metres: a flat chunk
//     "Chunk_<i>_<j>" (cell indices along x and z; "_<surface>" added when another surface already has
//     that cell) of the surface inside the cell, its holes cut out;
//   - a water surface, once: "Chunk_<surface>", a lid over its rectangle with walls down to its depth,
//     so its box has the water's depth.
// A chunk is one object with a mesh collider and a mesh renderer, at the origin of "Trackables"; its
// surface is cut into squares of half a metre on a grid fixed to the world, and it is drawn as their
// translucent cyan wireframe (a material with the keyword kWireframeKeyword), so the player sees the
// scan grow.

#include "engine/core/Behaviour.h"
#include "engine/render/Mesh.h"

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace engine {

class Material;
class MeshCollider;
class TypeRegistry;

class ARMeshManager : public Behaviour {
public:
    static void Register(TypeRegistry& registry);
    ARMeshManager();
    ~ARMeshManager() override;

    /// The material keyword the window draws as the edges of the triangles.
    static constexpr const char* kWireframeKeyword = "_WIREFRAME";

    /// The session origin whose "Trackables" holds the chunks; null for the plane manager's object.
    Ref<GameObject> origin;

    /// The chunks made, in the order made.
    std::vector<MeshCollider*> meshes() const;
    /// Destroys every chunk (at the end of the frame); the cells are meshed again when seen.
    void DestroyAllMeshes();

    void Update() override;

private:
    /// The object whose "Trackables" holds the chunks.
    GameObject& Holder();
    /// The chunks' shared material, made on first use.
    Material& ChunkMaterial();
    void MakeChunk(const std::string& name, Mesh::Geometry geometry);

    std::map<std::tuple<int, int, int>, bool> meshedCells_; // (surface, i, j)
    std::vector<Ref<MeshCollider>> chunks_;
    std::vector<std::unique_ptr<Mesh>> meshes_;
    std::unique_ptr<Material> material_;
};

} // namespace engine
