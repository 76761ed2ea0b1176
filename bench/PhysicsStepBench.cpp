// The fixed step with rigid bodies and a colliding particle burst, headless, one step a frame: twenty
// bodies (spheres, boxes and capsules) dropped onto a slab among eight creature capsules, piling up and
// resting there, while a sonic pulse of 40 particles is fired at the creatures twice a second.
// "PhysicsFrame" runs the whole frame; "StillFrame" the same scene with neither bodies nor particle
// collisions (the colliders stay). The report is their difference: what the bodies, their contact
// messages and the particle sweeps cost a frame.

#include "bench/BenchSupport.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ParticleCollision.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderModule.h"

#include <cstdio>
#include <memory>

using namespace engine;

namespace {

constexpr float kFrameTime = 1.0f / 60.0f;
constexpr int kBodies = 20;
constexpr int kCreatures = 8;

struct PileScene {
    std::unique_ptr<Engine> engine = std::make_unique<Engine>();
    ParticleSystem* pulse = nullptr;
    int frame = 0;

    explicit PileScene(bool physics) {
        RegisterRenderTypes(engine->Types());
        RegisterPhysicsTypes(engine->Types());
        InstallNullRenderer(*engine);
        Time::SetFixedDeltaTime(kFrameTime);
        GameObject* ground = GameObject::Create("Ground");
        ground->transform().SetPosition({0, -0.5f, 0});
        ground->AddComponent<BoxCollider>()->size = {12, 1, 12};
        for (int i = 0; i < kCreatures; ++i) {
            GameObject* creature = GameObject::Create("Creature");
            creature->transform().SetPosition(
                {static_cast<float>(i % 4) * 0.8f - 1.2f, 0, 4.0f + static_cast<float>(i / 4)});
            auto* capsule = creature->AddComponent<CapsuleCollider>();
            capsule->radius = 0.25f;
            capsule->height = 1.7f;
            capsule->center = {0, 0.85f, 0};
        }
        for (int i = 0; i < kBodies; ++i) {
            GameObject* go = GameObject::Create("Body");
            go->transform().SetPosition(
                {static_cast<float>(i % 5) * 0.9f - 1.8f, 1.0f + static_cast<float>(i / 5) * 1.2f, -2.0f});
            if (i % 3 == 0)
                go->AddComponent<SphereCollider>()->radius = 0.35f;
            else if (i % 3 == 1)
                go->AddComponent<BoxCollider>()->size = {0.6f, 0.6f, 0.6f};
            else
                go->AddComponent<CapsuleCollider>()->radius = 0.25f;
            if (physics)
                go->AddComponent<Rigidbody>();
        }
        GameObject* blaster = GameObject::Create("SonicPulse");
        blaster->transform().SetPosition({0, 1.2f, 0});
        pulse = blaster->AddComponent<ParticleSystem>();
        pulse->shape = ParticleSystem::Shape::Cone;
        pulse->shapeAngle = 6;
        pulse->startSpeed = 8;
        pulse->startLifetime = 0.8f;
        pulse->burstCount = 40;
        pulse->rateOverTime = 0;
        pulse->startSize = 0.05f;
        if (physics)
            blaster->AddComponent<ParticleCollision>();
    }

    void Frame() {
        if (frame++ % 30 == 0) { // fire again
            pulse->Stop();
            pulse->Play();
        }
        engine->Step(kFrameTime);
    }
};

void Run(benchmark::State& state, bool physics) {
    PileScene scene(physics);
    for (int i = 0; i < 120; ++i) // the pile has fallen and settled
        scene.Frame();
    for (auto _ : state)
        scene.Frame();
}

void PhysicsFrame(benchmark::State& state) {
    Run(state, true);
}

void StillFrame(benchmark::State& state) {
    Run(state, false);
}

} // namespace

int main(int argc, char** argv) {
    Log::SetStandardError(false);
    benchmark::RegisterBenchmark("PhysicsFrame", PhysicsFrame)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("StillFrame", StillFrame)->Unit(benchmark::kMicrosecond);
    bench_support::TimeCollector collector;
    if (!bench_support::RunAll(argc, argv, collector))
        return 1;
    auto m = collector.times.find("PhysicsFrame");
    auto b = collector.times.find("StillFrame");
    if (m == collector.times.end() || b == collector.times.end()) {
        std::printf("us of physics per frame (20 bodies, a 40-particle pulse): not measured\n");
        return 1;
    }
    const double us = m->second - b->second;
    std::printf("us of physics per frame (20 bodies, a 40-particle pulse): %.1f (target <= 1000)\n", us);
    return us <= 1000 ? 0 : 1;
}
