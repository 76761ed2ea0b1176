#pragma once
// A rigid body: its object moves under gravity, forces and contacts in the engine's fixed step (see
// PhysicsWorld for the step's order). Its shape is made of the colliders that are part of it (see
// Collider.h): those on its object and below it, with no nearer body between; triggers among them
// travel with the body but take no part in its mass or contacts. A body without colliders falls and
// turns but touches nothing.
//
// Units: metres, kilograms, seconds; angular velocities in radians a second; forces in newtons,
// impulses in newton-seconds.
//
// Dynamic bodies (isKinematic false) are moved by the simulation: after each step their object's world
// position and rotation are written from the body. Setting the transform moves the body there at the
// next step (a teleport: the velocity stays). Kinematic bodies are moved only by their transform and by
// MovePosition/MoveRotation; they push dynamic bodies and are not pushed, ignore forces and gravity,
// and have the velocity of their last move (the move over the step's length). MovePosition on a
// dynamic body is a teleport at the next step.
//
// The fields are read at every fixed step, so a change made at run time (isKinematic turned off to
// let the body fly) takes effect at the next step. Forces, impulses and velocity changes added
// between steps are applied together at the next step, after the fields: a kinematic body turned
// dynamic in the same frame as an impulse is thrown by it. Forces (ForceMode::Force and Acceleration)
// last one step.
//
// The body's centre of mass is the mean of its solid colliders' centres, weighted by the volume of
// their boxes (the object's origin when it has none); its inertia is that of its shape's box (of the
// shape itself when it has one collider).

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <memory>
#include <vector>

class btRigidBody;

namespace engine {

class Collider;
class PhysicsWorld;
class TypeRegistry;

class Rigidbody : public Component {
public:
    static void Register(TypeRegistry& registry);

    /// How AddForce and AddTorque read their vector.
    enum class ForceMode {
        Force,          ///< newtons (newton-metres), over the next step: depends on the mass
        Acceleration,   ///< metres a second² (radians a second²) over the next step, whatever the mass
        Impulse,        ///< newton-seconds, at once: depends on the mass
        VelocityChange, ///< metres a second (radians a second), at once, whatever the mass
    };

    /// Axes the simulation may not move or turn the body along (world axes). Combine with |.
    enum Constraints : int {
        None = 0,
        FreezePositionX = 1 << 0,
        FreezePositionY = 1 << 1,
        FreezePositionZ = 1 << 2,
        FreezeRotationX = 1 << 3,
        FreezeRotationY = 1 << 4,
        FreezeRotationZ = 1 << 5,
        FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
        FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
        FreezeAll = FreezePosition | FreezeRotation,
    };

    Rigidbody();
    ~Rigidbody() override;

    /// Kilograms; values below 1e-7 count as 1e-7.
    float mass = 1;
    /// Linear drag: each step the velocity is divided by (1 + drag × step length). 0 or more.
    float drag = 0;
    /// The same for the angular velocity.
    float angularDrag = 0.05f;
    /// Whether the world's gravity (Physics::gravity) pulls the body.
    bool useGravity = true;
    /// Moved by code only (see the top of this file).
    bool isKinematic = false;
    /// Constraints flags.
    int constraints = None;

    /// Metres a second, world space, as of the last step (plus what SetVelocity set since).
    Vector3 velocity() const;
    /// Sets the velocity at once; ignored on a kinematic body.
    void SetVelocity(Vector3 velocity);
    /// Radians a second about each world axis.
    Vector3 angularVelocity() const;
    void SetAngularVelocity(Vector3 angularVelocity);

    /// Adds a force at the centre of mass, in world axes, for the next step (see ForceMode).
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    /// The same, in the object's own axes as they are at the call.
    void AddRelativeForce(Vector3 force, ForceMode mode = ForceMode::Force);
    /// Adds a torque about the centre of mass, in world axes.
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    /// The same, in the object's own axes as they are at the call.
    void AddRelativeTorque(Vector3 torque, ForceMode mode = ForceMode::Force);

    /// Moves the body to `position` (world) at the next step; see the top of this file.
    void MovePosition(Vector3 position);
    /// Turns the body to `rotation` (world) at the next step.
    void MoveRotation(Quaternion rotation);

    /// The centre of mass in world space, as of the last step.
    Vector3 worldCenterOfMass() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;
    struct State;
    /// What Bullet simulates the body as.
    enum class Kind { Empty, Dynamic, Kinematic };

    /// The collider of Bullet's child shape `index`; null when there is none.
    Collider* PartCollider(int index) const;
    /// Before a step: makes the shape from partsNow_ (the body's solid colliders, in world order) and
    /// applies the mass and the kind. True when Bullet must take the body (again).
    bool UpdateShape();
    /// Before a step, once the body is in Bullet: gravity, drag, constraints, the pose the transform or
    /// a move asks for, and what was added since the last step.
    void UpdateMotion(float step, Vector3 gravity);
    /// After a step: writes the pose to the transform.
    void EndStep();
    /// Forgets the collider (it left the world or the body).
    void DropPart(const Collider& collider);
    /// The linear velocity as the last step began (after what was added for it).
    Vector3 StepStartVelocity() const;
    Kind BulletKind() const;
    btRigidBody& BulletBody() const;

    PhysicsWorld* world_ = nullptr;   // while enabled
    std::vector<Collider*> partsNow_; // filled by the world before each step
    std::unique_ptr<State> state_;
};

} // namespace engine
