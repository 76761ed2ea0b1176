// The burial ground as the game plays it, headless (the shipped content placed at its known place by its
// own play-through script): twenty zombies spawned by the game's spawner and roaming its navigation mesh
// (each a RoamingAI, a navigation agent, an animation state machine, its voices and its head turning to
// the player), the CPU of a frame less that of the same frame with the zombies switched off; and the
// time of one build of the content's own navigation mesh, as placed (bench_NavMeshBench builds a
// stand-in of the same layout, without the game). Prints both with their targets.

#include "bench/BenchSupport.h"
#include "bench/BurialGroundGame.h"

#include "engine/core/Log.h"
#include "engine/nav/NavMeshSurface.h"

#include <cstdio>
#include <string>

namespace {

constexpr int kCreatures = 20;

void Frames(benchmark::State& state, bool creatures) {
    bench_support::GameRoad game;
    std::string why;
    if (!bench_support::PlayBurialGround(game, false, kCreatures, why)) {
        state.SkipWithError(why.c_str());
        return;
    }
    if (!creatures)
        ScriptRunner::FindObject("World/Zombies", false)->SetActive(false);
    for (int i = 0; i < 120; ++i) // every zombie under way
        game.GetEngine().Step(1.0f / 60.0f);
    for (auto _ : state)
        game.GetEngine().Step(1.0f / 60.0f);
}

void RoamingCreaturesFrame(benchmark::State& state) {
    Frames(state, true);
}

void NoCreaturesFrame(benchmark::State& state) {
    Frames(state, false);
}

void BurialGroundMeshBuild(benchmark::State& state) {
    bench_support::GameRoad game;
    std::string why;
    if (!bench_support::PlayBurialGround(game, false, 4, why)) {
        state.SkipWithError(why.c_str());
        return;
    }
    // Nothing walks the mesh while it is rebuilt.
    ScriptRunner::FindObject("World/Zombies", false)->SetActive(false);
    engine::GameObject* content = ScriptRunner::FindObject("BurialGroundContent", false);
    auto* surface = content ? content->GetComponentInChildren<engine::NavMeshSurface>() : nullptr;
    if (!surface) {
        state.SkipWithError("the burial ground has no navigation-mesh surface");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(surface->BuildNavMesh());
    state.counters["polygons"] = surface->polygonCount();
}

} // namespace

int main(int argc, char** argv) {
    engine::Log::SetStandardError(false);
    benchmark::RegisterBenchmark("RoamingCreaturesFrame", RoamingCreaturesFrame)
        ->Iterations(3000)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("NoCreaturesFrame", NoCreaturesFrame)
        ->Iterations(3000)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BurialGroundMeshBuild", BurialGroundMeshBuild)
        ->Unit(benchmark::kMicrosecond);
    bench_support::TimeCollector collector;
    if (!bench_support::RunAll(argc, argv, collector))
        return 1;
    auto roam = collector.times.find("RoamingCreaturesFrame");
    auto none = collector.times.find("NoCreaturesFrame");
    auto build = collector.times.find("BurialGroundMeshBuild");
    if (roam == collector.times.end() || none == collector.times.end() || build == collector.times.end()) {
        std::printf("roaming creatures: not measured (run every benchmark)\n");
        return 1;
    }
    const double creaturesUs = roam->second - none->second;
    const double buildMs = build->second / 1000.0;
    std::printf("us per frame for %d roaming creatures (logic, agents, animators): %.1f (target <= 1000)\n",
                kCreatures, creaturesUs);
    std::printf("ms per build of the burial ground's navigation mesh, as placed: %.3f (target <= 3)\n",
                buildMs);
    return creaturesUs <= 1000 && buildMs <= 3 ? 0 : 1;
}
