/*
 * Plays the game in a desktop window, driven either by the clock or by a script. Run opens a
 * session around RunGame, which sets up content, window, panel and engine in that order, ties them
 * together with hooks and callbacks, and then loads the start scene. After that either the script
 * runner or the timed loop advances the frames. A setup step that fails ends the run with status
 * 2, while a script's own status is passed on unchanged.
 */
#include "app/WindowRunner.h"

#include "app/RunSession.h"

#include "engine/audio/OpenAlAudioDevice.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/device/AppInfo.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiQuery.h"
#include "engine/window/GlRenderBackend.h"
#include "engine/window/SimulatorPanel.h"
#include "engine/window/Window.h"

#include <algorithm>
#include <chrono>
#include <memory>

int WindowRunner::Run(const CommandLine& options, std::ostream& out, std::ostream& err) {
    // Before any other thread runs: the game says in its own line when there is no sound device.
    engine::OpenAlAudioDevice::QuietLibraryLogs();
    RunSession session;
    // Failing here returns before Begin, so End is not owed; past this point Begin and End come as
    // a pair.
    if (!session.Prepare(options, err))
        return 2;
    // A script run repeats as a headless one; a plain run uses the real network and sound.
    session.Begin(out, !options.scriptFile.empty());
    // The status is kept so that End runs on RunGame's early returns too, and only after its
    // window, engine and library, all locals there, are gone.
    const int status = RunGame(options, session, err);
    session.End();
    return status;
}

// The order of the locals matters, since they are destroyed in reverse: the script goes before the
// engine it refers to, the engine before the panel and window that its hooks and overlay capture
// by reference, and the library last.
int WindowRunner::RunGame(const CommandLine& options, const RunSession& session, std::ostream& err) {
    using namespace engine;
    ContentLibrary library(session.Types());
    if (!session.OpenContent(library, err))
        return 2;
    const bool scripted = !options.scriptFile.empty();
    Window::Options windowOptions;
    // A script advances by a fixed time per frame whatever the clock says, so waiting for the
    // display would only slow it down.
    windowOptions.vsync = !scripted;
    // The device simulator panel beside the game: hidden in script runs (the permission dialog shows
    // all the same).
    windowOptions.panelWidth = scripted ? 0 : SimulatorPanel::kWidth;
    std::string error;
    // The window outlives the engine: the renderer, which the engine owns, needs its context to the end.
    std::unique_ptr<Window> window = Window::Open(windowOptions, &error);
    if (!window) {
        err << "grimsholt: " << error << " (run with --headless to play without a window)\n";
        return 2;
    }
    SimulatorPanel panel(*window);
    window->SetEventFilter([&panel](const SDL_Event& event) { return panel.HandleEvent(event); });
    Engine engine(session.Types());
    session.Configure(engine, library, options);
    // The engine is given the library's address, so the library has to outlive it.
    engine.SetSceneSource(&library);
    Screen::SetSize(window->GameWidth(), window->GameHeight());
    // The cast relies on Install handing back the object it was given. The pointer is borrowed, as
    // the engine owns the renderer; the screenshot commands below keep copies of it.
    auto* backend =
        static_cast<GlRenderBackend*>(RenderBackend::Install(engine, std::make_unique<GlRenderBackend>()));
    backend->SetOverlay([&panel] { panel.Draw(); });
    // The window's events reach the engine in the input phase; the frame shows once it is drawn.
    engine.AddHook(Engine::Hook::Input, [&window] {
        window->PumpEvents();
        // Closing the window becomes a quit of the game, because a script run does not check the
        // window itself; the timed loop below checks both.
        if (window->IsCloseRequested())
            AppInfo::Quit();
    });
    engine.AddHook(Engine::Hook::FrameEnd, [&window] { window->Present(); });

    session.StartBundles(engine, library, options);
    std::unique_ptr<ScriptRunner> script;
    if (scripted) {
        // Created before the start scene loads, so that lines logged while loading count for the
        // script's expectations.
        script = std::make_unique<ScriptRunner>(engine, options.frameTime);
        // The commands defined here receive their words as they stand, so a wrong count is
        // reported when the line runs, not before the first line as with the table commands.
        script->Define("screenshot",
                       [backend](const std::vector<std::string>& a) -> std::optional<std::string> {
                           if (a.size() != 1)
                               return std::string("usage: screenshot \"FILE\"");
                           if (!backend->WritePng(a[0]))
                               return "cannot write the screenshot " + a[0];
                           Log::Message("screenshot: wrote " + a[0]);
                           return std::nullopt;
                       });
        script->Define("window-screenshot",
                       [backend, &window](const std::vector<std::string>& a) -> std::optional<std::string> {
                           if (a.size() != 1)
                               return std::string("usage: window-screenshot \"FILE\"");
                           // With the drawable's size passed, the image covers the whole window,
                           // panel included.
                           if (!backend->WritePng(a[0], window->DrawableWidth(), window->DrawableHeight()))
                               return "cannot write the screenshot " + a[0];
                           Log::Message("screenshot: wrote " + a[0]);
                           return std::nullopt;
                       });
        script->Define("simulator-panel",
                       [&panel](const std::vector<std::string>& a) -> std::optional<std::string> {
                           if (a.size() != 1 || (a[0] != "show" && a[0] != "hide"))
                               return std::string("usage: simulator-panel show|hide");
                           panel.SetVisible(a[0] == "show");
                           return std::nullopt;
                       });
        // The click of `click`, but through the system's own event queue and the window's event
        // handling, as a person's mouse would.
        ScriptRunner* runner = script.get();
        script->Define("window-click",
                       [runner, &window](const std::vector<std::string>& a) -> std::optional<std::string> {
                           if (a.size() != 1)
                               return std::string("usage: window-click \"PATH\"");
                           GameObject* target = ScriptRunner::FindObject(a[0], false);
                           if (!target)
                               return "there is no active object \"" + a[0] + "\"";
                           // Brings the layout up to date first, so that the centre is not worked
                           // out from positions that are about to change.
                           Canvas::ForceUpdateCanvases();
                           auto centre = UiQuery::CenterOnScreen(*target);
                           if (!centre)
                               return "\"" + a[0] + "\" is not on screen";
                           // Press and release are queued a frame apart: the input hook of each
                           // following frame pumps one of them, so the game sees the button held
                           // before it is let go.
                           window->QueueClick(centre->x, centre->y, true);
                           runner->Frame();
                           window->QueueClick(centre->x, centre->y, false);
                           runner->Frame();
                           return std::nullopt;
                       });
    }
    if (!session.LoadStartScene(engine, err))
        return 2;
    Log::Message("Loaded scene 0 \"" + engine.ActiveScene().name() + "\" from " + session.contentDir +
                 " in the window");
    if (script)
        return script->Run(session.lines, err);

    using Clock = std::chrono::steady_clock;
    // Read after the scene has loaded, so that loading time does not count towards the first
    // frame.
    Clock::time_point last = Clock::now();
    int frame = 0;
    // The count matters only when it was given: with 3, frames 0, 1 and 2 run; with 0, none does.
    while (!AppInfo::QuitRequested() && !window->IsCloseRequested() &&
           (!options.framesGiven || frame < options.frames)) {
        const Clock::time_point now = Clock::now();
        const float elapsed = std::chrono::duration<float>(now - last).count();
        last = now;
        // An elapsed 0.016 s passes unchanged, but after a stall of 2.5 s the game advances by 0.1
        // s only, so it falls behind the clock instead of taking one huge step.
        engine.Step(std::clamp(elapsed, 0.0f, kMaxFrameTime));
        ++frame;
    }
    Log::Message("Ran " + std::to_string(frame) + " frames in the window");
    return 0;
}
