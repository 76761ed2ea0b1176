#pragma once
// A known real-world place in the AR scene. The location manager recognises it by its object's name,
// which names an anchor of the AR world; once tracked, the manager moves the object onto the place's
// virtual pose. The fields are what the scene knows of the place (read by the game), in degrees and
// metres.

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace engine {

class TypeRegistry;

class ARLocationAnchor : public Behaviour {
public:
    static void Register(TypeRegistry& registry);

    double latitude = 0;
    double longitude = 0;
    /// Where the place stands in the session's space once tracked, and its heading in degrees.
    Vector3 virtualPosition;
    float yaw = 0;
};

} // namespace engine
