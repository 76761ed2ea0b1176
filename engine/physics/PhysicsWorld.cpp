/*
 * Owns the Bullet world and keeps it in line with the engine's colliders, bodies and particle
 * collisions. A fixed step brings the colliders up to date, gives each its body and role, moves
 * the bodies, gathers the contacts, sends their messages and lastly runs the particle sweeps.
 * Casts run between steps as well: they sync the colliders first, take candidates from Bullet's
 * broadphase and leave the exact test to each collider. Changes to the body links are only noted
 * in bodiesChanged_ and are worked out at the next step. The lists hold plain pointers, so
 * whatever is added has to be removed before it is destroyed.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ParticleCollision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WorldPointerEvents.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <unordered_map>

namespace engine {
namespace {

// Broadphase rays reach this far at most; farther maximum distances are cut to it.
constexpr float kFarthest = 1e6f;

// Points of a contact this close or closer count as touching (metres): Bullet keeps points a little
// apart too, for the next steps.
constexpr float kTouchDistance = 0.005f;

// What Bullet's broadphase pairs, by group: only pairs that can push or raise a message (at least one
// body; two static colliders never pair, nor a kinematic body with a static solid one).
constexpr int kDynamic = btBroadphaseProxy::DefaultFilter;
constexpr int kStatic = btBroadphaseProxy::StaticFilter;
constexpr int kKinematic = btBroadphaseProxy::KinematicFilter;
constexpr int kStaticTrigger = btBroadphaseProxy::SensorTrigger;
constexpr int kBodyTrigger = btBroadphaseProxy::CharacterFilter;
// Bullet pairs two objects only when each one's mask holds the other's group. A kinematic body and
// a static solid stay apart because kKinematicMask lacks kStatic and kStaticMask lacks kKinematic.
// To allow a new pair, both masks have to change.
constexpr int kDynamicMask = kDynamic | kStatic | kKinematic | kStaticTrigger | kBodyTrigger;
constexpr int kKinematicMask = kDynamic | kStaticTrigger | kBodyTrigger;
constexpr int kStaticMask = kDynamic | kBodyTrigger;
constexpr int kStaticTriggerMask = kDynamic | kKinematic | kBodyTrigger;
constexpr int kBodyTriggerMask = kDynamicMask;

// Gathers the collision objects whose boxes the ray (grown by a box, for a sphere) passes through.
class Candidates : public btBroadphaseRayCallback {
public:
    Candidates(const btVector3& from, const btVector3& to, std::vector<Collider*>& out) : out_(out) {
        btVector3 direction = (to - from).normalized();
        for (int i = 0; i < 3; ++i) {
            // A ray parallel to an axis plane has a zero component; the large number stands in for
            // its infinite inverse.
            m_rayDirectionInverse[i] = direction[i] == btScalar(0) ? BT_LARGE_FLOAT : 1 / direction[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0;
        }
        // The length of the ray, as direction is a unit vector along it.
        m_lambda_max = direction.dot(to - from);
    }
    bool process(const btBroadphaseProxy* proxy) override {
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (object->getUserIndex() != PhysicsWorld::kColliderObject)
            return true; // a body: queries see its colliders' own objects
        out_.push_back(static_cast<Collider*>(object->getUserPointer()));
        return true;
    }

private:
    std::vector<Collider*>& out_;
};

} // namespace

struct PhysicsWorld::Bullet {
    // The world points to the four members above it. Members are destroyed in reverse order, so it
    // has to stay declared after them.
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    std::vector<Collider*> candidates; // reused by every cast
};

PhysicsWorld::PhysicsWorld() : engine_(&Engine::Current()), bullet_(std::make_unique<Bullet>()) {
    bullet_->world.setGravity(btVector3(0, 0, 0)); // each body is given its own (Rigidbody::useGravity)
    fixedHook_ = engine_->AddHook(Engine::Hook::FixedStep, [this] { Step(); });
    sceneListener_ =
        engine_->sceneLoaded.AddListener([this](Scene, LoadSceneMode) { queriesHitTriggers_ = false; });
    engine_->Service<WorldPointerEvents>();
}

// The hook and the listener capture this, so they go first. Components can outlive the world;
// clearing their world_ tells them that there is nothing left to leave.
PhysicsWorld::~PhysicsWorld() {
    engine_->RemoveHook(fixedHook_);
    engine_->sceneLoaded.RemoveListener(sceneListener_);
    for (Collider* c : colliders_) {
        if (c->inBullet_)
            bullet_->world.removeCollisionObject(c->object_.get());
        c->inBullet_ = false;
        c->world_ = nullptr;
        c->body_ = nullptr;
    }
    for (Rigidbody* b : bodies_) {
        if (b->BulletBody().getBroadphaseHandle())
            bullet_->world.removeRigidBody(&b->BulletBody());
        b->world_ = nullptr;
    }
    for (ParticleCollision* p : particles_)
        p->world_ = nullptr;
}

PhysicsWorld& PhysicsWorld::Current() {
    return Engine::Current().Service<PhysicsWorld>();
}

void PhysicsWorld::Add(Collider& collider) {
    if (std::find(colliders_.begin(), colliders_.end(), &collider) != colliders_.end())
        return;
    colliders_.push_back(&collider);
    // The number only grows, so a collider removed and added again sorts after those already
    // present.
    collider.order_ = nextOrder_++;
    collider.body_ = nullptr;
    collider.role_ = collider.WantedRole();
    // Sync comes before Readd, which decides by shape_ whether the collider enters Bullet at all.
    // The body is found by AssignBodies in the next step.
    collider.Sync();
    collider.reparented_ = false;
    Readd(collider);
    bodiesChanged_ = true;
}

void PhysicsWorld::Remove(Collider& collider, bool sendExits) {
    auto it = std::find(colliders_.begin(), colliders_.end(), &collider);
    if (it == colliders_.end())
        return;
    colliders_.erase(it);
    if (collider.inBullet_)
        bullet_->world.removeCollisionObject(collider.object_.get());
    collider.inBullet_ = false;
    if (collider.body_)
        collider.body_->DropPart(collider);
    collider.body_ = nullptr;
    collider.role_ = Collider::Role::None;
    bodiesChanged_ = true;
    // Last: the exits run game code, which may add or remove colliders.
    contacts_.Forget(collider, sendExits);
}

void PhysicsWorld::Readd(Collider& collider) {
    btCollisionObject& object = *collider.object_;
    // Bullet takes the group and mask when an object is added, so a new role needs the object
    // taken out and put back.
    if (collider.inBullet_)
        bullet_->world.removeCollisionObject(&object);
    // A collider without a shape stays on the list but out of Bullet, so neither contacts nor
    // casts find it until a reshape brings it back here.
    collider.inBullet_ = collider.shape_ != nullptr;
    if (!collider.inBullet_)
        return;
    int group = 0, mask = 0; // a body's solid part: its body collides for it, queries see it here
    switch (collider.role_) {
    case Collider::Role::Static:
        group = kStatic, mask = kStaticMask;
        break;
    case Collider::Role::StaticTrigger:
        group = kStaticTrigger, mask = kStaticTriggerMask;
        break;
    case Collider::Role::BodyTrigger:
        group = kBodyTrigger, mask = kBodyTriggerMask;
        break;
    case Collider::Role::None:
    case Collider::Role::BodyPart:
        break;
    }
    const bool trigger =
        collider.role_ == Collider::Role::StaticTrigger || collider.role_ == Collider::Role::BodyTrigger;
    // The flag is cleared first, so a collider that is no longer a trigger pushes again. Triggers
    // get it: their contacts are still found but have no effect on motion.
    const int flags = object.getCollisionFlags() & ~btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object.setCollisionFlags(flags | (trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
    bullet_->world.addCollisionObject(&object, group, mask);
}

void PhysicsWorld::AddBody(Rigidbody& body) {
    if (std::find(bodies_.begin(), bodies_.end(), &body) != bodies_.end())
        return;
    // The body enters the Bullet world only in StepBodies, once its shape has been brought up to
    // date.
    bodies_.push_back(&body);
    bodiesChanged_ = true;
}

void PhysicsWorld::RemoveBody(Rigidbody& body) {
    auto it = std::find(bodies_.begin(), bodies_.end(), &body);
    if (it == bodies_.end())
        return;
    bodies_.erase(it);
    // No broadphase handle means that the body is not in the Bullet world, for instance when it is
    // removed before its first step.
    if (body.BulletBody().getBroadphaseHandle())
        bullet_->world.removeRigidBody(&body.BulletBody());
    for (Collider* c : colliders_)
        if (c->body_ == &body)
            c->body_ = nullptr;
    bodiesChanged_ = true;
}

void PhysicsWorld::AddParticles(ParticleCollision& particles) {
    if (std::find(particles_.begin(), particles_.end(), &particles) == particles_.end())
        particles_.push_back(&particles);
}

void PhysicsWorld::RemoveParticles(ParticleCollision& particles) {
    std::erase(particles_, &particles);
}

void PhysicsWorld::Moved(Collider& collider) {
    // Gives the broadphase the new box at once, so that a cast made before the next step finds the
    // collider in its new place.
    if (collider.inBullet_)
        bullet_->world.updateSingleAabb(collider.object_.get());
}

// Runs at the start of each step and of each cast, so queries follow transforms moved in between.
// It walks colliders_ directly, so Sync must not add or remove colliders.
void PhysicsWorld::SyncColliders() {
    for (Collider* c : colliders_) {
        const Collider::Change change = c->Sync();
        if (c->reparented_) {
            c->reparented_ = false;
            bodiesChanged_ = true;
        }
        switch (change) {
        case Collider::Change::None:
            break;
        case Collider::Change::Moved:
            Moved(*c);
            break;
        case Collider::Change::Reshaped:
            Readd(*c);
            break;
        }
    }
}

void PhysicsWorld::Step() {
    SyncColliders();
    AssignBodies();
    // Asked after AssignBodies, so that WantedRole is answered with the collider's present body.
    for (Collider* c : colliders_)
        if (const Collider::Role role = c->WantedRole(); role != c->role_) {
            c->role_ = role;
            Readd(*c);
        }
    // Begin and Send also run when there are no bodies, so a step without touches still passes
    // through contacts_.
    contacts_.Begin();
    if (!bodies_.empty()) {
        StepBodies(Time::FixedDeltaTime());
        GatherContacts();
    }
    contacts_.Send();
    // Handles: a message may have destroyed a system or its object.
    std::vector<Ref<ParticleCollision>> particles(particles_.begin(), particles_.end());
    // world_ is checked just before each call: OnDisable sets it to null, so a system that an
    // earlier message disabled is skipped.
    for (const Ref<ParticleCollision>& p : particles)
        if (ParticleCollision* system = p.Get(); system && system->world_ == this)
            system->Collide();
}

void PhysicsWorld::AssignBodies() {
    if (!bodiesChanged_)
        return;
    bodiesChanged_ = false;
    // Should two bodies share an object, emplace keeps the one added first.
    std::unordered_map<const Transform*, Rigidbody*> byObject;
    for (Rigidbody* b : bodies_)
        byObject.emplace(&b->transform(), b);
    for (Collider* c : colliders_) {
        Rigidbody* body = nullptr;
        // Walks up from the collider's own object and stops at the first body, so the nearest one
        // wins: a wheel with its own body belongs to that one and not to the car above it. A
        // collider that cannot be part of a body, such as a mesh, is left with none.
        if (c->CanBePartOfBody() && !byObject.empty())
            for (const Transform* t = &c->transform(); t && !body; t = t->parent())
                if (auto it = byObject.find(t); it != byObject.end())
                    body = it->second;
        // The old body is told while the link still stands.
        if (body != c->body_ && c->body_)
            c->body_->DropPart(*c);
        c->body_ = body;
    }
}

void PhysicsWorld::StepBodies(float step) {
    // The part lists are filled anew each step, in the order of colliders_, and must be complete
    // before UpdateShape is called.
    for (Rigidbody* b : bodies_)
        b->partsNow_.clear();
    for (Collider* c : colliders_)
        if (c->body_ && c->role_ == Collider::Role::BodyPart && c->shape_)
            c->body_->partsNow_.push_back(c);
    btDiscreteDynamicsWorld& world = bullet_->world;
    for (Rigidbody* b : bodies_) {
        btRigidBody& rb = b->BulletBody();
        // UpdateShape stands first so that it runs on each step, even for a body already in the
        // world. A body is added again when it reports a change, as its kind, and with it the
        // group and mask, may differ.
        if (b->UpdateShape() || !rb.getBroadphaseHandle()) {
            if (rb.getBroadphaseHandle())
                world.removeRigidBody(&rb);
            switch (b->BulletKind()) {
            case Rigidbody::Kind::Empty:
                world.addRigidBody(&rb, 0, 0); // touches nothing
                break;
            case Rigidbody::Kind::Dynamic:
                world.addRigidBody(&rb, kDynamic, kDynamicMask);
                break;
            case Rigidbody::Kind::Kinematic:
                world.addRigidBody(&rb, kKinematic, kKinematicMask);
                break;
            }
        }
        // After the add, because addRigidBody gives a dynamic body the Bullet world's own gravity,
        // which is zero here.
        b->UpdateMotion(step, gravity_);
    }
    // With 0 substeps Bullet advances once by exactly step, with no time carried over to the next
    // call.
    world.stepSimulation(step, 0, step);
    for (Rigidbody* b : bodies_)
        b->EndStep();
}

// A collider's own object stands for itself and ignores index. For a body, index is the child of
// its shape that was touched, which PartCollider turns into a collider.
Collider* PhysicsWorld::ColliderOf(const btCollisionObject* object, int index) {
    if (object->getUserIndex() == kColliderObject)
        return static_cast<Collider*>(object->getUserPointer());
    if (object->getUserIndex() == kBodyObject)
        return static_cast<Rigidbody*>(object->getUserPointer())->PartCollider(index);
    return nullptr;
}

void PhysicsWorld::GatherContacts() {
    btDispatcher& dispatcher = bullet_->dispatcher;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        for (int j = 0; j < m->getNumContacts(); ++j) {
            const btManifoldPoint& pt = m->getContactPoint(j);
            // Overlaps have a negative distance and pass. A gap of 0.003 counts as touching, one
            // of 0.01 does not.
            if (pt.getDistance() > kTouchDistance)
                continue;
            Collider* a = ColliderOf(m->getBody0(), pt.m_index0);
            Collider* b = ColliderOf(m->getBody1(), pt.m_index1);
            // Leaves out pairs in which neither side has a body, and parts of one and the same
            // body.
            if (!a || !b || a == b || (!a->body_ && !b->body_) || a->body_ == b->body_)
                continue;
            const ContactEvents::Point point{
                FromBullet(pt.getPositionWorldOnA()), FromBullet(pt.getPositionWorldOnB()),
                FromBullet(pt.m_normalWorldOnB), pt.getDistance(), pt.getAppliedImpulse()};
            // The velocities are those from the start of the step, before the solver changed them;
            // a collider without a body counts as at rest.
            contacts_.Touch(*a, *b, point, a->body_ ? a->body_->StepStartVelocity() : Vector3::Zero(),
                            b->body_ ? b->body_->StepStartVelocity() : Vector3::Zero());
        }
    }
}

std::vector<RaycastHit> PhysicsWorld::Cast(const Ray& ray, float radius, float maxDistance, int layerMask,
                                           Physics::Triggers triggers, bool all) {
    std::vector<RaycastHit> hits;
    // The negated comparisons turn away NaN as well as negative values. A zero direction gives no
    // line to follow.
    if (ray.direction.SqrMagnitude() == 0 || !(maxDistance >= 0) || !(radius >= 0))
        return hits;
    SyncColliders();
    const bool hitTriggers =
        triggers == Physics::Triggers::Hit || (triggers == Physics::Triggers::Default && queriesHitTriggers_);
    const float reach = std::min(maxDistance, kFarthest);
    const btVector3 from = ToBullet(ray.origin), to = ToBullet(ray.GetPoint(reach));
    // The list is shared by all casts to spare allocations, so a collider's own Cast must not
    // start another query on this world while it is being walked.
    std::vector<Collider*>& candidates = bullet_->candidates;
    candidates.clear();
    Candidates callback(from, to, candidates);
    bullet_->broadphase.rayTest(from, to, callback, btVector3(-radius, -radius, -radius),
                                btVector3(radius, radius, radius));
    // Bullet lists candidates in its tree's order; the world's order makes equal distances repeat.
    std::sort(candidates.begin(), candidates.end(),
              [](Collider* a, Collider* b) { return a->order_ < b->order_; });
    for (Collider* c : candidates) {
        if (c->isTrigger && !hitTriggers)
            continue;
        const int layer = c->gameObject().layer();
        // The range check comes first because shifting by a negative count or by 32 and more is
        // undefined. With a mask of ~(1 << 2), layer 2 gives bit 0 and is skipped.
        if (layer < 0 || layer > 31 || !((static_cast<unsigned>(layerMask) >> layer) & 1u))
            continue;
        RaycastHit hit;
        if (!c->Cast(ray, reach, radius, hit))
            continue;
        if (!all && !hits.empty()) {
            // Strictly nearer only, so at equal distances the collider added to the world first is
            // kept.
            if (hit.distance < hits.front().distance)
                hits.front() = hit;
            continue;
        }
        hits.push_back(hit);
    }
    // A stable sort keeps that same order among equal distances, so the first of all hits agrees
    // with the nearest-only answer.
    if (all)
        std::stable_sort(hits.begin(), hits.end(),
                         [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

} // namespace engine
