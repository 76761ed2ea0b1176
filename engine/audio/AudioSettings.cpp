#include "engine/audio/AudioSettings.h"

#include <cstdlib>
#include <string_view>

namespace engine {
namespace {

bool& ForcedSilent() {
    static bool silent = false;
    return silent;
}

std::string& Folder() {
    static std::string folder;
    return folder;
}

} // namespace

void AudioSettings::SetSilent(bool silent) {
    ForcedSilent() = silent;
}

bool AudioSettings::IsSilent() {
    if (ForcedSilent())
        return true;
    const char* env = std::getenv("GRIMSHOLT_AUDIO");
    return env && std::string_view(env) == "silent";
}

void AudioSettings::SetContentFolder(std::string folder) {
    Folder() = std::move(folder);
}

const std::string& AudioSettings::ContentFolder() {
    return Folder();
}

} // namespace engine
