// Frame times of the AR scene in the window at 540 x 960 (run it under a virtual display: scripts/bench
// does, with xvfb-run): the game played along the main road to the middle of the Unmarked Doors' circle
// (the camera image of the simulated place, the found plane, the six doors, their flagstone floor and
// the game's toolbar), then 600 frames while the player turns on the spot, once round in 10 s, so that
// every door passes through the view. Prints the median and the 95th percentile. Target: a 95th
// percentile under 16.7 ms. Exits 0 without measuring when no window can be opened.

#include "bench/GameRoad.h"

#include "engine/ar/ARDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <cstdio>

int main() {
    engine::Log::SetStandardError(false);
    constexpr int kWarmUp = 30, kFrames = 600;
    bench_support::GameRoad game;
    if (!game.PlayTo({"cam-track", "Door_A1/Hit"}, true)) {
        std::printf("AR scene with the doors, 540 x 960: not measured: %s\n", game.Error().c_str());
        return game.Error().rfind("no window", 0) == 0 ? 0 : 1;
    }
    engine::Engine& engine = game.GetEngine();
    engine::ARDevice& device = engine.Service<engine::ARDevice>();
    device.Track(nullptr);
    int frame = 0;
    engine.AddHook(engine::Engine::Hook::Input, [&device, &frame] {
        device.SetPose({0, 1.5f, 2.6f}, 90.0f + 0.6f * static_cast<float>(frame++), -12);
    });
    const bench_support::FrameTimes times = bench_support::TimeFrames(engine, kWarmUp, kFrames);
    std::printf("frame time, AR scene with the camera image and the doors placed, %d x %d: median %.2f ms, "
                "95th percentile %.2f ms\n",
                game.GetWindow()->GameWidth(), game.GetWindow()->GameHeight(), times.median, times.p95);
    return bench_support::ReportWindowTarget(times);
}
