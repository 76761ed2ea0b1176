// The street map's own cost per frame, headless: a map with its tiles in view, 11 markers and the
// player's, following a device that walks (so the centre moves every frame), against the same frame
// with the same objects and no map. Target: under 0.3 ms a frame.

#include "bench/BenchSupport.h"
#include "engine/content/ContentBundles.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/location/LocationService.h"
#include "engine/map/MapLocationService.h"
#include "engine/map/MarkerManager.h"
#include "engine/map/StreetMap.h"
#include "engine/modules/EngineModules.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderModule.h"

#include <chrono>
#include <filesystem>
#include <thread>
#include <unistd.h>

namespace {

// Times an engine step with a street map and the same step without one, so that the cost of the
// engine, camera and marker objects cancels out of the difference. Scene builds what both sides
// hold. MapFrame then adds the services, the map and its markers, and steps until the map is
// loaded before timing starts, so that loading is not measured as frame cost.
constexpr float kFrameTime = 1.0f / 60.0f;
constexpr int kMarkers = 11;

/// A camera where the orbit camera stands, and 12 marker-like objects: what both frames hold.
std::vector<engine::GameObject*> Scene(engine::Engine& engine) {
    engine::GameObject* camera = engine.CreateGameObject("Camera");
    camera->transform().SetPosition(engine::Vector3(0, 83.31f, -80));
    camera->transform().SetEulerAngles(engine::Vector3(42.5f, 0, 0));
    camera->AddComponent<engine::Camera>()->isMainCamera = true;
    std::vector<engine::GameObject*> markers;
    // The bound is inclusive: 11 markers plus one object for the player, 12 in all.
    for (int i = 0; i <= kMarkers; ++i) {
        engine::GameObject* marker = engine.CreateGameObject("Marker");
        marker->AddComponent<engine::MeshRenderer>();
        markers.push_back(marker);
    }
    return markers;
}

// Starts neither the content bundles nor the location service, so whatever those two cost per step
// is counted as the map's.
void FrameWithoutMap(benchmark::State& state) {
    engine::Engine engine;
    engine::RegisterEngineTypes(engine.Types());
    engine::InstallNullRenderer(engine);
    Scene(engine);
    for (auto _ : state)
        engine.Step(kFrameTime);
}

void MapFrame(benchmark::State& state) {
    engine::Engine engine;
    engine::RegisterEngineTypes(engine.Types());
    engine::InstallNullRenderer(engine);
    // The process id keeps two runs at the same time from sharing a cache folder.
    const std::string cache = "/tmp/grimsholt-map-bench-" + std::to_string(::getpid());
    engine::ContentBundles::Options options;
    options.address = GRIMSHOLT_DEFAULT_CONTENT_ADDRESS;
    options.cacheFolder = cache;
    engine.Service<engine::ContentBundles>().Start(options);
    engine::LocationService& device = engine.Service<engine::LocationService>();
    device.Start();
    device.simulated()->SetVelocity(engine::SimulatedLocationSource::kWalkingSpeed, 0);

    std::vector<engine::GameObject*> objects = Scene(engine);
    engine::GameObject* mapObject = engine.CreateGameObject("Map");
    auto* map = mapObject->AddComponent<engine::StreetMap>();
    // With the device moving at walking speed, following it shifts the map's centre during the
    // timed frames; a still device would leave that work out.
    mapObject->AddComponent<engine::MapLocationService>()->followCentre = true;
    for (int i = 0; i <= kMarkers; ++i) {
        // The remainder picks the column and the quotient the row. For i = 7 that is column 1, row
        // 2, giving (10.0025, 50.003).
        engine::MarkerItem item;
        // The trail's 3 x 4 corners; the last one is the player's.
        item.position = engine::Vector2(10.0f + 0.0025f * static_cast<float>(i % 3),
                                        50.0f + 0.0015f * static_cast<float>(i / 3));
        // Uses the objects Scene already made, so the frame holds the same marker objects as the
        // one without a map. Scene returns 12, which keeps index 11 in range.
        item.instance = objects[static_cast<size_t>(i)];
        item.instance->transform().SetParent(&mapObject->transform(), false);
        map->markers().Add(item);
    }
    // Loading advances while frames are stepped, and the sleep leaves time for work outside this
    // thread. The limit of 20,000 rounds means at least 4 s of sleeping before giving up.
    for (int frame = 0; frame < 20000 && !map->IsMapLoaded(); ++frame) {
        engine.Step(kFrameTime);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    // The loop also ends when its rounds run out, so the state is tested again before timing.
    if (!map->IsMapLoaded()) {
        state.SkipWithError("the map bundle could not be read");
        return;
    }
    for (auto _ : state)
        engine.Step(kFrameTime);
    state.counters["tiles"] = map->LoadedTileCount();
    // The error_code overload keeps a failed removal from throwing.
    std::error_code ignored;
    std::filesystem::remove_all(cache, ignored);
}

} // namespace

int main(int argc, char** argv) {
    engine::Log::SetStandardError(false);
    benchmark::RegisterBenchmark("FrameWithoutMap", FrameWithoutMap)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("MapFrame", MapFrame)->Unit(benchmark::kMicrosecond);
    // The limit is in nanoseconds: 300,000 ns is 0.3 ms, although the benchmarks themselves print
    // microseconds.
    return bench_support::RunAndReportNsPerItem(argc, argv, "MapFrame", "FrameWithoutMap", 1,
                                                "the map's own cost per frame", 300000);
}
