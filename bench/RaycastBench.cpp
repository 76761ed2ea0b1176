// Screen rays into a scene of about 300 colliders: the map's 11 experience markers (tap spheres of
// radius 3 under the map object), the map camera, and around them 289 more colliders of every
// primitive kind. One iteration casts 1,000 rays through points spread over the screen, as taps would;
// the report is the time per ray. "RaycastsMarkersMoving" moves the map under the markers before
// each ray, so every ray first brings the moved colliders up to date. "SyncOnly" is the part of a ray
// spent checking every collider's transform for changes before the cast.

#include "bench/BenchSupport.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"

#include <cstdio>
#include <memory>

using namespace engine;

namespace {

constexpr int kRays = 1000;
constexpr int kMarkers = 11;
constexpr int kOthers = 289;

struct MapScene {
    std::unique_ptr<Engine> engine = std::make_unique<Engine>();
    GameObject* map = nullptr;
    Camera* camera = nullptr;

    MapScene() {
        RegisterRenderTypes(engine->Types());
        RegisterPhysicsTypes(engine->Types());
        map = GameObject::Create("Map");
        // The trail's grid: 3 columns 48.8 units apart, 4 rows 45.5 apart (one corner empty).
        for (int i = 0; i < kMarkers; ++i) {
            GameObject* marker = GameObject::Create("ExperienceMarker");
            marker->transform().SetParent(&map->transform(), false);
            marker->transform().SetLocalPosition(
                {48.8f * static_cast<float>(i % 3 - 1), 0, 45.5f * static_cast<float>(i / 3)});
            marker->SetLayer(8);
            auto* tap = marker->AddComponent<SphereCollider>();
            tap->radius = 3;
            tap->center = {0, 3, 0};
        }
        for (int i = 0; i < kOthers; ++i) {
            GameObject* go = GameObject::Create("Prop");
            go->transform().SetPosition(
                {static_cast<float>((i * 37) % 200 - 100), 1, static_cast<float>((i * 53) % 220 - 40)});
            go->transform().SetEulerAngles({0, static_cast<float>(i * 29 % 360), 0});
            if (i % 3 == 0)
                go->AddComponent<BoxCollider>()->size = {2, 2, 2};
            else if (i % 3 == 1)
                go->AddComponent<SphereCollider>()->radius = 1;
            else
                go->AddComponent<CapsuleCollider>();
        }
        GameObject* eye = GameObject::Create("MapOrbitCamera");
        eye->transform().SetPosition({0, 83.31f, -80});
        eye->transform().SetEulerAngles({42.5f, 0, 0});
        camera = eye->AddComponent<Camera>();
        camera->isMainCamera = true;
        camera->fieldOfView = 50;
        camera->nearClipPlane = 1;
        camera->farClipPlane = 3000;
    }

    /// Ray `i` of a 25 x 40 grid over the 1080 x 1920 screen.
    int Cast(int i) const {
        const Vector2 at(21.6f + 43.2f * static_cast<float>(i % 25),
                         24 + 48 * static_cast<float>(i / 25 % 40));
        RaycastHit hit;
        return Physics::ScreenRaycast(*camera, at, hit, 1000) ? 1 : 0;
    }
};

void Raycasts(benchmark::State& state) {
    MapScene scene;
    int hits = 0;
    for (auto _ : state)
        for (int i = 0; i < kRays; ++i)
            hits += scene.Cast(i);
    benchmark::DoNotOptimize(hits);
    state.counters["hits/iteration"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}

void SyncOnly(benchmark::State& state) {
    MapScene scene;
    for (auto _ : state)
        for (int i = 0; i < kRays; ++i)
            engine::PhysicsWorld::Current().SyncColliders();
}

void RaycastsMarkersMoving(benchmark::State& state) {
    MapScene scene;
    int hits = 0;
    float step = 0;
    for (auto _ : state)
        for (int i = 0; i < kRays; ++i) {
            step += 0.001f;
            scene.map->transform().SetPosition({0, 0, -step}); // the map centre follows the player
            hits += scene.Cast(i);
        }
    benchmark::DoNotOptimize(hits);
}

} // namespace

int main(int argc, char** argv) {
    Log::SetStandardError(false);
    benchmark::RegisterBenchmark("Raycasts", Raycasts)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("SyncOnly", SyncOnly)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("RaycastsMarkersMoving", RaycastsMarkersMoving)
        ->Unit(benchmark::kMicrosecond);
    bench_support::TimeCollector collector;
    if (!bench_support::RunAll(argc, argv, collector))
        return 1;
    int status = 0;
    for (const char* name : {"Raycasts", "RaycastsMarkersMoving"}) {
        auto it = collector.times.find(name);
        if (it == collector.times.end()) {
            std::printf("us per screen ray (%s, 300 colliders): not measured\n", name);
            status = 1;
            continue;
        }
        const double us = it->second / kRays; // the benchmark reports microseconds per 1,000 rays
        std::printf("us per screen ray (%s, 300 colliders): %.3f (target <= 10)\n", name, us);
        if (us > 10)
            status = 1;
    }
    return status;
}
