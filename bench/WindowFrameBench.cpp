// Frame times in the window (run it under a virtual display: scripts/bench does, with xvfb-run): the
// game's "start" screen and a 3D scene of 300 lit primitives with lines and 800 particles, each at 540 x 960 and 1080 x 1920, 600
// frames each, with the median and the 95th percentile. Target: a 95th percentile under 16.7 ms at
// 540 x 960. Exits 0 without measuring when no window can be opened.

#include "engine/content/ContentLibrary.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderBackend.h"
#include "engine/ui/Canvas.h"
#include "engine/window/GlRenderBackend.h"
#include "engine/window/Window.h"
#include "game/GameModule.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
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
    std::printf("target: 95th percentile under 16.7 ms at 540 x 960: %s\n", status == 0 ? "met" : "not met");
    return status;
}
