// The game's frame headless, in the AR scene with the Unmarked Doors placed, against its frame on the
// map, both in one run: the game played along the main road (the shipped content and bundles, the
// simulated phone) to the map with the player beside the doors' obelisk, and, on another new phone, to
// the middle of the doors' circle with the first door aimed at (the game's cards closed, the play
// allowed). Each then runs 3000 frames of 1/60 s. Target: an AR frame costs no more than a map frame.

#include "bench/BenchSupport.h"
#include "bench/GameRoad.h"

#include "engine/core/Log.h"

#include <string>
#include <vector>

namespace {

constexpr int kFrames = 3000;

void Frames(benchmark::State& state, const std::vector<std::string>& last) {
    bench_support::GameRoad game;
    if (!game.PlayTo(last, false)) {
        state.SkipWithError(game.Error().c_str());
        return;
    }
    for (auto _ : state)
        game.GetEngine().Step(1.0f / 60.0f);
}

void MapScreenFrame(benchmark::State& state) {
    Frames(state, {"location", "50.0015", "10.0025"});
}

void ARDoorsFrame(benchmark::State& state) {
    Frames(state, {"cam-track", "Door_A1/Hit"});
}

} // namespace

int main(int argc, char** argv) {
    engine::Log::SetStandardError(false);
    benchmark::RegisterBenchmark("MapScreenFrame", MapScreenFrame)
        ->Iterations(kFrames)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("ARDoorsFrame", ARDoorsFrame)
        ->Iterations(kFrames)
        ->Unit(benchmark::kMicrosecond);
    return bench_support::RunAndReportRatio(argc, argv, "ARDoorsFrame", 1, "MapScreenFrame", 1,
                                            "AR scene with the doors placed / map frame", 1.0);
}
