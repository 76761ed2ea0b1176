#include "app/HeadlessRunner.h"

#include "engine/content/ContentLibrary.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/device/AppInfo.h"
#include "engine/device/AppPaths.h"
#include "engine/device/SettingsStore.h"
#include "game/GameModule.h"
#include "game/Scripts/Managers/GlobalSettings.h"

#include <filesystem>

#ifndef GRIMSHOLT_BUILD_CONTENT_DIR
#define GRIMSHOLT_BUILD_CONTENT_DIR "content"
#endif

std::string HeadlessRunner::DefaultContentDir() {
    std::error_code ec;
    if (std::filesystem::is_regular_file("content/build.json", ec))
        return "content";
    return GRIMSHOLT_BUILD_CONTENT_DIR;
}

void HeadlessRunner::LogCatalogue() {
    using Tovik::GlobalSettings;
    if (!GlobalSettings::instance || !GlobalSettings::instance->aRExperienceList) {
        engine::Log::Warning("The start scene has no experience catalogue");
        return;
    }
    const auto& list = *GlobalSettings::instance->aRExperienceList;
    std::string names;
    for (const auto& e : list.Experiences())
        names += (names.empty() ? "" : ", ") + (e ? e->ExperienceName() : std::string("(missing)"));
    engine::Log::Message("Catalogue: " + std::to_string(list.Experiences().size()) + " experiences on the " +
                         (list.useDevExperiences ? "development" : "live") + " trail: " + names);
}

int HeadlessRunner::Run(const CommandLine& options, std::ostream& out, std::ostream& err) {
    using namespace engine;
    const std::string contentDir = options.contentDir.empty() ? DefaultContentDir() : options.contentDir;
    std::error_code ec;
    if (!std::filesystem::is_directory(contentDir, ec)) {
        err << "grimsholt: the content folder " << contentDir << " does not exist\n";
        return 2;
    }

    if (!options.dataDir.empty())
        AppPaths::SetDataDir(options.dataDir);
    if (!options.cacheDir.empty())
        AppPaths::SetCacheDir(options.cacheDir);
    AppInfo::SetEditorMode(options.editor);

    // Every line whole on one line of the output, and nothing twice on the terminal.
    Log::SetStandardError(false);
    const Log::SinkId sink = Log::AddSink([&out](const LogEntry& e) { out << Log::OneLine(e) << std::endl; });
    Log::SetFile(AppPaths::LogFile());

    RegisterGameTypes(TypeRegistry::Global());
    int status = 0;
    {
        ContentLibrary library;
        if (!library.Open(contentDir) || library.BuildSceneCount() == 0) {
            err << "grimsholt: cannot read the content folder " << contentDir
                << (library.BuildSceneCount() == 0 ? ": it lists no scenes" : "") << "\n";
            status = 2;
        } else {
            Engine engine;
            engine.SetSceneSource(&library);
            if (!engine.LoadSceneNow(0)) {
                err << "grimsholt: cannot load the start scene of " << contentDir << " (see the log)\n";
                status = 2;
            } else {
                Log::Message("Loaded scene 0 \"" + engine.ActiveScene().name() + "\" from " + contentDir);
                LogCatalogue();
                int frame = 0;
                for (; frame < options.frames && !AppInfo::QuitRequested(); ++frame)
                    engine.Step(options.frameTime);
                Log::Message("Ran " + std::to_string(frame) + " frames");
            }
        }
    }
    SettingsStore::Close();
    Log::SetFile({});
    Log::RemoveSink(sink);
    Log::SetStandardError(true);
    return status;
}
