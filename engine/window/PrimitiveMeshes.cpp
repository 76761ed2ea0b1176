/*
 * Generates each built-in shape as a plain list of triangles without an index buffer, so shared
 * corners are repeated. Build asks Unwound for the shape, whose function appends corners in
 * whatever order is handy, and then passes the list through WindFrontFaces. The shape functions
 * must therefore give normals that point to the side to be seen, because those decide which side
 * becomes the front. No state is kept between calls.
 */
#include "engine/window/PrimitiveMeshes.h"

#include "engine/math/Vector3.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

// Shared by spheres and tubes, so a capsule's hemispheres and its tube have their rim corners at
// the same angles and meet without gaps.
constexpr int kSegments = 24;
constexpr int kRings = 12;

void Push(std::vector<float>& out, Vector3 p, Vector3 n) {
    out.insert(out.end(), {p.x, p.y, p.z, n.x, n.y, n.z});
}

/// Two triangles a, b, c and a, c, d with one normal.
void PushQuad(std::vector<float>& out, Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 n) {
    // The corners must run round the quad's edge, in either direction; a and c are the diagonal
    // that both triangles share.
    Push(out, a, n);
    Push(out, b, n);
    Push(out, c, n);
    Push(out, a, n);
    Push(out, c, n);
    Push(out, d, n);
}

Vector3 Around(float angle, float radius, float y) {
    return {std::cos(angle) * radius, y, std::sin(angle) * radius};
}

/// A latitude band of a sphere of `radius` centred at height `centreY`, from polar angle t0 to t1.
void PushSphereBand(std::vector<float>& out, float radius, float centreY, float t0, float t1) {
    const float pi = std::numbers::pi_v<float>;
    for (int s = 0; s < kSegments; ++s) {
        // Multiplying by the float pi before dividing keeps the division in floating point; s /
        // kSegments alone would be 0 for every s.
        const float a0 = 2 * pi * s / kSegments, a1 = 2 * pi * (s + 1) / kSegments;
        auto at = [&](float a, float t) {
            return Vector3(std::cos(a) * std::sin(t), std::cos(t), std::sin(a) * std::sin(t));
        };
        // The unit direction from the centre serves as the normal and, times the radius, as the
        // offset. At a pole two of the four corners fall together, so one triangle of each segment
        // there has practically no area.
        const Vector3 n00 = at(a0, t0), n10 = at(a1, t0), n11 = at(a1, t1), n01 = at(a0, t1);
        const Vector3 c(0, centreY, 0);
        Push(out, c + n00 * radius, n00);
        Push(out, c + n10 * radius, n10);
        Push(out, c + n11 * radius, n11);
        Push(out, c + n00 * radius, n00);
        Push(out, c + n11 * radius, n11);
        Push(out, c + n01 * radius, n01);
    }
}

/// The open side of a tube of diameter 1 around the y axis, from `bottom` to `top`.
void PushTube(std::vector<float>& out, float bottom, float top) {
    const float pi = std::numbers::pi_v<float>;
    for (int s = 0; s < kSegments; ++s) {
        const float a0 = 2 * pi * s / kSegments, a1 = 2 * pi * (s + 1) / kSegments;
        const Vector3 n0 = Around(a0, 1, 0), n1 = Around(a1, 1, 0);
        Push(out, Around(a0, 0.5f, bottom), n0);
        Push(out, Around(a1, 0.5f, bottom), n1);
        Push(out, Around(a1, 0.5f, top), n1);
        Push(out, Around(a0, 0.5f, bottom), n0);
        Push(out, Around(a1, 0.5f, top), n1);
        Push(out, Around(a0, 0.5f, top), n0);
    }
}

/// Orders the corners of every triangle so that cross(b - a, c - a) points along its normals: the
/// order the window draws as the front (clockwise on screen), so the backs can be skipped.
std::vector<float> WindFrontFaces(std::vector<float> data) {
    constexpr int k = PrimitiveMeshes::kFloatsPerVertex;
    for (size_t t = 0; t + 3 * k <= data.size(); t += 3 * k) {
        auto corner = [&](int i) {
            return Vector3(data[t + i * k], data[t + i * k + 1], data[t + i * k + 2]);
        };
        Vector3 normal;
        for (int i = 0; i < 3; ++i)
            normal += Vector3(data[t + i * k + 3], data[t + i * k + 4], data[t + i * k + 5]);
        // For Plane's first triangle the edges are (10, 0, 0) and (10, 0, 10), their cross product
        // is (0, -100, 0) and the summed normal is (0, 3, 0). The dot product is -300, so the
        // second and third corners are swapped, each with its normal.
        if (Vector3::Dot(Vector3::Cross(corner(1) - corner(0), corner(2) - corner(0)), normal) < 0)
            std::swap_ranges(data.begin() + static_cast<long>(t + k),
                             data.begin() + static_cast<long>(t + 2 * k),
                             data.begin() + static_cast<long>(t + 2 * k));
    }
    return data;
}

} // namespace

std::vector<float> PrimitiveMeshes::Build(MeshRenderer::Mesh mesh) {
    return WindFrontFaces(Unwound(mesh));
}

std::vector<float> PrimitiveMeshes::Unwound(MeshRenderer::Mesh mesh) {
    switch (mesh) {
    case MeshRenderer::Mesh::Box:
        return Box();
    case MeshRenderer::Mesh::Sphere:
        return Sphere();
    case MeshRenderer::Mesh::Capsule:
        return Capsule();
    case MeshRenderer::Mesh::Cylinder:
        return Cylinder();
    case MeshRenderer::Mesh::Plane:
        return Plane();
    case MeshRenderer::Mesh::Quad:
        return Quad();
    }
    return Box();
}

std::vector<float> PrimitiveMeshes::Box() {
    std::vector<float> out;
    const float h = 0.5f;
    // Each face: its normal and two axes spanning it.
    const Vector3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const Vector3& n : normals) {
        // u must not be parallel to n, or the cross product would be zero and the face would
        // shrink to a line.
        const Vector3 u = std::abs(n.y) > 0.5f ? Vector3(1, 0, 0) : Vector3(0, 1, 0);
        const Vector3 v = Vector3::Cross(n, u);
        const Vector3 c = n * h;
        PushQuad(out, c - u * h - v * h, c + u * h - v * h, c + u * h + v * h, c - u * h + v * h, n);
    }
    return out;
}

std::vector<float> PrimitiveMeshes::Sphere() {
    std::vector<float> out;
    const float pi = std::numbers::pi_v<float>;
    for (int r = 0; r < kRings; ++r)
        PushSphereBand(out, 0.5f, 0, pi * r / kRings, pi * (r + 1) / kRings);
    return out;
}

std::vector<float> PrimitiveMeshes::Capsule() {
    std::vector<float> out;
    const float pi = std::numbers::pi_v<float>;
    // Six bands cover each quarter turn, 15 degrees a band as in Sphere. Centres at 0.5 and -0.5
    // with radius 0.5 give a total height of 2.
    const int half = kRings / 2;
    for (int r = 0; r < half; ++r)
        PushSphereBand(out, 0.5f, 0.5f, pi * 0.5f * r / half, pi * 0.5f * (r + 1) / half);
    for (int r = 0; r < half; ++r)
        PushSphereBand(out, 0.5f, -0.5f, pi * 0.5f + pi * 0.5f * r / half,
                       pi * 0.5f + pi * 0.5f * (r + 1) / half);
    PushTube(out, -0.5f, 0.5f);
    return out;
}

std::vector<float> PrimitiveMeshes::Cylinder() {
    std::vector<float> out;
    const float pi = std::numbers::pi_v<float>;
    PushTube(out, -1, 1);
    for (int s = 0; s < kSegments; ++s) {
        const float a0 = 2 * pi * s / kSegments, a1 = 2 * pi * (s + 1) / kSegments;
        // y is both the cap's height and its normal's direction, which works because the caps sit
        // at exactly -1 and 1. Both caps are made in the same corner order, so WindFrontFaces
        // turns the top one round.
        for (float y : {-1.0f, 1.0f}) {
            const Vector3 n(0, y, 0);
            Push(out, Vector3(0, y, 0), n);
            Push(out, Around(a0, 0.5f, y), n);
            Push(out, Around(a1, 0.5f, y), n);
        }
    }
    return out;
}

std::vector<float> PrimitiveMeshes::Plane() {
    std::vector<float> out;
    PushQuad(out, {-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}, {0, 1, 0});
    return out;
}

std::vector<float> PrimitiveMeshes::Quad() {
    std::vector<float> out;
    PushQuad(out, {-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}, {0, 0, -1});
    return out;
}

} // namespace engine
