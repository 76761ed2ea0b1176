/*
 * Runs the game once without a window and returns the exit status. Run wraps RunGame between the
 * session's Begin and End, and the library, engine and script runner are locals of RunGame. They
 * are therefore destroyed while the log is still routed to the output, and before the session's
 * type registry goes.
 */
#include "app/HeadlessRunner.h"

#include "app/ScriptRunner.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/device/AppInfo.h"
#include "engine/render/RenderModule.h"
#include "game/Scripts/Managers/GlobalSettings.h"

#include <memory>

void HeadlessRunner::LogCatalogue() {
    using Tovik::GlobalSettings;
    if (!GlobalSettings::instance || !GlobalSettings::instance->aRExperienceList) {
        engine::Log::Warning("The start scene has no experience catalogue");
        return;
    }
    const auto& list = *GlobalSettings::instance->aRExperienceList;
    std::string names;
    // An empty slot is listed as "(missing)" and still counts in the total logged below.
    for (const auto& e : list.Experiences())
        names += (names.empty() ? "" : ", ") + (e ? e->ExperienceName() : std::string("(missing)"));
    engine::Log::Message("Catalogue: " + std::to_string(list.Experiences().size()) + " experiences on the " +
                         (list.useDevExperiences ? "development" : "live") + " trail: " + names);
}

int HeadlessRunner::Run(const CommandLine& options, std::ostream& out, std::ostream& err) {
    RunSession session;
    if (!session.Prepare(options, err))
        return 2;
    session.Begin(out, true);
    const int status = RunGame(options, session, err);
    session.End();
    return status;
}

int HeadlessRunner::RunGame(const CommandLine& options, const RunSession& session, std::ostream& err) {
    using namespace engine;
    // Declared before the engine so that it outlives it, since the engine is given a pointer to it
    // as its scene source.
    ContentLibrary library(session.Types());
    if (!session.OpenContent(library, err))
        return 2;
    Engine engine(session.Types());
    session.Configure(engine, library, options);
    engine.SetSceneSource(&library);
    InstallNullRenderer(engine);
    session.StartBundles(engine, library, options);
    // Made before the start scene loads, so that the runner's log also holds what the loading
    // writes; a null pointer means no script was given.
    std::unique_ptr<ScriptRunner> script;
    if (!options.scriptFile.empty())
        script = std::make_unique<ScriptRunner>(engine, options.frameTime);
    if (!session.LoadStartScene(engine, err))
        return 2;
    Log::Message("Loaded scene 0 \"" + engine.ActiveScene().name() + "\" from " + session.contentDir);
    LogCatalogue();
    // A script decides its own length, so the frame limit is not used on this path.
    if (script)
        return script->Run(session.lines, err);
    int frame = 0;
    // The quit request is tested before each step, so the count logged is of frames that really
    // ran; with --frames 0 it is 0.
    for (; frame < options.frames && !AppInfo::QuitRequested(); ++frame)
        engine.Step(options.frameTime);
    Log::Message("Ran " + std::to_string(frame) + " frames");
    return 0;
}
