// Frame times of the burial ground in the window at 540 x 960 (run it under a virtual display:
// scripts/bench does, with xvfb-run): the game played by its own play-through script to the start of its
// game, eight zombies roaming among the graves (the game spawns four; its spawner is asked for four
// more) in the ground fog, then 600 frames while the player, standing at the gate, looks from one side
// of the graveyard to the other and back, so that every zombie, the mausoleum and the portal pass
// through the view. Prints the median and the 95th percentile. Target: a 95th percentile under 16.7 ms.
// Exits 0 without measuring when no window can be opened.

#include "bench/BurialGroundGame.h"

#include "engine/ar/ARDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <cmath>
#include <cstdio>
#include <string>

int main() {
    engine::Log::SetStandardError(false);
    constexpr int kZombies = 8, kWarmUp = 30, kFrames = 600;
    bench_support::GameRoad game;
    std::string why;
    if (!bench_support::PlayBurialGround(game, true, kZombies, why)) {
        std::printf("burial ground with %d zombies, 540 x 960: not measured: %s\n", kZombies, why.c_str());
        return why.rfind("no window", 0) == 0 ? 0 : 1;
    }
    engine::Engine& engine = game.GetEngine();
    engine::ARDevice& device = engine.Service<engine::ARDevice>();
    device.Track(nullptr);
    int frame = 0;
    engine.AddHook(engine::Engine::Hook::Input, [&device, &frame] {
        // 40 degrees either side of the graveyard's middle, once there and back in 10 s.
        const float yaw = 40.0f * std::sin(static_cast<float>(frame++) * 2.0f * 3.14159265f / 600.0f);
        device.SetPose({0, 1.5f, 0}, yaw, -15);
    });
    const bench_support::FrameTimes times = bench_support::TimeFrames(engine, kWarmUp, kFrames);
    std::printf("frame time, burial ground with %d zombies roaming and fog, %d x %d: median %.2f ms, "
                "95th percentile %.2f ms\n",
                kZombies, game.GetWindow()->GameWidth(), game.GetWindow()->GameHeight(), times.median,
                times.p95);
    return bench_support::ReportWindowTarget(times);
}
