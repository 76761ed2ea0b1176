// Frame times in the window (run it under a virtual display: scripts/bench does, with xvfb-run): the
// game's "start" screen and a 3D scene of 300 lit primitives with lines and 800 particles, each at 540 x 960 and 1080 x 1920, 600
// frames each, with the median and the 95th percentile; then the game's map at 540 x 960, at the
// orbit camera's default zoom and fully zoomed out: the shipped map template read from the build's
// packed bundles as the game loads it, with its tiles in view, the 11 experience markers, the
// player's marker and the follow flag on, while the player walks north; then the AR camera's image of
// the shipped simulated world at 540 x 960, with plane detection and world meshing on while the device
// sweeps the floor and the pond, so the found plane and the chunks' wireframes are drawn over it.
// Target: a 95th percentile
// under 16.7 ms at 540 x 960. Exits 0 without measuring when no window can be opened.

#include "engine/ar/ARCameraBackground.h"
#include "engine/ar/ARDevice.h"
#include "engine/ar/ARMeshManager.h"
#include "engine/ar/ARPlaneManager.h"
#include "engine/ar/ARSession.h"
#include "engine/ar/ARTrackedPoseDriver.h"
#include "engine/ar/ARWorld.h"
#include "engine/audio/AudioSettings.h"
#include "engine/content/ContentBundles.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/ContentTemplate.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/device/SettingsStore.h"
#include "engine/input/Screen.h"
#include "engine/location/LocationService.h"
#include "engine/location/SimulatedLocationSource.h"
#include "engine/map/MarkerManager.h"
#include "engine/map/StreetMap.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/window/GlRenderBackend.h"
#include "engine/window/Window.h"
#include "game/GameModule.h"
#include "game/Scripts/Map/Cameras/OrbitCamera/OrbitCameraController.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kFrames = 600;

struct Figures {
    double median = 0;
    double p95 = 0;
};

/// Runs `frames` frames drawing what `build` makes, in a window of `width` x `height`.
bool Measure(engine::TypeRegistry& types, int width, int height,
             const std::function<void(engine::Engine&)>& build, Figures& out) {
    engine::Window::Options options;
    options.width = width;
    options.height = height;
    options.vsync = false;
    std::string error;
    std::unique_ptr<engine::Window> window = engine::Window::Open(options, &error);
    if (!window) {
        std::printf("no window: %s\n", error.c_str());
        return false;
    }
    std::vector<double> times;
    {
        engine::Engine engine(types);
        engine::Screen::SetSize(window->DrawableWidth(), window->DrawableHeight());
        engine::RenderBackend::Install(engine, std::make_unique<engine::GlRenderBackend>());
        engine.AddHook(engine::Engine::Hook::Input, [&window] { window->PumpEvents(); });
        engine.AddHook(engine::Engine::Hook::FrameEnd, [&window] { window->Present(); });
        build(engine);
        for (int i = 0; i < 30; ++i)
            engine.Step(1.0f / 60.0f); // warm up: fonts, meshes and textures uploaded
        for (int i = 0; i < kFrames; ++i) {
            const auto start = std::chrono::steady_clock::now();
            engine.Step(1.0f / 60.0f);
            times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
    }
    std::sort(times.begin(), times.end());
    out.median = times[times.size() / 2];
    out.p95 = times[times.size() * 95 / 100];
    return true;
}

void PrimitiveScene(engine::Engine&) {
    using namespace engine;
    GameObject* cameraObject = GameObject::Create("Camera");
    cameraObject->transform().SetPosition(Vector3(0, 8, -30));
    cameraObject->transform().LookAt(Vector3(0, 0, 0));
    cameraObject->AddComponent<Camera>()->isMainCamera = true;
    GameObject* sun = GameObject::Create("Sun");
    sun->transform().SetEulerAngles(Vector3(40, 30, 0));
    sun->AddComponent<Light>();
    const MeshRenderer::Mesh meshes[] = {MeshRenderer::Mesh::Box, MeshRenderer::Mesh::Sphere,
                                         MeshRenderer::Mesh::Cylinder, MeshRenderer::Mesh::Capsule};
    for (int i = 0; i < 300; ++i) {
        GameObject* go = GameObject::Create("Primitive");
        go->transform().SetPosition(Vector3(static_cast<float>(i % 20 - 10) * 1.5f, static_cast<float>(i / 20 % 3),
                                            static_cast<float>(i / 60) * 1.5f));
        go->AddComponent<MeshRenderer>()->mesh = meshes[i % 4];
    }
    // A fence of lines along the rows and a few mist emitters over them.
    for (int row = 0; row < 5; ++row) {
        LineRenderer* line = GameObject::Create("Fence")->AddComponent<LineRenderer>();
        std::vector<Vector3> points;
        for (int k = 0; k <= 20; ++k)
            points.emplace_back(static_cast<float>(k - 10) * 1.5f, 3.5f + 0.3f * static_cast<float>(k % 2),
                                static_cast<float>(row) * 1.5f);
        line->SetPositions(points);
        line->startWidth = line->endWidth = 0.08f;
        line->startColor = Color(0.6f, 0.9f, 1, 1);
        line->endColor = Color(0.4f, 0.2f, 0.8f, 1);
    }
    for (int k = 0; k < 4; ++k) {
        GameObject* go = GameObject::Create("Mist");
        go->transform().SetPosition(Vector3(static_cast<float>(k - 2) * 7, 2, 3));
        go->transform().SetEulerAngles(Vector3(-90, 0, 0));
        ParticleSystem* mist = go->AddComponent<ParticleSystem>();
        mist->rateOverTime = 50;
        mist->startLifetime = 4;
        mist->startSpeed = 0.5f;
        mist->startSize = 0.6f;
        mist->shapeSize = Vector3(6, 6, 0.5f);
        mist->startColor = Color(0.5f, 0.8f, 1, 0.5f);
        mist->randomSeed = k;
    }
}

/// Where the map's bench keeps its settings and its bundle cache; removed at exit.
std::string ScratchFolder() {
    static const std::string folder = "/tmp/grimsholt-window-bench-" + std::to_string(::getpid());
    return folder;
}

/// Steps frames until `done` holds, up to about 20 s; false when it never did.
bool StepUntil(engine::Engine& engine, const std::function<bool()>& done) {
    for (int frame = 0; frame < 20000; ++frame) {
        if (done())
            return true;
        engine.Step(1.0f / 60.0f);
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return done();
}

/// What the map's frame held once its tiles were read.
struct MapContents {
    int tiles = 0;
    size_t markers = 0;
};

/// The game's map as the map manager shows it: the template "map/Map" read through the
/// content-bundle service from the build's packed bundles and instanced, with an avatar already
/// chosen (so the orbit camera renders), the device at the trail's start and walking north, and
/// the orbit camera at `zoom` (its zoom fraction). Throws when the map cannot be read.
std::function<void(engine::Engine&)> MapScene(engine::ContentLibrary& library, float zoom,
                                              MapContents& contents) {
    return [&library, zoom, &contents](engine::Engine& engine) {
        using namespace engine;
        engine.SetSceneSource(&library);
        AudioSettings::SetSilent(true);
        AudioSettings::SetContentFolder(library.Root());
        Texture::SetContentFolder(library.Root());
        AudioSettings::SetMediaFolder(GRIMSHOLT_MEDIA_DIR);
        Texture::SetMediaFolder(GRIMSHOLT_MEDIA_DIR);
        std::filesystem::create_directories(ScratchFolder());
        SettingsStore::Open(ScratchFolder() + "/settings.db");
        SettingsStore::SetInt("avatar", 0);
        LocationService& device = engine.Service<LocationService>();
        device.Start();
        device.simulated()->SetPosition(49.9985, 10.0000);
        device.simulated()->SetVelocity(SimulatedLocationSource::kWalkingSpeed, 0);

        ContentBundles::Options options;
        options.address = GRIMSHOLT_DEFAULT_CONTENT_ADDRESS;
        options.cacheFolder = ScratchFolder() + "/cache";
        options.library = &library;
        ContentBundles& bundles = engine.Service<ContentBundles>();
        bundles.Start(options);
        ContentOperation<const ContentTemplate*> load = bundles.LoadTemplate("map/Map");
        if (!StepUntil(engine, [&load] { return load.isDone(); }) || !load.succeeded() || !load.Result())
            throw std::runtime_error("the map template could not be loaded");
        GameObject* map = load.Result()->Instantiate();
        if (!map)
            throw std::runtime_error("the map template could not be instanced");
        if (zoom != 0.75f) {
            auto* orbit = map->GetComponentInChildren<Tovik::Maps::Cameras::OrbitCameraController>();
            if (!orbit)
                throw std::runtime_error("the map has no orbit camera");
            orbit->_gestureSettings._defaultZoom = zoom;
            orbit->SetStartPosition();
        }
        StreetMap* streets = map->GetComponentInChildren<StreetMap>();
        if (!streets || !StepUntil(engine, [streets] { return streets->IsMapLoaded(); }))
            throw std::runtime_error("the map's tiles could not be read");
        engine.Step(1.0f / 60.0f);
        contents.tiles = streets->LoadedTileCount();
        contents.markers = streets->markers().Count();
    };
}

/// The AR scene's device objects over the shipped world, the camera with its background, plane
/// detection and world meshing on, and the device turning back and forth over the floor and the pond.
/// Throws when the world cannot be read.
std::function<void(engine::Engine&)> ArScene(engine::ContentLibrary& library) {
    return [&library](engine::Engine& engine) {
        using namespace engine;
        auto* world = library.LoadAsset<ARWorld>("ar/ar_world");
        if (!world)
            throw std::runtime_error("the AR world could not be read");
        GameObject* holder = GameObject::Create("AR Session");
        holder->SetActive(false);
        holder->AddComponent<ARSession>()->world = world;
        holder->SetActive(true);
        GameObject* origin = GameObject::Create("XR Origin");
        origin->AddComponent<ARPlaneManager>()->requestedDetectionMode =
            ARPlaneManager::DetectionMode::Horizontal;
        GameObject* camera = GameObject::Create("AR Camera");
        camera->transform().SetParent(&origin->transform(), false);
        Camera* lens = camera->AddComponent<Camera>();
        lens->isMainCamera = true;
        lens->nearClipPlane = 0.05f;
        lens->farClipPlane = 100;
        camera->AddComponent<ARCameraBackground>();
        camera->AddComponent<ARTrackedPoseDriver>();
        GameObject::Create("AR Meshing")->AddComponent<ARMeshManager>();
        GameObject* sun = GameObject::Create("Directional Light");
        sun->transform().SetEulerAngles(Vector3(50, 30, 0));
        sun->AddComponent<Light>();
        engine.AddHook(Engine::Hook::Input, [&engine] {
            const float t = static_cast<float>(Time::FrameCount()) / 60.0f;
            engine.Service<ARDevice>().SetPose({0, 1.5f, 0}, 30 + 40 * std::sin(t), -25 - 5 * std::cos(t));
        });
    };
}

} // namespace

int main() {
    engine::Log::SetStandardError(false);
    engine::TypeRegistry types;
    RegisterGameTypes(types);
    engine::ContentLibrary library(types);
    library.Open(GRIMSHOLT_SOURCE_CONTENT_DIR);
    auto startScreen = [&library](engine::Engine& engine) {
        engine.SetSceneSource(&library);
        const engine::ContentTemplate* screen = library.LoadTemplate("screens/start");
        if (screen)
            screen->Instantiate();
    };
    int status = 0;
    for (auto [w, h] : {std::pair{540, 960}, std::pair{1080, 1920}}) {
        for (auto [name, build] : {std::pair<const char*, std::function<void(engine::Engine&)>>{"start screen", startScreen},
                                   {"300 lit primitives, lines, particles", PrimitiveScene}}) {
            Figures f;
            if (!Measure(types, w, h, build, f))
                return 0;
            std::printf("frame time, %s, %d x %d: median %.2f ms, 95th percentile %.2f ms\n", name, w, h, f.median,
                        f.p95);
            if (w == 540 && f.p95 >= 16.7)
                status = 1;
        }
    }
    for (auto [name, zoom] : {std::pair{"map, default zoom", 0.75f}, std::pair{"map, zoomed out", 1.0f}}) {
        Figures f;
        MapContents contents;
        bool measured = false;
        try {
            measured = Measure(types, 540, 960, MapScene(library, zoom, contents), f);
        } catch (const std::exception& e) {
            std::printf("frame time, %s, 540 x 960: not measured: %s\n", name, e.what());
            status = 1;
            continue;
        }
        if (!measured)
            break;
        std::printf(
            "frame time, %s, 540 x 960: median %.2f ms, 95th percentile %.2f ms (%d tiles, %zu markers)\n",
            name, f.median, f.p95, contents.tiles, contents.markers);
        if (f.p95 >= 16.7)
            status = 1;
    }
    {
        Figures f;
        bool measured = false;
        try {
            measured = Measure(types, 540, 960, ArScene(library), f);
        } catch (const std::exception& e) {
            std::printf("frame time, AR camera image, 540 x 960: not measured: %s\n", e.what());
            status = 1;
        }
        if (measured) {
            std::printf("frame time, AR camera image while scanning, 540 x 960: median %.2f ms, 95th "
                        "percentile %.2f ms\n",
                        f.median, f.p95);
            if (f.p95 >= 16.7)
                status = 1;
        }
    }
    std::error_code ignored;
    std::filesystem::remove_all(ScratchFolder(), ignored);
    std::printf("target: 95th percentile under 16.7 ms at 540 x 960: %s\n", status == 0 ? "met" : "not met");
    return status;
}
