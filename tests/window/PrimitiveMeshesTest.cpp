#include "engine/window/PrimitiveMeshes.h"

#include "engine/math/Vector3.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// The window draws only the front of a triangle, the side its corners run clockwise on screen: the
// side cross(b - a, c - a) points to. Every triangle of every shape must show that side outward.
TEST(PrimitiveMeshes, EveryTriangleFacesOutwardSoItsBackCanBeSkipped) {
    const MeshRenderer::Mesh meshes[] = {MeshRenderer::Mesh::Box,     MeshRenderer::Mesh::Sphere,
                                         MeshRenderer::Mesh::Capsule, MeshRenderer::Mesh::Cylinder,
                                         MeshRenderer::Mesh::Plane,   MeshRenderer::Mesh::Quad};
    constexpr int k = PrimitiveMeshes::kFloatsPerVertex;
    for (MeshRenderer::Mesh mesh : meshes) {
        const std::vector<float> data = PrimitiveMeshes::Build(mesh);
        ASSERT_EQ(data.size() % (3 * k), 0u);
        int facing = 0, against = 0;
        for (size_t t = 0; t < data.size(); t += 3 * k) {
            auto at = [&](int corner) {
                return Vector3(data[t + corner * k], data[t + corner * k + 1], data[t + corner * k + 2]);
            };
            auto normal = [&](int corner) {
                return Vector3(data[t + corner * k + 3], data[t + corner * k + 4], data[t + corner * k + 5]);
            };
            const Vector3 winding = Vector3::Cross(at(1) - at(0), at(2) - at(0));
            if (winding.SqrMagnitude() < 1e-12f)
                continue; // a point at a pole
            const Vector3 normals = normal(0) + normal(1) + normal(2);
            const bool closed = mesh != MeshRenderer::Mesh::Plane && mesh != MeshRenderer::Mesh::Quad;
            // The closed shapes are convex around their origin: outward is away from it.
            const bool outward = !closed || Vector3::Dot(normals, at(0) + at(1) + at(2)) > 0;
            (Vector3::Dot(winding, normals) > 0 && outward ? facing : against)++;
        }
        EXPECT_GT(facing, 0) << static_cast<int>(mesh);
        EXPECT_EQ(against, 0) << "mesh " << static_cast<int>(mesh) << ": triangles facing inward";
    }
}

} // namespace
