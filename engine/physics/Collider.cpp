/*
 * Keeps a Bullet collision object in step with its owner's transform and fields, and casts rays
 * against the shape. Enabling joins the physics world and disabling leaves it. Sync is the centre:
 * it compares the recorded chain of transforms and the shape key with the present ones, then
 * rebuilds only what differs. Bounds and casts read the frame and shape it leaves, so they need a
 * sync first.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorld.h"

#include <btBulletCollisionCommon.h>

namespace engine {
namespace {

// The comparison is exact, so even the smallest move counts, and a NaN component, unequal to
// itself, forces a new sync each time.
bool Same(Vector3 a, Vector3 b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}
bool Same(Quaternion a, Quaternion b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

} // namespace

void Collider::Register(TypeRegistry& r) {
    r.Component<Collider, Component>("Collider").Field("isTrigger", &Collider::isTrigger);
}

Collider::Collider() : object_(std::make_unique<btCollisionObject>()) {
    object_->setUserPointer(this);
    object_->setUserIndex(PhysicsWorld::kColliderObject);
}

Collider::~Collider() {
    // OnDisable clears world_, so this runs only for a collider destroyed while still in the
    // world. The derived part is already gone here, so its Key and MakeShape can't be reached.
    if (world_)
        world_->Remove(*this, false);
}

void Collider::OnEnable() {
    world_ = &Engine::Current().Service<PhysicsWorld>();
    world_->Add(*this);
}

void Collider::OnDisable() {
    if (world_)
        world_->Remove(*this);
    world_ = nullptr;
}

void Collider::OnDestroy() {
    OnDisable();
}

bool Collider::ChainUnchanged() const {
    size_t i = 0;
    for (const Transform* t = &transform(); t; t = t->parent(), ++i) {
        if (i >= chain_.size())
            return false;
        const Link& link = chain_[i];
        if (link.transform != t || !Same(link.position, t->localPosition()) ||
            !Same(link.rotation, t->localRotation()) || !Same(link.scale, t->localScale()))
            return false;
    }
    // Catches a chain that got shorter: three links recorded and two walked leaves i at 2, not 3.
    return i == chain_.size();
}

bool Collider::SameParents() const {
    size_t i = 0;
    for (const Transform* t = &transform(); t; t = t->parent(), ++i)
        if (i >= chain_.size() || chain_[i].transform != t)
            return false;
    return i == chain_.size();
}

Collider::Role Collider::WantedRole() const {
    if (body_)
        return isTrigger ? Role::BodyTrigger : Role::BodyPart;
    return isTrigger ? Role::StaticTrigger : Role::Static;
}

void Collider::RecordChain() {
    chain_.clear();
    for (const Transform* t = &transform(); t; t = t->parent())
        chain_.push_back({t, t->localPosition(), t->localRotation(), t->localScale()});
}

Collider::Change Collider::Sync() {
    const bool moved = !synced_ || !ChainUnchanged();
    const ShapeKey key = Key();
    const bool fieldsChanged = !synced_ || !(key == key_);
    if (!moved && !fieldsChanged)
        return Change::None;
    if (moved) {
        // Checked before RecordChain overwrites the old links. A plain move leaves the flag as it
        // was.
        if (!synced_ || !SameParents())
            reparented_ = true;
        RecordChain();
        frame_.rotation = transform().rotation();
        frame_.scale = transform().lossyScale();
    }
    // Recomputed even when the transform stood still, because the local centre is itself a field
    // that may have changed.
    frame_.center = transform().TransformPoint(LocalCenter());
    // Moving at the same scale keeps the shape and returns Moved; going from scale 1 to 2 rebuilds
    // it and returns Reshaped.
    const bool reshape = fieldsChanged || !Same(frame_.scale, shapeScale_);
    if (reshape) {
        shape_ = MakeShape(frame_.scale);
        ++shapeVersion_;
        shapeScale_ = frame_.scale;
        key_ = key;
        object_->setCollisionShape(shape_.get());
    }
    object_->setWorldTransform(ToBullet(frame_.rotation, frame_.center));
    synced_ = true;
    return reshape ? Change::Reshaped : Change::Moved;
}

Bounds Collider::bounds() {
    if (world_)
        world_->SyncColliders();
    else
        Sync();
    if (!shape_)
        return Bounds(transform().position(), Vector3::Zero());
    btVector3 min, max;
    shape_->getAabb(object_->getWorldTransform(), min, max);
    Bounds b;
    b.SetMinMax(FromBullet(min), FromBullet(max));
    return b;
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) {
    if (world_)
        world_->SyncColliders();
    else
        Sync();
    // Written as a negation so that a NaN distance is refused along with negative ones; infinity
    // passes.
    if (!shape_ || ray.direction.SqrMagnitude() == 0 || !(maxDistance >= 0))
        return false;
    return Cast(ray, maxDistance, 0, hit);
}

bool Collider::CastLocal(Vector3, Vector3, float, float, ShapeIntersection::Contact&) const {
    return false;
}

bool Collider::Cast(const Ray& ray, float maxDistance, float radius, RaycastHit& hit) {
    // Only rotation and position are undone, not scale, so the distance found holds in world space
    // unchanged.
    const Quaternion toLocal = Quaternion::Inverse(frame_.rotation);
    ShapeIntersection::Contact contact;
    if (!CastLocal(toLocal * (ray.origin - frame_.center), toLocal * ray.direction, maxDistance, radius,
                   contact))
        return false;
    hit.distance = contact.distance;
    hit.normal = frame_.rotation * contact.normal;
    // At contact the ray point is the cast sphere's centre, so one radius back along the normal
    // reaches the surface: centre height 0.5 over a floor, radius 0.5, gives height 0.
    hit.point = ray.GetPoint(contact.distance) - hit.normal * radius;
    hit.collider = this;
    return true;
}

} // namespace engine
