#include "app/RunSession.h"

#include "engine/audio/AudioSettings.h"
#include "engine/content/ContentBundles.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/device/AppInfo.h"
#include "engine/device/AppPaths.h"
#include "engine/device/PingService.h"
#include "engine/device/SettingsStore.h"
#include "engine/device/SimulatedNetwork.h"
#include "engine/device/WebBrowser.h"
#include "engine/location/LocationService.h"
#include "engine/location/LocationSourceOption.h"
#include "engine/math/Random.h"
#include "engine/render/Texture.h"
#include "game/GameModule.h"

#include <cassert>
#include <filesystem>
#include <fstream>

#ifndef GRIMSHOLT_BUILD_CONTENT_DIR
#define GRIMSHOLT_BUILD_CONTENT_DIR "content"
#endif

RunSession::RunSession() = default;
RunSession::~RunSession() = default;

std::string RunSession::DefaultContentDir() {
    std::error_code ec;
    if (std::filesystem::is_regular_file("content/build.json", ec))
        return "content";
    return GRIMSHOLT_BUILD_CONTENT_DIR;
}

std::string RunSession::DefaultContentAddress() {
#ifdef GRIMSHOLT_DEFAULT_CONTENT_ADDRESS
    return GRIMSHOLT_DEFAULT_CONTENT_ADDRESS;
#else
    return "content-bundles";
#endif
}

std::string RunSession::ProbeAddressFor(const std::string& contentAddress) {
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

bool RunSession::Prepare(const CommandLine& options, std::ostream& err) {
    contentDir = options.contentDir.empty() ? DefaultContentDir() : options.contentDir;
    std::error_code ec;
    if (!std::filesystem::is_directory(contentDir, ec)) {
        err << "grimsholt: the content folder " << contentDir << " does not exist\n";
        return false;
    }
    if (options.scriptFile.empty())
        return true;
    // Only a plain file, and only so much of it: a folder would read as an empty script, a device
    // such as /dev/zero would never end.
    const std::string& script = options.scriptFile;
    if (std::filesystem::exists(script, ec) && !std::filesystem::is_regular_file(script, ec)) {
        err << "grimsholt: the script " << script << " is not a file\n";
        return false;
    }
    std::ifstream file(script, std::ios::binary);
    if (!file) {
        err << "grimsholt: cannot read the script " << script << "\n";
        return false;
    }
    std::string text(kMaxScriptBytes + 1, '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(file.gcount()));
    if (text.size() > kMaxScriptBytes) {
        err << "grimsholt: the script " << script << " is larger than " << (kMaxScriptBytes >> 20)
            << " MiB\n";
        return false;
    }
    if (auto error = ScriptRunner::Parse(text, lines)) {
        err << *error << "\n";
        return false;
    }
    return true;
}

void RunSession::Begin(std::ostream& out, bool simulated) {
    using namespace engine;
    // Every line whole on one line of the output, and nothing twice on the terminal.
    Log::SetStandardError(false);
    sink_ = Log::AddSink([&out](const LogEntry& e) { out << Log::OneLine(e) << std::endl; });
    Log::SetFile(AppPaths::LogFile());
    types_ = std::make_unique<TypeRegistry>();
    RegisterGameTypes(*types_);
    simulated_ = simulated;
}

void RunSession::Configure(engine::Engine& engine, const engine::ContentLibrary& library,
                           const CommandLine& options) const {
    using namespace engine;
    // The static functions below act on the current engine's services.
    assert(&engine == Engine::TryCurrent());
    if (!options.dataDir.empty())
        AppPaths::SetDataDir(options.dataDir);
    if (!options.cacheDir.empty())
        AppPaths::SetCacheDir(options.cacheDir);
    AppInfo::SetEditorMode(options.editor);
    SimulatedNetwork::SetEnabled(simulated_);
    WebBrowser::SetRecording(simulated_);
    AudioSettings::SetSilent(simulated_);
    AudioSettings::SetContentFolder(library.Root());
    Texture::SetContentFolder(library.Root());
#ifdef GRIMSHOLT_MEDIA_DIR
    AudioSettings::SetMediaFolder(GRIMSHOLT_MEDIA_DIR);
    Texture::SetMediaFolder(GRIMSHOLT_MEDIA_DIR);
#endif
    SettingsStore::Open();
    // Every scene starts from the same random numbers, however many the scenes before it drew: the
    // generator starts again just before the scene's objects wake, so their Awake draws from the fresh
    // sequence too.
    engine.sceneWaking.AddListener(
        [&engine, seed = options.seed](Scene, LoadSceneMode) { engine.Service<Random>().Seed(seed); });
    engine.Service<Random>().Seed(options.seed);
    // The device's location service runs from launch, as a phone's does; the map reads it.
    LocationService& location = engine.Service<LocationService>();
    if (options.gps.kind != LocationSourceOption::Kind::Simulated)
        location.SetSource(options.gps.CreateSource());
    location.Start();
}

void RunSession::End() {
    using namespace engine;
    Log::SetFile({});
    Log::RemoveSink(sink_);
    Log::SetStandardError(true);
}

bool RunSession::OpenContent(engine::ContentLibrary& library, std::ostream& err) const {
    using namespace engine;
    if (!library.Open(contentDir) || library.BuildSceneCount() == 0) {
        err << "grimsholt: cannot read the content folder " << contentDir
            << (library.BuildSceneCount() == 0 ? ": it lists no scenes" : "") << "\n";
        return false;
    }
    return true;
}

void RunSession::StartBundles(engine::Engine& engine, engine::ContentLibrary& library,
                              const CommandLine& options) const {
    engine::ContentBundles::Options bundles;
    bundles.address = options.contentAddress.empty() ? DefaultContentAddress() : options.contentAddress;
    bundles.library = &library;
    engine.Service<engine::ContentBundles>().Start(bundles);
    engine.Service<engine::PingService>().SetProbeAddress(ProbeAddressFor(bundles.address));
}

bool RunSession::LoadStartScene(engine::Engine& engine, std::ostream& err) const {
    if (engine.LoadSceneNow(0))
        return true;
    err << "grimsholt: cannot load the start scene of " << contentDir << " (see the log)\n";
    return false;
}
