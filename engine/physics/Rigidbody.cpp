/*
 * Turns a component's fields, transform and queued forces into the state of one Bullet rigid body,
 * and Bullet's result back into the transform. In a step, UpdateShape comes first, since
 * UpdateMotion relies on the centre of mass, mass and kinematic role it sets; EndStep follows once
 * Bullet has moved the body. Bullet places a body by its centre of mass and the transform by the
 * object's origin, so both directions shift by that offset. The last pose exchanged is remembered,
 * and a transform that differs from it counts as teleported.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kMinMass = 1e-7f;
// A child pose that moved less than this (metres, or quaternion components) keeps the shape.
constexpr float kPoseTolerance = 1e-5f;

// Exact on purpose: the remembered pose was read from the transform itself, so any difference
// means it was moved from outside.
bool Same(Vector3 a, Vector3 b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}
bool Same(Quaternion a, Quaternion b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}
// q and -q are the same rotation, so the smaller of the difference and the sum is compared.
bool Close(const btTransform& a, const btTransform& b) {
    const btQuaternion qa = a.getRotation(), qb = b.getRotation();
    const float dq = std::min((qa - qb).length(), (qa + qb).length());
    return (a.getOrigin() - b.getOrigin()).length() <= kPoseTolerance && dq <= kPoseTolerance;
}
// One factor per axis, 0 where frozen; the Y and Z flags must be the two bits above `firstBit`.
// With `firstBit` 2 and constraints 4 the result is (1, 0, 1).
btVector3 Free(int constraints, int firstBit) {
    return {constraints & (firstBit << 0) ? 0.0f : 1.0f, constraints & (firstBit << 1) ? 0.0f : 1.0f,
            constraints & (firstBit << 2) ? 0.0f : 1.0f};
}
// The Bullet damping that divides a velocity by (1 + drag x step) over one step of `step` seconds
// (Bullet scales by (1 - damping) ^ step).
float Damping(float drag, float step) {
    // With drag 1 and a step of 0.5, kept is 0.667 and the damping 1 - 0.667^2 = 0.556, which
    // Bullet turns back into 0.444^0.5 = 0.667. A negative drag counts as 0.
    const float kept = 1.0f / (1.0f + std::max(drag, 0.0f) * step);
    return std::clamp(1.0f - std::pow(kept, 1.0f / step), 0.0f, 1.0f);
}

} // namespace

struct Rigidbody::State {
    struct Part {
        Collider* collider; // null once it left
        int shapeVersion;
        btTransform local; // relative to the object's origin and axes
        // Owned here, as the compound only points at its children; it must outlive its place in
        // the compound.
        std::unique_ptr<btCollisionShape> shape;
    };

    btCompoundShape compound{false};
    btSphereShape placeholder{0.5f}; // the shape of a body without colliders (it touches nothing)
    // Declared after the placeholder, whose address it takes. It has no motion state: poses are
    // written and read directly.
    btRigidBody body{btRigidBody::btRigidBodyConstructionInfo(1, nullptr, &placeholder)};
    std::vector<Part> parts;
    bool shapeMade = false;
    bool rebuild = false; // a part left
    Vector3 centerOfMass; // from the object's origin, in its axes (world units)
    // Inertia for a mass of 1, multiplied by the real mass in UpdateShape, so a new mass needs no
    // new shape. The start value is the placeholder's: 0.4 x 0.5^2 = 0.1.
    btVector3 unitInertia{0.1f, 0.1f, 0.1f};
    Kind kind = Kind::Empty;
    bool kinematic = false; // as Bullet has it

    // The pose last written to (or read from) the transform.
    bool poseKnown = false;
    Vector3 position;
    Quaternion rotation;
    bool movePosition = false, moveRotation = false;
    bool moveApplied = false; // in the step being run
    Vector3 moveTo;
    Quaternion turnTo;

    // Added since the last step, world axes.
    Vector3 force, acceleration, impulse, velocityChange;
    Vector3 torque, angularAcceleration, torqueImpulse, angularVelocityChange;
    // Linear velocity after the queued impulses and velocity changes, before Bullet adds forces
    // and gravity.
    Vector3 stepStartVelocity;
};

void Rigidbody::Register(TypeRegistry& r) {
    r.Enum<ForceMode>("Rigidbody.ForceMode")
        .Value("Force", ForceMode::Force)
        .Value("Acceleration", ForceMode::Acceleration)
        .Value("Impulse", ForceMode::Impulse)
        .Value("VelocityChange", ForceMode::VelocityChange);
    r.Component<Rigidbody, Component>("Rigidbody")
        .Field("mass", &Rigidbody::mass)
        .Field("drag", &Rigidbody::drag)
        .Field("angularDrag", &Rigidbody::angularDrag)
        .Field("useGravity", &Rigidbody::useGravity)
        .Field("isKinematic", &Rigidbody::isKinematic)
        .Field("constraints", &Rigidbody::constraints);
}

Rigidbody::Rigidbody() : state_(std::make_unique<State>()) {
    btRigidBody& b = state_->body;
    b.setUserPointer(this);
    b.setUserIndex(PhysicsWorld::kBodyObject);
    // The body never falls asleep, so forces and new velocities act without waking it first.
    b.setActivationState(DISABLE_DEACTIVATION);
    // Keeps Bullet's world from overwriting the body's gravity, which UpdateMotion sets from
    // useGravity.
    b.setFlags(b.getFlags() | BT_DISABLE_WORLD_GRAVITY);
}

Rigidbody::~Rigidbody() {
    if (world_)
        world_->RemoveBody(*this);
}

void Rigidbody::OnEnable() {
    world_ = &Engine::Current().Service<PhysicsWorld>();
    world_->AddBody(*this);
}

void Rigidbody::OnDisable() {
    if (world_)
        world_->RemoveBody(*this);
    world_ = nullptr;
    // Makes the next step after enabling place the body from the transform, wherever it went
    // meanwhile.
    state_->poseKnown = false;
}

void Rigidbody::OnDestroy() {
    OnDisable();
}

Vector3 Rigidbody::velocity() const {
    return FromBullet(state_->body.getLinearVelocity());
}

// Takes effect at once, unlike AddForce, and is ignored while kinematic.
void Rigidbody::SetVelocity(Vector3 v) {
    if (!isKinematic)
        state_->body.setLinearVelocity(ToBullet(v));
}

Vector3 Rigidbody::angularVelocity() const {
    return FromBullet(state_->body.getAngularVelocity());
}

void Rigidbody::SetAngularVelocity(Vector3 v) {
    if (!isKinematic)
        state_->body.setAngularVelocity(ToBullet(v));
}

// Only sums up; UpdateMotion applies the totals in the next step and clears them. Mass is
// therefore read then, not at the call.
void Rigidbody::AddForce(Vector3 f, ForceMode mode) {
    State& s = *state_;
    switch (mode) {
    case ForceMode::Force:
        s.force += f;
        break;
    case ForceMode::Acceleration:
        s.acceleration += f;
        break;
    case ForceMode::Impulse:
        s.impulse += f;
        break;
    case ForceMode::VelocityChange:
        s.velocityChange += f;
        break;
    }
}

// Uses the rotation at the time of the call; turning the object before the step does not turn the
// force.
void Rigidbody::AddRelativeForce(Vector3 f, ForceMode mode) {
    AddForce(transform().rotation() * f, mode);
}

void Rigidbody::AddTorque(Vector3 t, ForceMode mode) {
    State& s = *state_;
    switch (mode) {
    case ForceMode::Force:
        s.torque += t;
        break;
    case ForceMode::Acceleration:
        s.angularAcceleration += t;
        break;
    case ForceMode::Impulse:
        s.torqueImpulse += t;
        break;
    case ForceMode::VelocityChange:
        s.angularVelocityChange += t;
        break;
    }
}

void Rigidbody::AddRelativeTorque(Vector3 t, ForceMode mode) {
    AddTorque(transform().rotation() * t, mode);
}

// Kept until the next UpdateMotion; a second call before then replaces the first.
void Rigidbody::MovePosition(Vector3 position) {
    state_->movePosition = true;
    state_->moveTo = position;
}

void Rigidbody::MoveRotation(Quaternion rotation) {
    state_->moveRotation = true;
    state_->turnTo = rotation.Normalized();
}

// Before the first UpdateShape there is no computed centre, so the object's origin stands in.
Vector3 Rigidbody::worldCenterOfMass() const {
    if (!state_->shapeMade)
        return transform().TransformPoint(Vector3::Zero());
    return FromBullet(state_->body.getCenterOfMassPosition());
}

Collider* Rigidbody::PartCollider(int index) const {
    if (index < 0 || index >= static_cast<int>(state_->parts.size()))
        return nullptr;
    return state_->parts[static_cast<size_t>(index)].collider;
}

// The slot stays, with a null collider, so the other parts keep their child indices until
// UpdateShape rebuilds.
void Rigidbody::DropPart(const Collider& collider) {
    for (State::Part& p : state_->parts)
        if (p.collider == &collider) {
            p.collider = nullptr;
            state_->rebuild = true;
        }
}

Vector3 Rigidbody::StepStartVelocity() const {
    return state_->stepStartVelocity;
}

Rigidbody::Kind Rigidbody::BulletKind() const {
    return state_->kind;
}

btRigidBody& Rigidbody::BulletBody() const {
    return state_->body;
}

// Rebuilds the compound only if a part came, went, changed shape or shifted within the object.
// Returns true when the shape, kind or kinematic role changed, so the body has to join Bullet's
// world anew.
bool Rigidbody::UpdateShape() {
    State& s = *state_;
    const Transform& t = transform();
    // Leaves out scale, so part poses are in world units. For an unrotated object at x = 10, a
    // collider centred at x = 12 sits at 2, and still does after both move together.
    const btTransform toObject = ToBullet(t.rotation(), t.position()).inverse();
    std::vector<btTransform> locals;
    locals.reserve(partsNow_.size());
    bool changed = !s.shapeMade || s.rebuild || partsNow_.size() != s.parts.size();
    for (size_t i = 0; i < partsNow_.size(); ++i) {
        const Collider* c = partsNow_[i];
        locals.push_back(toObject * ToBullet(c->frame_.rotation, c->frame_.center));
        if (!changed) {
            const State::Part& p = s.parts[i];
            changed = p.collider != c || p.shapeVersion != c->shapeVersion_ || !Close(p.local, locals.back());
        }
    }

    const Kind kind = partsNow_.empty() ? Kind::Empty : isKinematic ? Kind::Kinematic : Kind::Dynamic;
    // The role is compared as well as the kind, because a body without parts is Empty whether
    // kinematic or not.
    const bool rejoin = changed || kind != s.kind || isKinematic != s.kinematic;
    if (changed) {
        // The compound must let go of its children before clearing the parts frees their shapes.
        while (s.compound.getNumChildShapes() > 0)
            s.compound.removeChildShapeByIndex(s.compound.getNumChildShapes() - 1);
        s.parts.clear();
        // The centre of mass: the parts' centres weighted by the volumes of their boxes.
        Vector3 sum;
        float weight = 0;
        for (size_t i = 0; i < partsNow_.size(); ++i) {
            Collider* c = partsNow_[i];
            std::unique_ptr<btCollisionShape> shape = c->MakeShape(c->frame_.scale);
            btVector3 min, max;
            shape->getAabb(btTransform::getIdentity(), min, max);
            const btVector3 size = max - min;
            // The floor lets a flat shape still count and keeps the total weight above 0.
            const float volume = std::max(size.x() * size.y() * size.z(), 1e-9f);
            sum += FromBullet(locals[i].getOrigin()) * volume;
            weight += volume;
            s.parts.push_back({c, c->shapeVersion_, locals[i], std::move(shape)});
        }
        // Volumes 1 at x = 0 and 3 at x = 4 give 12 / 4 = 3; the children are then placed at -3
        // and 1, around the body's origin.
        s.centerOfMass = weight > 0 ? sum / weight : Vector3::Zero();
        for (State::Part& p : s.parts) {
            btTransform child = p.local;
            child.setOrigin(child.getOrigin() - ToBullet(s.centerOfMass));
            s.compound.addChildShape(child, p.shape.get());
        }
        if (s.parts.empty()) {
            s.body.setCollisionShape(&s.placeholder);
            s.placeholder.calculateLocalInertia(1, s.unitInertia);
        } else if (s.parts.size() == 1 && s.parts[0].local.getBasis() == btMatrix3x3::getIdentity()) {
            s.body.setCollisionShape(&s.compound);
            // A lone unrotated part gives its own inertia. The compound would use its bounding
            // box: for a sphere of radius 0.5, 0.167 instead of 0.1.
            s.parts[0].shape->calculateLocalInertia(1, s.unitInertia);
        } else {
            s.body.setCollisionShape(&s.compound);
            s.compound.calculateLocalInertia(1, s.unitInertia);
        }
        s.shapeMade = true;
        s.rebuild = false;
    }

    if (isKinematic) {
        s.body.setCollisionFlags(s.body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        s.body.setMassProps(0, btVector3(0, 0, 0));
        s.body.setLinearVelocity(btVector3(0, 0, 0));
        s.body.setAngularVelocity(btVector3(0, 0, 0));
    } else {
        s.body.setCollisionFlags(s.body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        const float m = std::max(mass, kMinMass);
        s.body.setMassProps(m, s.unitInertia * m);
    }
    if (s.kinematic && !isKinematic) {
        // A kinematic body's last move is not kept as the velocity it starts with.
        s.body.setLinearVelocity(btVector3(0, 0, 0));
        s.body.setAngularVelocity(btVector3(0, 0, 0));
    }
    // Updated last, since the checks above compare against the previous step's role.
    s.kind = kind;
    s.kinematic = isKinematic;
    if (rejoin)
        s.poseKnown = false; // the centre of mass may have moved: place the body from the transform
    return rejoin;
}

// Applies what was set or queued since the last step. The queues are emptied for a kinematic body
// too, so nothing stored up acts when it turns dynamic.
void Rigidbody::UpdateMotion(float step, Vector3 gravity) {
    State& s = *state_;
    btRigidBody& b = s.body;
    const bool kinematic = s.kinematic;
    b.setGravity(useGravity && !kinematic ? ToBullet(gravity) : btVector3(0, 0, 0));
    b.setDamping(Damping(drag, step), Damping(angularDrag, step));
    b.setLinearFactor(Free(constraints, FreezePositionX));
    b.setAngularFactor(Free(constraints, FreezeRotationX));

    // The pose: where the transform was put (a teleport), or where a move goes.
    Transform& t = transform();
    const Vector3 position = t.position();
    const Quaternion rotation = t.rotation();
    const bool teleport = !s.poseKnown || !Same(position, s.position) || !Same(rotation, s.rotation);
    const bool move = s.movePosition || s.moveRotation;
    if (teleport || move) {
        const Vector3 p = s.movePosition ? s.moveTo : position;
        const Quaternion q = s.moveRotation ? s.turnTo : rotation;
        // With the centre at (0, 1, 0), an unrotated object at (5, 0, 0) has its body at (5, 1,
        // 0).
        const btTransform pose = ToBullet(q, p + q * s.centerOfMass);
        b.setWorldTransform(pose);
        // A kinematic body takes the velocity of its move over the step (Bullet derives it from the
        // pose it had); a teleport gives it none.
        if (!kinematic || !move)
            b.setInterpolationWorldTransform(pose);
        // The world-space inertia depends on the rotation, and the torque impulse below uses it.
        b.updateInertiaTensor();
    }
    s.moveApplied = move;
    s.movePosition = s.moveRotation = false;
    s.poseKnown = true;
    s.position = position;
    s.rotation = rotation;

    if (!kinematic) {
        const float m = std::max(mass, kMinMass);
        // Bullet divides by mass again, so an acceleration of 3 on mass 2 goes in as a force of 6
        // and comes out as 3.
        b.applyCentralForce(ToBullet(s.force + s.acceleration * m));
        // Setting a velocity bypasses the frozen axes, so the factor is applied by hand. An
        // impulse of 6 on mass 2 adds 3 metres a second.
        b.setLinearVelocity(b.getLinearVelocity() +
                            (ToBullet(s.impulse / m + s.velocityChange) * b.getLinearFactor()));
        const btMatrix3x3& basis = b.getWorldTransform().getBasis();
        // Local inertia turned into world axes, making the angular acceleration a torque that
        // Bullet's inverse inertia cancels.
        const btMatrix3x3 inertia = basis.scaled(b.getLocalInertia()) * basis.transpose();
        b.applyTorque(ToBullet(s.torque) + inertia * ToBullet(s.angularAcceleration));
        b.applyTorqueImpulse(ToBullet(s.torqueImpulse));
        b.setAngularVelocity(b.getAngularVelocity() +
                             ToBullet(s.angularVelocityChange) * b.getAngularFactor());
    }
    s.force = s.acceleration = s.impulse = s.velocityChange = Vector3::Zero();
    s.torque = s.angularAcceleration = s.torqueImpulse = s.angularVelocityChange = Vector3::Zero();
    s.stepStartVelocity = FromBullet(b.getLinearVelocity());
}

// Writes the body's pose to the transform, taking the centre of mass offset off again.
void Rigidbody::EndStep() {
    State& s = *state_;
    // A kinematic body is where its transform put it, unless a move took it elsewhere.
    if (s.kinematic && !s.moveApplied)
        return;
    const btTransform& pose = s.body.getWorldTransform();
    const Quaternion q = FromBullet(pose.getRotation());
    transform().SetPositionAndRotation(FromBullet(pose.getOrigin()) - q * s.centerOfMass, q);
    // Read back rather than copied from Bullet: passing through parent transforms can round the
    // values, and the next step's exact comparison would take that for a teleport.
    s.position = transform().position();
    s.rotation = transform().rotation();
}

} // namespace engine
