// Particles colliding with the world's colliders: a burst of 40 (a sonic pulse) fired at a creature's
// capsule, its messages on both sides and the points where the particles hit.

#include "engine/physics/ParticleCollision.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderModule.h"
#include "tests/physics/ContactRecorder.h"
#include "tests/physics/PhysicsTest.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace engine;
using physics_test::ContactRecorder;

namespace {

class ParticleCollisionTest : public physics_test::PhysicsTest {
protected:
    ParticleCollisionTest() {
        InstallNullRenderer(*engine); // simulates the particles each frame
        Time::SetFixedDeltaTime(testing_support::kFrameTime);
        // A creature 3 m ahead: a capsule of radius 0.25 from y -0.8 to 0.8 about x 0, z 3.
        capsule = Place<CapsuleCollider>("Zombie", {0, -0.8f, 3});
        capsule->radius = 0.25f;
        capsule->height = 1.6f;
        capsule->center = {0, 0.8f, 0};
        zombieSide = Listen(capsule->gameObject());

        // The pulse: from the origin along +z, a cone of 6 degrees, 8 m/s, 40 at once.
        GameObject* pulse = GameObject::Create("Pulse");
        particles = pulse->AddComponent<ParticleSystem>();
        particles->shape = ParticleSystem::Shape::Cone;
        particles->shapeAngle = 6;
        particles->startSpeed = 8;
        particles->startLifetime = 0.8f;
        particles->burstCount = 40;
        particles->rateOverTime = 0;
        particles->startSize = 0.05f;
        particles->randomSeed = 7;
        collision = pulse->AddComponent<ParticleCollision>();
        pulseSide = Listen(*pulse);
        pulseSide->onMessage = [this](const std::string&) {
            std::vector<ParticleCollisionEvent> events;
            collision->GetCollisionEvents(capsule->gameObject(), events);
            hits.insert(hits.end(), events.begin(), events.end());
        };
    }

    ContactRecorder* Listen(GameObject& go) {
        auto* r = go.AddComponent<ContactRecorder>();
        r->journal = &journal;
        return r;
    }

    CapsuleCollider* capsule = nullptr;
    ParticleSystem* particles = nullptr;
    ParticleCollision* collision = nullptr;
    ContactRecorder* zombieSide = nullptr;
    ContactRecorder* pulseSide = nullptr;
    std::vector<std::string> journal;
    std::vector<ParticleCollisionEvent> hits;
};

/// Distance of `p` from the capsule's axis segment.
float FromAxis(Vector3 p) {
    const float y = std::clamp(p.y, -0.55f, 0.55f); // the straight part: 1.6 less two radii
    return Vector3::Distance(p, {0, y, 3});
}

TEST_F(ParticleCollisionTest, ABurstHittingACapsuleTellsBothSidesWhereItHit) {
    Frames(30); // 0.5 s: the pulse has crossed the 3 m
    ASSERT_FALSE(hits.empty());
    // Each step with hits: the pulse's object hears of the zombie, then the zombie of the pulse.
    ASSERT_GE(journal.size(), 2u);
    EXPECT_EQ(journal[0], "Pulse ParticleCollision Zombie");
    EXPECT_EQ(journal[1], "Zombie ParticleCollision Pulse");
    EXPECT_EQ(journal.size() % 2, 0u);

    for (const ParticleCollisionEvent& e : hits) {
        EXPECT_NEAR(FromAxis(e.intersection), 0.25f, 1e-3f); // on the capsule's surface
        EXPECT_LT(e.intersection.z, 3);                      // on the side facing the pulse
        EXPECT_LT(e.normal.z, 0);
        EXPECT_NEAR(e.velocity.Magnitude(), 8, 1e-3f);
        EXPECT_EQ(e.colliderComponent.Get(), capsule);
    }
    // The particles that hit died; the others flew on past it.
    EXPECT_GT(hits.size(), 20u);
    EXPECT_EQ(static_cast<size_t>(particles->particleCount()) + hits.size(), 40u);
    for (const ParticleSystem::Particle& p : particles->particles())
        EXPECT_GT(p.position.z, 3.2f);
    EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(ParticleCollisionTest, WhatTheParticlesHitAndWhatBecomesOfThem) {
    struct Case {
        const char* name;
        std::function<void()> setUp;
        bool hit;
        int aliveAfter; // particles alive after half a second; -1: those that missed
    } const cases[] = {
        {"killed", [] {}, true, -1},
        {"bounced", [this] { collision->response = ParticleCollision::Response::Bounce; }, true, 40},
        {"the capsule on a layer not collided with",
         [this] {
             capsule->gameObject().SetLayer(8);
             collision->collidesWith = LayerMask{1, {}};
         },
         false, 40},
        {"the capsule a trigger", [this] { capsule->isTrigger = true; }, false, 40},
    };
    for (const Case& c : cases) {
        c.setUp();
        hits.clear();
        journal.clear();
        particles->Stop();
        particles->Play();
        Frames(30);
        EXPECT_EQ(!hits.empty(), c.hit) << c.name;
        const int alive = c.aliveAfter < 0 ? 40 - static_cast<int>(hits.size()) : c.aliveAfter;
        EXPECT_EQ(particles->particleCount(), alive) << c.name;
        if (c.hit && c.aliveAfter == 40) {
            // A bounce keeps half the speed towards the surface: each particle hit left slower.
            const auto slowed = std::count_if(
                particles->particles().begin(), particles->particles().end(),
                [](const ParticleSystem::Particle& p) { return p.velocity.Magnitude() < 7.99f; });
            EXPECT_EQ(static_cast<size_t>(slowed), hits.size()) << c.name;
        }
        collision->response = ParticleCollision::Response::Kill;
        capsule->gameObject().SetLayer(0);
        collision->collidesWith = LayerMask{Physics::kAllLayers, {}};
        capsule->isTrigger = false;
    }
}

} // namespace
