#pragma once
// What a collision message (CollisionHandler::OnCollisionEnter, Stay, Exit) tells one side about its
// contact with another collider. Valid during the call; copy what must outlive it.

#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ContactPoint.h"

#include <vector>

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct Collision {
    /// The other collider; reads as null once it is destroyed.
    Ref<Collider> collider;
    /// The body the other collider is part of; null for a static collider.
    Ref<Rigidbody> rigidbody;
    /// The other side's velocity less this side's, at the start of the step that found the contact
    /// (metres a second, world space): how fast the other came at this one.
    Vector3 relativeVelocity;
    /// The impulse the contact gave this side in the step (newton-seconds, world space); zero for
    /// an exit.
    Vector3 impulse;
    /// The points where they touch; empty for an exit.
    std::vector<ContactPoint> contacts;

    /// The other collider's object; null once it is gone.
    GameObject* gameObject() const;
    /// The other collider's transform; null once it is gone.
    Transform* transform() const;
    int contactCount() const { return static_cast<int>(contacts.size()); }
};

} // namespace engine
