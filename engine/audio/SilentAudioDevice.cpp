/*
 * Accepts any voices and reports success, so it never counts as failed.
 */
#include "engine/audio/SilentAudioDevice.h"

namespace engine {

bool SilentAudioDevice::Update(const std::vector<Voice>&, bool) {
    return true;
}

} // namespace engine
