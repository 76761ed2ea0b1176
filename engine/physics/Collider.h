#pragma once
// Base of the colliders: a shape on an object that ray and sphere casts hit (see Physics.h), that rigid
// bodies collide with and that raises collision and trigger messages (CollisionHandler). The shape
// follows the object's transform: its position, rotation and world (lossy) scale, checked before every
// query and fixed step (see PhysicsWorld). A collider takes part while it is enabled on an object
// active in the hierarchy. Its object's layer decides which layer masks see it; `isTrigger` marks a
// volume that queries pass through unless they ask for triggers and that bodies pass through, raising
// trigger messages instead. `isTrigger` is read at every query and fixed step, so setting it at run
// time takes effect at once.
//
// A collider on the object of a Rigidbody, or below it with no nearer Rigidbody between, is part of
// that body (attachedRigidbody) and moves with it; every other collider is static and only follows its
// transform. Mesh colliders are never part of a body: they stay static wherever they are.
//
// The shapes: BoxCollider, SphereCollider, CapsuleCollider, MeshCollider.

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/ShapeIntersection.h"

#include <array>
#include <memory>
#include <vector>

class btCollisionObject;
class btCollisionShape;

namespace engine {

class PhysicsWorld;
class Rigidbody;
class Transform;
class TypeRegistry;

class Collider : public Component {
public:
    static void Register(TypeRegistry& registry);

    Collider();
    ~Collider() override;

    /// A trigger volume: hit only by queries that ask for triggers.
    bool isTrigger = false;

    /// Enables or disables the collider; on an active object it joins or leaves the world at once.
    /// Leaving ends its contacts and overlaps: their exit messages are sent at once.
    void SetEnabled(bool enabled) { SetEnabledFlag(enabled); }

    /// The body this collider is part of; null for a static collider. Known from the first fixed step
    /// after the collider or the body joined the world, or the collider moved to another parent.
    Rigidbody* attachedRigidbody() const { return body_; }

    /// The world-space box around the shape as the transform has it now; a box of size 0 at the
    /// object's position when the collider has no shape (a mesh collider without triangles).
    Bounds bounds();
    /// The cast of Physics::Raycast against this collider alone: its layer, trigger flag and enabled
    /// state are not looked at.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Mathf::Infinity);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    /// Where the shape is: its centre in world space, the object's world rotation and lossy scale.
    struct Frame {
        Vector3 center;
        Quaternion rotation = Quaternion::Identity();
        Vector3 scale{1, 1, 1};
    };
    /// The fields that make the shape, packed so that a change can be seen by comparing.
    struct ShapeKey {
        std::array<float, 8> values{};
        const void* source = nullptr;
        int version = 0;
        friend bool operator==(const ShapeKey&, const ShapeKey&) = default;
    };

    virtual ShapeKey Key() const = 0;
    /// The shape's centre in the object's own space.
    virtual Vector3 LocalCenter() const { return Vector3::Zero(); }
    /// The Bullet shape for the current fields at world scale `scale`; null for no shape.
    virtual std::unique_ptr<btCollisionShape> MakeShape(Vector3 scale) = 0;
    /// A cast in the shape's frame (see ShapeIntersection): `origin` relative to the frame's centre and
    /// both vectors in its unrotated axes, sizes at world scale.
    virtual bool CastLocal(Vector3 origin, Vector3 direction, float maxDistance, float radius,
                           ShapeIntersection::Contact& contact) const;
    /// A cast in world space; by default through CastLocal.
    virtual bool Cast(const Ray& ray, float maxDistance, float radius, RaycastHit& hit);
    /// Whether the shape can be part of a moving body (false for triangle meshes).
    virtual bool CanBePartOfBody() const { return true; }

    const Frame& frame() const { return frame_; }
    btCollisionObject* collisionObject() const { return object_.get(); }
    btCollisionShape* shape() const { return shape_.get(); }

private:
    friend class ContactEvents;
    friend class PhysicsWorld;
    friend class Rigidbody;
    enum class Change { None, Moved, Reshaped };
    /// How the collider takes part in the simulation: what Bullet's broadphase pairs it with.
    enum class Role { None, Static, StaticTrigger, BodyPart, BodyTrigger };
    struct Link {
        const Transform* transform;
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };

    /// Brings the collision object up to date with the transform and the fields.
    Change Sync();
    bool ChainUnchanged() const;
    /// Whether the object and its parents are the same transforms as when the chain was recorded.
    bool SameParents() const;
    void RecordChain();
    /// The role its trigger flag and body give it now.
    Role WantedRole() const;

    PhysicsWorld* world_ = nullptr; // the world it is in, while enabled
    std::unique_ptr<btCollisionObject> object_;
    std::unique_ptr<btCollisionShape> shape_;
    std::vector<Link> chain_;
    Frame frame_;
    ShapeKey key_;
    Vector3 shapeScale_;
    unsigned long long order_ = 0; // when it joined the world: equal distances sort by it
    Rigidbody* body_ = nullptr;    // set by the world
    Role role_ = Role::None;       // the role Bullet has it in
    int shapeVersion_ = 0;         // + 1 at each new shape
    bool synced_ = false;
    bool reparented_ = false; // its chain of parents changed since the world last looked
    bool inBullet_ = false;   // in Bullet's world: in the physics world and with a shape
};

} // namespace engine
