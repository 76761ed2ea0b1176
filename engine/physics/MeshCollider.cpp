/*
 * Turns triangles into a Bullet triangle tree and answers ray and sphere casts against it.
 * MakeShape compares Key() with what the tree was last built from, calls Build when they differ,
 * and wraps the unscaled tree in a shape carrying the object's scale, so a change of scale alone
 * needs no new tree. Cast sends a zero radius to CastRay, which walks the tree in local space, and
 * a larger one to CastSphere, which sweeps through Bullet in world space. The tree reads vertices_
 * and indices_ in place, so only Build may change them.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/core/TypeRegistry.h"
#include "engine/physics/BulletConvert.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Scales nearer to zero than this on an axis give no shape, which also keeps the divisions by
// scale in CastRay finite.
constexpr float kMinScale = 1e-6f;

// The nearest front-facing triangle along a ray in the tree's own (unscaled) space.
class FrontFaceRaycast : public btTriangleRaycastCallback {
public:
    FrontFaceRaycast(const btVector3& from, const btVector3& to, const std::vector<float>& vertices,
                     const std::vector<int>& indices, Vector3 localDirection, float mirror)
        : btTriangleRaycastCallback(from, to), vertices_(vertices), indices_(indices),
          localDirection_(localDirection), mirror_(mirror) {}

    // Bullet takes the returned fraction as the new limit of the ray. Returning the hit's own
    // fraction leaves only nearer triangles to be reported, so the last hit accepted is the
    // nearest.
    btScalar reportHit(const btVector3&, btScalar hitFraction, int, int triangleIndex) override {
        // The winding normal (its corners turn clockwise seen from its front in the engine's
        // left-handed space); a mirroring scale turns the front to the other side.
        const Vector3 n = Winding(triangleIndex) * mirror_;
        // A triangle seen edge-on (dot product 0) counts as its back. The local normal and local
        // direction give the same sign as their world counterparts, so no scaling is needed here.
        if (Vector3::Dot(n, localDirection_) >= 0)
            return m_hitFraction; // its back: keep looking
        normal = n;
        hit = true;
        return hitFraction;
    }

    bool hit = false;
    Vector3 normal; // local, unnormalised, before the inverse scale

private:
    Vector3 Corner(int triangle, int corner) const {
        const size_t i = static_cast<size_t>(indices_[static_cast<size_t>(triangle * 3 + corner)]) * 3;
        return {vertices_[i], vertices_[i + 1], vertices_[i + 2]};
    }
    Vector3 Winding(int triangle) const {
        const Vector3 a = Corner(triangle, 0), b = Corner(triangle, 1), c = Corner(triangle, 2);
        return Vector3::Cross(b - a, c - a);
    }

    const std::vector<float>& vertices_;
    const std::vector<int>& indices_;
    Vector3 localDirection_;
    float mirror_;
};

} // namespace

void MeshCollider::Register(TypeRegistry& r) {
    r.Component<MeshCollider, Collider>("MeshCollider").Field("sharedMesh", &MeshCollider::sharedMesh);
}

MeshCollider::MeshCollider() = default;
MeshCollider::~MeshCollider() = default;

void MeshCollider::SetTriangles(std::vector<Vector3> vertices, std::vector<uint32_t> triangles) {
    // Whole triangles only: 7 indices become 7 / 3 * 3 = 6.
    triangles.resize(triangles.size() / 3 * 3);
    codeVertices_ = std::move(vertices);
    codeTriangles_ = std::move(triangles);
    // The new version makes Key() differ from what was built, so the next MakeShape builds the
    // tree again.
    ++codeVersion_;
}

Collider::ShapeKey MeshCollider::Key() const {
    ShapeKey k;
    if (const Mesh* mesh = sharedMesh.Get()) {
        k.source = mesh;
        k.version = mesh->Version();
    } else {
        k.source = this;
        k.version = codeVersion_;
    }
    return k;
}

// The tree points to arrays_, and arrays_ points into vertices_ and indices_, so they are dropped
// in that order before the vectors change.
void MeshCollider::Build(const std::vector<Vector3>& vertices, const std::vector<uint32_t>& triangles) {
    tree_.reset();
    arrays_.reset();
    vertices_.clear();
    indices_.clear();
    for (const Vector3& v : vertices)
        vertices_.insert(vertices_.end(), {v.x, v.y, v.z});
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        // A triangle with an index past the last corner is left out, since Bullet would read
        // outside vertices_. The numbers Bullet reports count the triangles kept in indices_, not
        // those passed in.
        if (triangles[i] >= vertices.size() || triangles[i + 1] >= vertices.size() ||
            triangles[i + 2] >= vertices.size())
            continue;
        for (size_t k = 0; k < 3; ++k)
            indices_.push_back(static_cast<int>(triangles[i + k]));
    }
    if (indices_.empty())
        return;
    arrays_ = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(indices_.size() / 3), indices_.data(), static_cast<int>(3 * sizeof(int)),
        static_cast<int>(vertices.size()), vertices_.data(), static_cast<int>(3 * sizeof(float)));
    tree_ = std::make_unique<btBvhTriangleMeshShape>(arrays_.get(), true);
}

std::unique_ptr<btCollisionShape> MeshCollider::MakeShape(Vector3 scale) {
    const ShapeKey key = Key();
    // builtSource_ starts as null while a key's source is a mesh or this collider, so the first
    // call builds.
    if (key.source != builtSource_ || key.version != builtVersion_) {
        if (const Mesh* mesh = sharedMesh.Get())
            Build(mesh->vertices(), mesh->triangles());
        else
            Build(codeVertices_, codeTriangles_);
        builtSource_ = key.source;
        builtVersion_ = key.version;
    }
    if (!tree_ || std::abs(scale.x) < kMinScale || std::abs(scale.y) < kMinScale ||
        std::abs(scale.z) < kMinScale)
        return nullptr;
    // The scaled shape refers to tree_ without owning it, so it must not be used once Build has
    // replaced the tree.
    return std::make_unique<btScaledBvhTriangleMeshShape>(tree_.get(), ToBullet(scale));
}

bool MeshCollider::Cast(const Ray& ray, float maxDistance, float radius, RaycastHit& hit) {
    if (!shape())
        return false;
    return radius > 0 ? CastSphere(ray, maxDistance, radius, hit) : CastRay(ray, maxDistance, hit);
}

bool MeshCollider::CastRay(const Ray& ray, float maxDistance, RaycastHit& hit) {
    // Into the tree's own space: the inverse of rotation, then of scale. Distances along the ray keep
    // their fraction of the whole, so the hit's fraction gives its distance in world space.
    const Frame& f = frame();
    // An infinite distance would give an end point that is not finite.
    const float length = std::min(maxDistance, 1e6f);
    const Quaternion toLocal = Quaternion::Inverse(f.rotation);
    const Vector3 inverseScale(1 / f.scale.x, 1 / f.scale.y, 1 / f.scale.z);
    const Vector3 from = Vector3::Scale(toLocal * (ray.origin - f.center), inverseScale);
    // Left unnormalised on purpose. With a scale of 2 and a length of 40, the local ray is 20
    // long; a hit 5 along it has fraction 0.25, which gives 0.25 * 40 = 10 metres in world space.
    const Vector3 direction = Vector3::Scale(toLocal * ray.direction, inverseScale);
    const Vector3 to = from + direction * length;
    // One or three negative axes mirror the mesh and swap its fronts and backs; two cancel out, as
    // (-1, -1, 1) has a positive product.
    const float mirror = f.scale.x * f.scale.y * f.scale.z < 0 ? -1.0f : 1.0f;
    FrontFaceRaycast callback(ToBullet(from), ToBullet(to), vertices_, indices_, direction, mirror);
    tree_->performRaycast(&callback, ToBullet(from), ToBullet(to));
    if (!callback.hit)
        return false;
    hit.distance = callback.m_hitFraction * length;
    // A normal goes back to world space by the inverse scale, then the rotation.
    hit.normal = (f.rotation * Vector3::Scale(callback.normal, inverseScale)).Normalized();
    hit.point = ray.GetPoint(hit.distance);
    hit.collider = this;
    return true;
}

bool MeshCollider::CastSphere(const Ray& ray, float maxDistance, float radius, RaycastHit& hit) {
    const float length = std::min(maxDistance, 1e6f);
    btSphereShape sphere(radius);
    const btTransform from = ToBullet(Quaternion::Identity(), ray.origin);
    const btTransform to = ToBullet(Quaternion::Identity(), ray.GetPoint(length));
    btCollisionWorld::ClosestConvexResultCallback result(from.getOrigin(), to.getOrigin());
    btCollisionWorld::objectQuerySingle(&sphere, from, to, collisionObject(), shape(),
                                        collisionObject()->getWorldTransform(), result, 0);
    if (!result.hasHit() || result.m_closestHitFraction <= 0)
        return false; // a sphere overlapping the mesh at its start does not hit it
    hit.distance = result.m_closestHitFraction * length;
    hit.normal = FromBullet(result.m_hitNormalWorld).Normalized();
    hit.point = FromBullet(result.m_hitPointWorld);
    hit.collider = this;
    return true;
}

} // namespace engine
