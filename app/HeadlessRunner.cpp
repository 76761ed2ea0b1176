#include "app/HeadlessRunner.h"

#include "app/ScriptRunner.h"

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
#include "engine/device/WebBrowser.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Texture.h"
#include "game/GameModule.h"
#include "game/Scripts/Managers/GlobalSettings.h"
#include "game/Scripts/Utils/NetworkChecker.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#ifndef GRIMSHOLT_BUILD_CONTENT_DIR
#define GRIMSHOLT_BUILD_CONTENT_DIR "content"
#endif

std::string HeadlessRunner::DefaultContentAddress() {
#ifdef GRIMSHOLT_DEFAULT_CONTENT_ADDRESS
    return GRIMSHOLT_DEFAULT_CONTENT_ADDRESS;
#else
    return "content-bundles";
#endif
}

std::string HeadlessRunner::ProbeAddressFor(const std::string& contentAddress) {
    // The connectivity probe asks the content server; bundles from a folder need no network, so the
    // probe then asks this machine and a start without internet still goes on.
    for (const char* scheme : {"http://", "https://"}) {
        const std::string prefix(scheme);
        if (contentAddress.rfind(prefix, 0) == 0) {
            std::string host = contentAddress.substr(prefix.size());
            host = host.substr(0, host.find_first_of("/:"));
            if (!host.empty())
                return host;
        }
    }
    return "127.0.0.1";
}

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

bool HeadlessRunner::ReadScript(const std::string& path, std::vector<ScriptRunner::Line>& lines,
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

int HeadlessRunner::Run(const CommandLine& options, std::ostream& out, std::ostream& err) {
    using namespace engine;
    const std::string contentDir = options.contentDir.empty() ? DefaultContentDir() : options.contentDir;
    std::error_code ec;
    if (!std::filesystem::is_directory(contentDir, ec)) {
        err << "grimsholt: the content folder " << contentDir << " does not exist\n";
        return 2;
    }
    std::vector<ScriptRunner::Line> lines;
    if (!options.scriptFile.empty() && !ReadScript(options.scriptFile, lines, err))
        return 2;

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
    // Headless, the phone's services are the simulated ones and sound goes to the silent device, so
    // that a run repeats exactly.
    SimulatedNetwork::SetEnabled(true);
    AudioSettings::SetSilent(true);
    WebBrowser::SetRecording(true);

    const int status = RunGame(options, contentDir, lines, err);

    SettingsStore::Close();
    Log::SetFile({});
    Log::RemoveSink(sink);
    Log::SetStandardError(true);
    SimulatedNetwork::SetEnabled(false);
    return status;
}

int HeadlessRunner::RunGame(const CommandLine& options, const std::string& contentDir,
                            const std::vector<ScriptRunner::Line>& lines, std::ostream& err) {
    using namespace engine;
    ContentLibrary library;
    if (!library.Open(contentDir) || library.BuildSceneCount() == 0) {
        err << "grimsholt: cannot read the content folder " << contentDir
            << (library.BuildSceneCount() == 0 ? ": it lists no scenes" : "") << "\n";
        return 2;
    }
    AudioSettings::SetContentFolder(library.Root());
    Texture::SetContentFolder(library.Root());
#ifdef GRIMSHOLT_MEDIA_DIR
    AudioSettings::SetMediaFolder(GRIMSHOLT_MEDIA_DIR);
    Texture::SetMediaFolder(GRIMSHOLT_MEDIA_DIR);
#endif
    Engine engine;
    engine.SetSceneSource(&library);
    InstallNullRenderer(engine);
    ContentBundles::Options bundles;
    bundles.address = options.contentAddress.empty() ? DefaultContentAddress() : options.contentAddress;
    bundles.library = &library;
    engine.Service<ContentBundles>().Start(bundles);
    NetworkChecker::probeAddress = ProbeAddressFor(bundles.address);
    std::unique_ptr<ScriptRunner> script;
    if (!options.scriptFile.empty())
        script = std::make_unique<ScriptRunner>(engine, options.frameTime);
    if (!engine.LoadSceneNow(0)) {
        err << "grimsholt: cannot load the start scene of " << contentDir << " (see the log)\n";
        return 2;
    }
    Log::Message("Loaded scene 0 \"" + engine.ActiveScene().name() + "\" from " + contentDir);
    LogCatalogue();
    if (script)
        return script->Run(lines, err);
    int frame = 0;
    for (; frame < options.frames && !AppInfo::QuitRequested(); ++frame)
        engine.Step(options.frameTime);
    Log::Message("Ran " + std::to_string(frame) + " frames");
    return 0;
}
