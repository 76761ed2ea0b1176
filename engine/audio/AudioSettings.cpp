/*
 * Keeps the settings in a State service of the current engine, so they go with that engine.
 * Queries go through Read, which copes with no engine; setters go through Write, which needs one.
 */
#include "engine/audio/AudioSettings.h"

#include "engine/core/Engine.h"

#include <cstdlib>
#include <string_view>
#include <utility>

namespace engine {
namespace {

struct State {
    bool silent = false;
    std::string contentFolder;
    std::string mediaFolder;
};

/// The current engine's settings, or the defaults with no engine.
const State& Read() {
    // Static because callers get references into it, as from ContentFolder, that must outlive the
    // call.
    static const State kDefaults;
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->Service<State>() : kDefaults;
}

State& Write() {
    return Engine::Current().Service<State>();
}

} // namespace

void AudioSettings::SetSilent(bool silent) {
    Write().silent = silent;
}

bool AudioSettings::IsSilent() {
    if (Read().silent)
        return true;
    // Looked up at each call, and it wins over SetSilent(false).
    const char* env = std::getenv("GRIMSHOLT_AUDIO");
    return env && std::string_view(env) == "silent";
}

void AudioSettings::SetContentFolder(std::string folder) {
    Write().contentFolder = std::move(folder);
}

const std::string& AudioSettings::ContentFolder() {
    return Read().contentFolder;
}

void AudioSettings::SetMediaFolder(std::string folder) {
    Write().mediaFolder = std::move(folder);
}

const std::string& AudioSettings::MediaFolder() {
    return Read().mediaFolder;
}

} // namespace engine
