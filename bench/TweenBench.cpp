// 10,000 float tweens stepped every frame, against an empty frame whose fixed cost is taken off.
// Prints the time per tween step.

#include "bench/BenchSupport.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

#include <vector>

namespace {

constexpr int kTweens = 10000;
constexpr float kFrameTime = 1.0f / 60.0f;
// Long enough that no tween completes while the benchmark runs.
constexpr float kDuration = 1e7f;

void EmptyFrame(benchmark::State& state) {
    engine::Engine engine;
    for (auto _ : state)
        engine.Step(kFrameTime);
}

void TweenFrame(benchmark::State& state) {
    engine::Engine engine;
    std::vector<float> values(kTweens, 0.0f);
    for (float& value : values)
        engine::Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, kDuration);
    for (auto _ : state)
        engine.Step(kFrameTime);
    benchmark::DoNotOptimize(values.data());
    state.SetItemsProcessed(state.iterations() * kTweens);
}

} // namespace

int main(int argc, char** argv) {
    engine::Log::SetStandardError(false);
    benchmark::RegisterBenchmark("EmptyFrame", EmptyFrame)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("TweenFrame", TweenFrame)->Unit(benchmark::kMicrosecond);
    // No target is set for tweens; 200 ns, the routine budget, is the bar they are held to.
    return bench_support::RunAndReportNsPerItem(argc, argv, "TweenFrame", "EmptyFrame", kTweens, "per tween step",
                                                200);
}
