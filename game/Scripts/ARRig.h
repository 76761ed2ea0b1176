#pragma once
// The AR session controller. Its modes and load types are shared with the catalogue and the scene
// state; the session behaviour itself comes with the AR scene.

#include "engine/core/Behaviour.h"

namespace engine {
class TypeRegistry;
}

class ARRig : public engine::Behaviour {
public:
    /// How the AR session places an experience's content.
    enum class ARMode {
        PlanePlacement, ///< scan a horizontal plane, tap to place
        ARLoaction,     ///< content anchored to a known real-world location
        PlaceOnWater,   ///< scan a water surface, tap to place
        None,           ///< no tracking; content shown at once
    };
    /// What the AR scene shows.
    enum class ARType {
        Experience,  ///< play the experience
        Collectable, ///< view its collectable reward
    };

    static void RegisterEnums(engine::TypeRegistry& registry);
};
