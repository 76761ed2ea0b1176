#pragma once
// A collider made of triangles: those of a Mesh asset (`sharedMesh`), or triangles given in code
// (SetTriangles), in the object's own space, scaled by the object's world scale. Static: it follows its
// transform for queries, and will never be the shape of a moving body.
//
// Only the front of a triangle is hit, the side its corners turn clockwise on (as the meshes are
// drawn), so a ray from inside a closed mesh does not hit it from within. The triangle tree is built
// when the triangles change (a new mesh, a mesh whose geometry was set again, new triangles in code).

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"

#include <cstdint>
#include <vector>

class btBvhTriangleMeshShape;
class btTriangleIndexVertexArray;

namespace engine {

class MeshCollider : public Collider {
public:
    static void Register(TypeRegistry& registry);

    MeshCollider();
    ~MeshCollider() override;

    /// The mesh whose triangles make the shape; null for the triangles given in code.
    Ref<Mesh> sharedMesh;

    /// Triangles given in code, used while `sharedMesh` is null: corners in the object's own space and
    /// three indices (below the corner count) per triangle; an incomplete last triangle is dropped.
    void SetTriangles(std::vector<Vector3> vertices, std::vector<uint32_t> triangles);

protected:
    ShapeKey Key() const override;
    std::unique_ptr<btCollisionShape> MakeShape(Vector3 scale) override;
    bool Cast(const Ray& ray, float maxDistance, float radius, RaycastHit& hit) override;
    bool CanBePartOfBody() const override { return false; }

private:
    void Build(const std::vector<Vector3>& vertices, const std::vector<uint32_t>& triangles);
    bool CastRay(const Ray& ray, float maxDistance, RaycastHit& hit);
    bool CastSphere(const Ray& ray, float maxDistance, float radius, RaycastHit& hit);

    std::vector<Vector3> codeVertices_;
    std::vector<uint32_t> codeTriangles_;
    int codeVersion_ = 0;
    // What the triangle tree was built from.
    const void* builtSource_ = nullptr;
    int builtVersion_ = -1;
    std::vector<float> vertices_; // x, y, z per corner
    std::vector<int> indices_;
    std::unique_ptr<btTriangleIndexVertexArray> arrays_;
    std::unique_ptr<btBvhTriangleMeshShape> tree_;
};

} // namespace engine
