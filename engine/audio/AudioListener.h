#pragma once
// The ears of the scene, usually on the main camera. One listener hears: the first enabled listener on
// an active object in look-up order (see Engine's look-ups). With none, nothing is heard and sources
// still keep time; that is not an error.

#include "engine/core/Behaviour.h"

namespace engine {

class TypeRegistry;

class AudioListener : public Behaviour {
public:
    static void Register(TypeRegistry& registry);

    /// The listener that hears now, or null when none is enabled on an active object.
    static AudioListener* Active();
};

} // namespace engine
