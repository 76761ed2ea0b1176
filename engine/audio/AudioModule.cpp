/*
 * Passes one registry to the clip, source and listener types in turn, and each registers itself
 * there.
 */
#include "engine/audio/AudioModule.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"

namespace engine {

void RegisterAudioTypes(TypeRegistry& registry) {
    AudioClip::Register(registry);
    AudioSource::Register(registry);
    AudioListener::Register(registry);
}

} // namespace engine
