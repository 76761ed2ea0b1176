#pragma once
// Shared by the benchmarks that measure the game itself: the game run as the program runs it (the
// shipped content and packed bundles, the simulated phone services, the fixed frame time of a script),
// headless or in a window, on a new phone of its own (a scratch folder for its data, cache and log),
// and played along the trail's main road (tests/app/scripts/main-road.txt) up to a given line, where
// the benchmark takes over the frames.

#include "app/CommandLine.h"
#include "app/RunSession.h"
#include "app/ScriptRunner.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/Engine.h"
#include "engine/input/Screen.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderModule.h"
#include "engine/window/GlRenderBackend.h"
#include "engine/window/Window.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace bench_support {

/// Frame times of a window run, milliseconds.
struct FrameTimes {
    double median = 0;
    double p95 = 0;
};

/// Steps `engine` `warmUp` frames, then times `frames` more at 1/60 s a frame.
inline FrameTimes TimeFrames(engine::Engine& engine, int warmUp, int frames) {
    for (int i = 0; i < warmUp; ++i)
        engine.Step(1.0f / 60.0f);
    std::vector<double> times;
    for (int i = 0; i < frames; ++i) {
        const auto start = std::chrono::steady_clock::now();
        engine.Step(1.0f / 60.0f);
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], times[times.size() * 95 / 100]};
}

/// Prints whether `times` meet the window target at 540 x 960 (a 95th percentile under 16.7 ms);
/// the program's status: 0 when met.
inline int ReportWindowTarget(const FrameTimes& times) {
    const bool met = times.p95 < 16.7;
    std::printf("target: 95th percentile under 16.7 ms at 540 x 960: %s\n", met ? "met" : "not met");
    return met ? 0 : 1;
}

class GameRoad {
public:
    GameRoad() : folder_("/tmp/grimsholt-road-bench-" + std::to_string(::getpid())) {}
    ~GameRoad() {
        script_.reset();
        engine_.reset();
        window_.reset(); // after the engine: its renderer needs the window's context to the end
        library_.reset();
        if (begun_)
            session_.End();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    GameRoad(const GameRoad&) = delete;
    GameRoad& operator=(const GameRoad&) = delete;

    /// Starts the game (in a 540 x 960 window with the window renderer when `inWindow`, else headless
    /// with the null renderer) and plays the main road (or the play-through `script` of
    /// tests/app/scripts/) up to and with its first line whose words start with `last` (the command
    /// and its first arguments, unquoted). False, with the reason in Error(), when the window cannot be
    /// opened, the road has no such line or a line of it failed.
    bool PlayTo(const std::vector<std::string>& last, bool inWindow,
                const std::string& script = "main-road.txt") {
        using namespace engine;
        std::filesystem::create_directories(folder_);
        // The log file goes to the scratch folder, never to the user's own.
        ::setenv("XDG_STATE_HOME", folder_.c_str(), 1);
        const std::string road = std::string(GRIMSHOLT_SOURCE_DIR) + "/tests/app/scripts/" + script;
        CommandLine options;
        if (auto bad = CommandLine::Parse({"--script", road, "--content",
                                           std::string(GRIMSHOLT_SOURCE_DIR) + "/content", "--data-dir",
                                           folder_ + "/data", "--cache-dir", folder_ + "/cache"},
                                          options)) {
            error_ = *bad;
            return false;
        }
        std::ostringstream err;
        if (!session_.Prepare(options, err)) {
            error_ = err.str();
            return false;
        }
        std::vector<ScriptRunner::Line> lines;
        for (const ScriptRunner::Line& line : session_.lines) {
            lines.push_back(line);
            if (StartsWith(line, last))
                break;
        }
        if (lines.empty() || !StartsWith(lines.back(), last)) {
            error_ = script + " has no line " + last.front() + " ...";
            return false;
        }
        session_.Begin(log_, true);
        begun_ = true;
        library_ = std::make_unique<ContentLibrary>(session_.Types());
        if (!session_.OpenContent(*library_, err)) {
            error_ = err.str();
            return false;
        }
        if (inWindow) {
            Window::Options windowOptions;
            windowOptions.vsync = false;
            windowOptions.panelWidth = 0;
            std::string why;
            window_ = Window::Open(windowOptions, &why);
            if (!window_) {
                error_ = "no window: " + why;
                return false;
            }
        }
        engine_ = std::make_unique<Engine>(session_.Types());
        session_.Configure(*engine_, *library_, options);
        engine_->SetSceneSource(library_.get());
        if (window_) {
            Screen::SetSize(window_->GameWidth(), window_->GameHeight());
            RenderBackend::Install(*engine_, std::make_unique<GlRenderBackend>());
            Window* window = window_.get();
            engine_->AddHook(Engine::Hook::Input, [window] { window->PumpEvents(); });
            engine_->AddHook(Engine::Hook::FrameEnd, [window] { window->Present(); });
        } else {
            InstallNullRenderer(*engine_);
        }
        session_.StartBundles(*engine_, *library_, options);
        script_ = std::make_unique<ScriptRunner>(*engine_, options.frameTime);
        if (!session_.LoadStartScene(*engine_, err) || script_->Run(lines, err) != 0) {
            error_ = err.str();
            return false;
        }
        return true;
    }

    engine::Engine& GetEngine() { return *engine_; }
    /// The window of a run in one; null headless.
    engine::Window* GetWindow() { return window_.get(); }
    const std::string& Error() const { return error_; }

private:
    static bool StartsWith(const ScriptRunner::Line& line, const std::vector<std::string>& words) {
        return line.words.size() >= words.size() &&
               std::equal(words.begin(), words.end(), line.words.begin());
    }

    std::string folder_;
    RunSession session_;
    bool begun_ = false;
    // The game's log lines; nothing reads them, and nothing prints them over the figures.
    std::ostream log_{nullptr};
    std::string error_;
    std::unique_ptr<engine::ContentLibrary> library_;
    std::unique_ptr<engine::Window> window_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<ScriptRunner> script_;
};

} // namespace bench_support
