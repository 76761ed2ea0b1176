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

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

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
    for (int i = 0; i < kWarmUp; ++i)
        engine.Step(1.0f / 60.0f);
    std::vector<double> times;
    for (int i = 0; i < kFrames; ++i) {
        const auto start = std::chrono::steady_clock::now();
        engine.Step(1.0f / 60.0f);
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    const double median = times[times.size() / 2], p95 = times[times.size() * 95 / 100];
    std::printf("frame time, AR scene with the camera image and the doors placed, %d x %d: median %.2f ms, "
                "95th percentile %.2f ms\n",
                game.GetWindow()->GameWidth(), game.GetWindow()->GameHeight(), median, p95);
    const bool met = p95 < 16.7;
    std::printf("target: 95th percentile under 16.7 ms at 540 x 960: %s\n", met ? "met" : "not met");
    return met ? 0 : 1;
}
