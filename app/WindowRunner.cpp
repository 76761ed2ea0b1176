#include "app/WindowRunner.h"

#include "app/HeadlessRunner.h"

#include "engine/audio/AudioSettings.h"
#include "engine/content/ContentBundles.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/device/AppInfo.h"
#include "engine/device/AppPaths.h"
#include "engine/device/SettingsStore.h"
#include "engine/device/SimulatedNetwork.h"
#include "engine/input/Screen.h"
#include "engine/render/Texture.h"
#include "engine/window/GlRenderBackend.h"
#include "engine/window/SimulatorPanel.h"
#include "engine/window/Window.h"
#include "game/GameModule.h"
#include "game/Scripts/Utils/NetworkChecker.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

bool WindowRunner::ReadScript(const std::string& path, std::vector<ScriptRunner::Line>& lines,
                              std::ostream& err) {
    std::ifstream file(path);
    if (!file) {
        err << "grimsholt: cannot read the script " << path << "\n";
        return false;
    }
    std::stringstream text;
    text << file.rdbuf();
    if (auto error = ScriptRunner::Parse(text.str(), lines)) {
        err << *error << "\n";
        return false;
    }
    return true;
}

int WindowRunner::Run(const CommandLine& options, std::ostream& out, std::ostream& err) {
    using namespace engine;
    const std::string contentDir =
        options.contentDir.empty() ? HeadlessRunner::DefaultContentDir() : options.contentDir;
    std::error_code ec;
    if (!std::filesystem::is_directory(contentDir, ec)) {
        err << "grimsholt: the content folder " << contentDir << " does not exist\n";
        return 2;
    }
    std::vector<ScriptRunner::Line> lines;
    const bool scripted = !options.scriptFile.empty();
    if (scripted && !ReadScript(options.scriptFile, lines, err))
        return 2;

    if (!options.dataDir.empty())
        AppPaths::SetDataDir(options.dataDir);
    if (!options.cacheDir.empty())
        AppPaths::SetCacheDir(options.cacheDir);
    AppInfo::SetEditorMode(options.editor);

    Log::SetStandardError(false);
    const Log::SinkId sink = Log::AddSink([&out](const LogEntry& e) { out << Log::OneLine(e) << std::endl; });
    Log::SetFile(AppPaths::LogFile());
    RegisterGameTypes(TypeRegistry::Global());
    SimulatedNetwork::SetEnabled(scripted);
    AudioSettings::SetSilent(scripted);

    const int status = RunGame(options, contentDir, lines, err);

    SettingsStore::Close();
    Log::SetFile({});
    Log::RemoveSink(sink);
    Log::SetStandardError(true);
    SimulatedNetwork::SetEnabled(false);
    AudioSettings::SetSilent(false);
    return status;
}

int WindowRunner::RunGame(const CommandLine& options, const std::string& contentDir,
                          const std::vector<ScriptRunner::Line>& lines, std::ostream& err) {
    using namespace engine;
    ContentLibrary library;
    if (!library.Open(contentDir) || library.BuildSceneCount() == 0) {
        err << "grimsholt: cannot read the content folder " << contentDir
            << (library.BuildSceneCount() == 0 ? ": it lists no scenes" : "") << "\n";
        return 2;
    }
    const bool scripted = !options.scriptFile.empty();
    Window::Options windowOptions;
    windowOptions.vsync = !scripted;
    std::string error;
    // The window outlives the engine: the renderer, which the engine owns, needs its context to the end.
    std::unique_ptr<Window> window = Window::Open(windowOptions, &error);
    if (!window) {
        err << "grimsholt: " << error << " (run with --headless to play without a window)\n";
        return 2;
    }
    // The device simulator panel: hidden in script runs (the permission dialog shows all the same).
    SimulatorPanel panel(window->sdlWindow(), window->glContext());
    panel.SetVisible(!scripted);
    window->SetEventFilter([&panel](const SDL_Event& event) { return panel.HandleEvent(event); });
    AudioSettings::SetContentFolder(library.Root());
    Texture::SetContentFolder(library.Root());
#ifdef GRIMSHOLT_MEDIA_DIR
    AudioSettings::SetMediaFolder(GRIMSHOLT_MEDIA_DIR);
    Texture::SetMediaFolder(GRIMSHOLT_MEDIA_DIR);
#endif
    Engine engine;
    engine.SetSceneSource(&library);
    Screen::SetSize(window->drawableWidth(), window->drawableHeight());
    auto* backend =
        static_cast<GlRenderBackend*>(RenderBackend::Install(engine, std::make_unique<GlRenderBackend>()));
    backend->SetOverlay([&panel] { panel.Draw(); });
    // The window's events reach the engine in the input phase; the frame shows once it is drawn.
    engine.AddHook(Engine::Hook::Input, [&window] {
        window->PumpEvents();
        if (window->closeRequested())
            AppInfo::Quit();
    });
    engine.AddHook(Engine::Hook::FrameEnd, [&window] { window->Present(); });

    ContentBundles::Options bundles;
    bundles.address =
        options.contentAddress.empty() ? HeadlessRunner::DefaultContentAddress() : options.contentAddress;
    bundles.library = &library;
    engine.Service<ContentBundles>().Start(bundles);
    NetworkChecker::probeAddress = HeadlessRunner::ProbeAddressFor(bundles.address);
    std::unique_ptr<ScriptRunner> script;
    if (scripted) {
        script = std::make_unique<ScriptRunner>(engine, options.frameTime);
        script->Define("screenshot",
                       [backend](const std::vector<std::string>& a) -> std::optional<std::string> {
                           if (a.size() != 1)
                               return std::string("usage: screenshot \"FILE\"");
                           if (!backend->WritePng(a[0]))
                               return "cannot write the screenshot " + a[0];
                           Log::Message("screenshot: wrote " + a[0]);
                           return std::nullopt;
                       });
    }
    if (!engine.LoadSceneNow(0)) {
        err << "grimsholt: cannot load the start scene of " << contentDir << " (see the log)\n";
        return 2;
    }
    Log::Message("Loaded scene 0 \"" + engine.ActiveScene().name() + "\" from " + contentDir +
                 " in the window");
    if (script)
        return script->Run(lines, err);

    using Clock = std::chrono::steady_clock;
    Clock::time_point last = Clock::now();
    int frame = 0;
    while (!AppInfo::QuitRequested() && !window->closeRequested() &&
           (!options.framesGiven || frame < options.frames)) {
        const Clock::time_point now = Clock::now();
        const float elapsed = std::chrono::duration<float>(now - last).count();
        last = now;
        engine.Step(std::clamp(elapsed, 0.0f, kMaxFrameTime));
        ++frame;
    }
    Log::Message("Ran " + std::to_string(frame) + " frames in the window");
    return 0;
}
