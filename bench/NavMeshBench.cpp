// The burial ground's navigation mesh (a 9 x 9 m ground, eight gravestones, a mausoleum and twelve
// fence posts, all boxes marked not walkable): the time of one build, which a content pays when it
// is placed; and twenty agents roaming that mesh (each, once at its end, sent to a random point of
// the ground snapped to the mesh, as the roaming creatures do), the CPU of a frame less that of the
// same frame without agents. Prints both with their targets.

#include "bench/BenchSupport.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshModifier.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavModule.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderModule.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

using namespace engine;

namespace {

constexpr int kAgents = 20;
constexpr float kFrameTime = 1.0f / 60.0f;

void Block(GameObject& parent, Vector3 at, Vector3 size, float yaw) {
    GameObject* go = GameObject::Create("Block");
    go->transform().SetParent(&parent.transform(), false);
    go->transform().SetLocalPosition(at + Vector3(0, size.y / 2, 0));
    go->transform().SetLocalEulerAngles({0, yaw, 0});
    go->transform().SetLocalScale(size);
    go->AddComponent<MeshRenderer>()->mesh = MeshRenderer::Mesh::Box;
}

struct BurialGround {
    std::unique_ptr<Engine> engine = std::make_unique<Engine>();
    NavMeshSurface* surface = nullptr;
    std::vector<NavMeshAgent*> agents;
    uint32_t seed = 12345;

    explicit BurialGround(int agentCount) {
        RegisterRenderTypes(engine->Types());
        RegisterNavTypes(engine->Types());
        GameObject* world = GameObject::Create("World");
        world->transform().SetPosition({0, 0, 5});
        world->transform().SetEulerAngles({0, 180, 0});
        GameObject* ground = GameObject::Create("Ground");
        ground->transform().SetParent(&world->transform(), false);
        ground->transform().SetLocalScale({0.9f, 1, 0.9f});
        ground->AddComponent<MeshRenderer>()->mesh = MeshRenderer::Mesh::Plane;
        ground->AddComponent<NavMeshModifier>();
        GameObject* graves = GameObject::Create("Graves");
        graves->transform().SetParent(&world->transform(), false);
        graves->AddComponent<NavMeshModifier>()->area = NavMeshModifier::Area::NotWalkable;
        const Vector3 spots[] = {{1.2f, 0, 1.2f}, {-1.2f, 0, 1.2f}, {1.2f, 0, -1.2f}, {-1.2f, 0, -1.2f},
                                 {2.4f, 0, 0},    {-2.4f, 0, 0},    {0, 0, 2.4f},     {0, 0, -2.4f}};
        for (int i = 0; i < 8; ++i)
            Block(*graves, spots[i], {0.5f, 0.8f, 0.12f}, static_cast<float>(i * 7 - 20));
        for (int i = 0; i < 12; ++i) // fence posts along the back and the sides
            Block(*graves, {-4.2f + 0.75f * static_cast<float>(i % 12), 0, -4.2f}, {0.1f, 0.5f, 0.1f}, 0);
        Block(*graves, {0, 0, -3}, {1.6f, 2.0f, 1.6f}, 0);
        surface = world->AddComponent<NavMeshSurface>();
        for (int i = 0; i < agentCount; ++i) {
            GameObject* creature = GameObject::Create("Roamer");
            creature->transform().SetPosition(Spot());
            auto* agent = creature->AddComponent<NavMeshAgent>();
            agent->radius = 0.25f;
            agent->speed = 0.45f;
            agent->stoppingDistance = 0.1f;
            agent->updatePosition = false;
            agents.push_back(agent);
        }
    }

    float Unit() {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    }
    /// A wander point: a box point snapped to the mesh within 3.5 m.
    Vector3 Spot() {
        const Vector3 p(Unit() * 7 - 3.5f, 0, 5 + Unit() * 7 - 3.5f);
        NavMeshHit hit;
        return NavMesh::SamplePosition(p, hit, 3.5f) ? hit.position : Vector3::Zero();
    }

    void Frame() {
        for (NavMeshAgent* agent : agents)
            if (!agent->hasPath() || agent->remainingDistance() <= 0.2f)
                agent->SetDestination(Spot());
        engine->Step(kFrameTime);
    }
};

void BuildBurialGround(benchmark::State& state) {
    BurialGround scene(0);
    for (auto _ : state)
        benchmark::DoNotOptimize(scene.surface->BuildNavMesh());
    state.counters["polygons"] = scene.surface->polygonCount();
}

void RoamingFrame(benchmark::State& state) {
    BurialGround scene(static_cast<int>(state.range(0)));
    for (int i = 0; i < 120; ++i) // every agent under way
        scene.Frame();
    for (auto _ : state)
        scene.Frame();
}

} // namespace

int main(int argc, char** argv) {
    Log::SetStandardError(false);
    benchmark::RegisterBenchmark("BuildBurialGround", BuildBurialGround)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("RoamingFrame", RoamingFrame)->Arg(kAgents)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("EmptyFrame", RoamingFrame)->Arg(0)->Unit(benchmark::kMicrosecond);
    bench_support::TimeCollector collector;
    if (!bench_support::RunAll(argc, argv, collector))
        return 1;
    auto build = collector.times.find("BuildBurialGround");
    auto roam = collector.times.find("RoamingFrame");
    auto empty = collector.times.find("EmptyFrame");
    if (build == collector.times.end() || roam == collector.times.end() || empty == collector.times.end()) {
        std::printf("navigation: not measured (run every benchmark)\n");
        return 1;
    }
    const double buildMs = build->second / 1000.0;
    const double agentsUs = roam->second - empty->second;
    std::printf("ms per burial-ground mesh build: %.3f (target <= 3)\n", buildMs);
    std::printf("us per frame for %d roaming agents: %.1f (target <= 500)\n", kAgents, agentsUs);
    return buildMs <= 3 && agentsUs <= 500 ? 0 : 1;
}
