#include "engine/audio/AudioSettings.h"

#include <cstdlib>
#include <string_view>
#include <utility>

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

std::string& Media() {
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

void AudioSettings::SetMediaFolder(std::string folder) {
    Media() = std::move(folder);
}

const std::string& AudioSettings::MediaFolder() {
    return Media();
}

} // namespace engine
