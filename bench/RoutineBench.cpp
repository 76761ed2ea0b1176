// 10,000 routines each waiting one frame, resumed every frame. Target: at most 200 ns per routine.

#include "bench/BenchSupport.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace {

constexpr int kRoutines = 10000;
constexpr float kFrameTime = 1.0f / 60.0f;

class Host : public engine::Behaviour {};

engine::Routine EveryFrame(long& ticks) {
    while (true) {
        ++ticks;
        co_await engine::WaitForNextFrame();
    }
}

// An empty frame, so that its fixed cost can be taken off the routine frame.
void EmptyFrame(benchmark::State& state) {
    engine::Engine engine;
    engine::GameObject::Create("Host")->AddComponent<Host>();
    for (auto _ : state)
        engine.Step(kFrameTime);
}

void RoutineFrame(benchmark::State& state) {
    engine::Engine engine;
    Host* host = engine::GameObject::Create("Host")->AddComponent<Host>();
    long ticks = 0;
    for (int i = 0; i < kRoutines; ++i)
        host->StartRoutine(EveryFrame(ticks));
    for (auto _ : state)
        engine.Step(kFrameTime);
    benchmark::DoNotOptimize(ticks);
    state.SetItemsProcessed(state.iterations() * kRoutines);
}

} // namespace

int main(int argc, char** argv) {
    engine::Log::SetStandardError(false);
    benchmark::RegisterBenchmark("EmptyFrame", EmptyFrame)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("RoutineFrame", RoutineFrame)->Unit(benchmark::kMicrosecond);
    return bench_support::RunAndReportNsPerItem(argc, argv, "RoutineFrame", "EmptyFrame", kRoutines,
                                                "per routine resumed", 200);
}
