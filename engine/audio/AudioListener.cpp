/*
 * Walks the scene's objects in the engine's look-up order and stops at the first listener that is
 * enabled on an active object.
 */
#include "engine/audio/AudioListener.h"

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

void AudioListener::Register(TypeRegistry& r) {
    r.Component<AudioListener>("AudioListener");
}

AudioListener* AudioListener::Active() {
    AudioListener* found = nullptr;
    Engine::ForEachGameObject(false, [&](GameObject& go) {
        for (AudioListener* l : go.GetComponents<AudioListener>())
            if (l->isActiveAndEnabled()) {
                // Only the first match counts: false ends the walk, true moves on.
                found = l;
                return false;
            }
        return true;
    });
    return found;
}

} // namespace engine
