#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/WorldPointerEvents.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

namespace engine {
namespace {

// Broadphase rays reach this far at most; farther maximum distances are cut to it.
constexpr float kFarthest = 1e6f;

// Colliders do not pair with each other in the broadphase: nothing steps them yet.
constexpr int kColliderGroup = btBroadphaseProxy::StaticFilter;
constexpr int kColliderMask = btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter;

// Gathers the collision objects whose boxes the ray (grown by a box, for a sphere) passes through.
class Candidates : public btBroadphaseRayCallback {
public:
    Candidates(const btVector3& from, const btVector3& to, std::vector<Collider*>& out) : out_(out) {
        btVector3 direction = (to - from).normalized();
        for (int i = 0; i < 3; ++i) {
            m_rayDirectionInverse[i] = direction[i] == btScalar(0) ? BT_LARGE_FLOAT : 1 / direction[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0;
        }
        m_lambda_max = direction.dot(to - from);
    }
    bool process(const btBroadphaseProxy* proxy) override {
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        out_.push_back(static_cast<Collider*>(object->getUserPointer()));
        return true;
    }

private:
    std::vector<Collider*>& out_;
};

} // namespace

struct PhysicsWorld::Bullet {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btCollisionWorld world{&dispatcher, &broadphase, &configuration};
    std::vector<Collider*> candidates; // reused by every cast
};

PhysicsWorld::PhysicsWorld() : engine_(&Engine::Current()), bullet_(std::make_unique<Bullet>()) {
    fixedHook_ = engine_->AddHook(Engine::Hook::FixedStep, [this] { SyncColliders(); });
    sceneListener_ =
        engine_->sceneLoaded.AddListener([this](Scene, LoadSceneMode) { queriesHitTriggers_ = false; });
    engine_->Service<WorldPointerEvents>();
}

PhysicsWorld::~PhysicsWorld() {
    engine_->RemoveHook(fixedHook_);
    engine_->sceneLoaded.RemoveListener(sceneListener_);
    for (Collider* c : colliders_) {
        if (c->inBullet_)
            bullet_->world.removeCollisionObject(c->object_.get());
        c->inBullet_ = false;
        c->world_ = nullptr;
    }
}

PhysicsWorld& PhysicsWorld::Current() {
    return Engine::Current().Service<PhysicsWorld>();
}

void PhysicsWorld::Add(Collider& collider) {
    if (std::find(colliders_.begin(), colliders_.end(), &collider) != colliders_.end())
        return;
    colliders_.push_back(&collider);
    collider.order_ = nextOrder_++;
    collider.Sync();
    Readd(collider);
}

void PhysicsWorld::Remove(Collider& collider) {
    auto it = std::find(colliders_.begin(), colliders_.end(), &collider);
    if (it == colliders_.end())
        return;
    colliders_.erase(it);
    if (collider.inBullet_)
        bullet_->world.removeCollisionObject(collider.object_.get());
    collider.inBullet_ = false;
}

void PhysicsWorld::Readd(Collider& collider) {
    if (collider.inBullet_)
        bullet_->world.removeCollisionObject(collider.object_.get());
    collider.inBullet_ = collider.shape_ != nullptr;
    if (collider.inBullet_)
        bullet_->world.addCollisionObject(collider.object_.get(), kColliderGroup, kColliderMask);
}

void PhysicsWorld::Moved(Collider& collider) {
    if (collider.inBullet_)
        bullet_->world.updateSingleAabb(collider.object_.get());
}

void PhysicsWorld::SyncColliders() {
    for (Collider* c : colliders_) {
        switch (c->Sync()) {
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

std::vector<RaycastHit> PhysicsWorld::Cast(const Ray& ray, float radius, float maxDistance, int layerMask,
                                           Physics::Triggers triggers, bool all) {
    std::vector<RaycastHit> hits;
    if (ray.direction.SqrMagnitude() == 0 || !(maxDistance >= 0) || !(radius >= 0))
        return hits;
    SyncColliders();
    const bool hitTriggers =
        triggers == Physics::Triggers::Hit || (triggers == Physics::Triggers::Default && queriesHitTriggers_);
    const float reach = std::min(maxDistance, kFarthest);
    const btVector3 from = ToBullet(ray.origin), to = ToBullet(ray.GetPoint(reach));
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
        if (layer < 0 || layer > 31 || !((static_cast<unsigned>(layerMask) >> layer) & 1u))
            continue;
        RaycastHit hit;
        if (!c->Cast(ray, reach, radius, hit))
            continue;
        if (!all && !hits.empty()) {
            if (hit.distance < hits.front().distance)
                hits.front() = hit;
            continue;
        }
        hits.push_back(hit);
    }
    if (all)
        std::stable_sort(hits.begin(), hits.end(),
                         [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

} // namespace engine
